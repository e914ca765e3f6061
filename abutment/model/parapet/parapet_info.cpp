#include "abutment/model/parapet/parapet_info.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "platform/core/archive.h"

#include <string>

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CParapetInfo, platform::PersistentObject, 0)

namespace {

void RefuseParapet(const std::string& what) {
    platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "parapet design data: " + what);
}

// Fields 4 to 16 and the wall thickness type are choices of two values each.
constexpr std::int32_t CParapetInfo::*kParapetChoices[] = {
    &CParapetInfo::m_nMomentPosition,    &CParapetInfo::m_nShearPosition,      &CParapetInfo::m_nEarthPressureMode,
    &CParapetInfo::m_nSeatInHeight,      &CParapetInfo::m_nAnyloads,           &CParapetInfo::m_nDoubleShearAllowable,
    &CParapetInfo::m_nShearIncreaseLimit, &CParapetInfo::m_nApproachSlab,      &CParapetInfo::m_nApproachSlabForces,
    &CParapetInfo::m_nDevice,            &CParapetInfo::m_nBufferShape,        &CParapetInfo::m_nDeviceForceMode,
    &CParapetInfo::m_nPunchingForceMode, &CParapetInfo::m_nWallThicknessType};

}  // namespace

CParapetInfo::CParapetInfo() : m_earthPressure(1, 0, 10.0) {
    m_member.m_nMinRebarRange = 1;                  // member type "梁部材"
    m_member.m_material.m_nEnvironment = 0;         // "気中部材"
    m_member.m_material.m_nRebarCheckPosition = 0;  // "最外縁鉄筋位置"
    m_member.m_nUnitWidth = 1;
    m_member.m_nSecondColumnFormula = 0;
    m_member.m_nShearDetailing = 0;
    DeleteMomentResults();
}

void CParapetInfo::Serialize(platform::Archive& ar) {
    for (std::int32_t* value :
         {&m_nVersion, &m_nMomentDone, &m_nShearDone, &m_nMomentPosition, &m_nShearPosition, &m_nEarthPressureMode,
          &m_nSeatInHeight, &m_nAnyloads, &m_nDoubleShearAllowable, &m_nShearIncreaseLimit, &m_nApproachSlab,
          &m_nApproachSlabForces, &m_nDevice, &m_nBufferShape, &m_nDeviceForceMode, &m_nPunchingForceMode})
        ar.Transfer(*value);
    m_earthPressure.Serialize(ar);
    for (double* value : {&m_dKA, &m_dKEA, &m_dDelta, &m_dDeltaE}) ar.Transfer(*value);
    ar.Transfer(m_nWallThicknessType);
    for (double* value : {&m_dHP, &m_dBP, &m_dHR1, &m_dHR2, &m_dHR3, &m_dBR}) ar.Transfer(*value);
    m_tLoad.Serialize(ar);
    for (double* value : {&m_dLo, &m_dW1, &m_dW2, &m_dL, &m_dKh, &m_dRv, &m_dRh}) ar.Transfer(*value);
    ar.Transfer(m_nDeviceCount);
    if (ar.IsLoading()) {
        for (std::int32_t CParapetInfo::*choice : kParapetChoices) {
            if (this->*choice != 0 && this->*choice != 1) RefuseParapet("an option holds " + std::to_string(this->*choice));
        }
        // The punching force is HF/n; the device dialog keeps n within 1..10000.
        if (m_nDeviceCount < 1 || m_nDeviceCount > kMaxDeviceCount)
            RefuseParapet(std::to_string(m_nDeviceCount) + " fall-prevention devices");
    }
    for (double* value : {&m_dHF, &m_dY, &m_dSp, &m_dLs, &m_dBufferH, &m_dBufferB}) ar.Transfer(*value);
    for (CParapetAnyloadInfo& load : m_anyloads) load.Serialize(ar);
    m_member.Serialize(ar);
    for (CParapetMomentRoot& root : m_momentRoots) root.Serialize(ar);
    for (CParapetShearRoot& root : m_shearRoots) root.Serialize(ar);
    m_deviceBendBars.Serialize(ar);
    m_deviceShearBars.Serialize(ar);
    m_device.Serialize(ar);
    m_nVersion = 0;
}

void CParapetInfo::CopyFrom(const CParapetInfo& other) {
    if (this == &other) return;
    m_nVersion = other.m_nVersion;
    m_nMomentDone = other.m_nMomentDone;
    m_nShearDone = other.m_nShearDone;
    m_nMomentPosition = other.m_nMomentPosition;
    m_nShearPosition = other.m_nShearPosition;
    m_nEarthPressureMode = other.m_nEarthPressureMode;
    m_nSeatInHeight = other.m_nSeatInHeight;
    m_nAnyloads = other.m_nAnyloads;
    m_nDoubleShearAllowable = other.m_nDoubleShearAllowable;
    m_nShearIncreaseLimit = other.m_nShearIncreaseLimit;
    m_nApproachSlab = other.m_nApproachSlab;
    m_nApproachSlabForces = other.m_nApproachSlabForces;
    m_nDevice = other.m_nDevice;
    m_nBufferShape = other.m_nBufferShape;
    m_nDeviceForceMode = other.m_nDeviceForceMode;
    m_nPunchingForceMode = other.m_nPunchingForceMode;
    m_earthPressure.CopyFrom(other.m_earthPressure);
    m_dKA = other.m_dKA;
    m_dKEA = other.m_dKEA;
    m_dDelta = other.m_dDelta;
    m_dDeltaE = other.m_dDeltaE;
    m_nWallThicknessType = other.m_nWallThicknessType;
    m_dHP = other.m_dHP;
    m_dBP = other.m_dBP;
    m_dHR1 = other.m_dHR1;
    m_dHR2 = other.m_dHR2;
    m_dHR3 = other.m_dHR3;
    m_dBR = other.m_dBR;
    m_tLoad.Copy(other.m_tLoad);
    m_dLo = other.m_dLo;
    m_dW1 = other.m_dW1;
    m_dW2 = other.m_dW2;
    m_dL = other.m_dL;
    m_dKh = other.m_dKh;
    m_dRv = other.m_dRv;
    m_dRh = other.m_dRh;
    m_nDeviceCount = other.m_nDeviceCount;
    m_dHF = other.m_dHF;
    m_dY = other.m_dY;
    m_dSp = other.m_dSp;
    m_dLs = other.m_dLs;
    m_dBufferH = other.m_dBufferH;
    m_dBufferB = other.m_dBufferB;
    for (std::size_t i = 0; i < 2; ++i) {
        m_anyloads[i].Copy(other.m_anyloads[i]);
        m_momentRoots[i].Copy(other.m_momentRoots[i]);
        m_shearRoots[i].Copy(other.m_shearRoots[i]);
    }
    m_member.Copy(other.m_member);
    m_deviceBendBars.Copy(&other.m_deviceBendBars);
    m_deviceShearBars.Copy(other.m_deviceShearBars);
    m_device.Copy(other.m_device);
}

// ---- state

void CParapetInfo::SetMomentDone(std::int32_t flag) {
    m_nMomentDone = flag;
    if (flag == 0) {
        DeleteMomentResults();
        DeleteShearResults();
    }
}

void CParapetInfo::SetShearDone(std::int32_t flag) {
    m_nShearDone = flag;
    if (flag == 0) DeleteShearResults();
}

void CParapetInfo::DeleteMomentResults() {
    for (CParapetMomentRoot& root : m_momentRoots) root.DeleteResults();
}

void CParapetInfo::DeleteShearResults() {
    for (CParapetShearRoot& root : m_shearRoots) root.DeleteResults();
}

// ---- faces

std::int32_t CParapetInfo::HasDevice() const { return m_nDevice != 0 && g_CodeEdition >= 3 ? 1 : 0; }

std::int32_t CParapetInfo::IsMomentCheckPassed(int face) const {
    const CParapetMomentRoot& root = GetMomentRoot(face);
    if (root.IsEnabled() == 0 || root.GetNgCount() > 0) return 0;
    if (face == 1 && HasDevice() != 0 && m_device.m_nMomentOk == 0) return 0;
    return 1;
}

std::int32_t CParapetInfo::IsShearCheckOn(int face) const {
    if (face == -1) return IsShearCheckOn(0) != 0 || IsShearCheckOn(1) != 0 ? 1 : 0;
    return GetShearRoot(face).IsEnabled() != 0 ? 1 : 0;
}

std::int32_t CParapetInfo::IsShearCheckPassed(int face) const {
    const CParapetShearRoot& root = GetShearRoot(face);
    if (root.IsEnabled() == 0 || root.GetNgCount() > 0) return 0;
    if (face == 1 && HasDevice() != 0 && (m_device.m_nPunchingOk == 0 || m_device.m_nCapacityOk == 0)) return 0;
    return 1;
}

std::int32_t CParapetInfo::UsesDiagonalBars(int face, int deviceFlag) const {
    if (deviceFlag != 0 && face == 1 && HasDevice() != 0) {
        return GetShearRoot(1).m_nDiagonalBars != 0 ? 1 : m_device.m_nBarsArranged;
    }
    return GetShearRoot(face).m_nDiagonalBars;
}

std::int32_t CParapetInfo::HasShearBars(int face) const {
    return GetShearRoot(face).GetBars().m_dRequiredArea > 0.0 ? 1 : 0;
}

std::int32_t CParapetInfo::CanCheckMoment(int face) const {
    if (face != 0) return 1;
    if (m_nApproachSlab == 0) return 0;
    if (HasDevice() != 0) return GetMomentRoot(1).IsEnabled();
    return 1;
}

std::int32_t CParapetInfo::CanCheckShear(int face) const {
    if (GetMomentRoot(face).IsEnabled() == 0) return 0;
    return GetShearRoot(face).m_nInsideParapet;
}

void CParapetInfo::SetMomentCheckResult(int face, std::int32_t done) {
    GetMomentRoot(face).SetEnabled(done, 1);
    if (done != 0) m_nMomentDone = done;
    GetShearRoot(face).SetEnabled(0, 1);
    if (face == 1 && HasDevice() != 0) {
        // The front face is checked against the back face's device results: it must be run again.
        GetMomentRoot(0).SetEnabled(0, 1);
        GetShearRoot(0).SetEnabled(0, 1);
    }
}

void CParapetInfo::SetShearCheckResult(int face, std::int32_t done) {
    GetShearRoot(face).SetEnabled(done, 1);
    if (done != 0) m_nShearDone = done;
}

double CParapetInfo::GetScaledInput(int, int, int asMetres) const {
    if (asMetres != 0) return m_dBP;
    return m_dBP * (g_UnitSystem == 1 ? 1000.0 : 100.0);
}

// ---- names

const char* GetParapetCheckPosName(int index) {
    static const char* const names[] = {"部材中心位置", "１段目鉄筋位置"};
    return NameAt(names, index);
}

const char* GetParapetShearPosName(int index) {
    static const char* const names[] = {"1/2･H位置", "胸壁付け根位置"};
    return NameAt(names, index);
}

const char* GetEpCoefModeName(int index) {
    static const char* const names[] = {"自動計算", "土圧係数を入力"};
    return NameAt(names, index);
}

const char* GetDimsOrInputName(int index) {
    static const char* const names[] = {"構造寸法から計算", "入力する"};
    return NameAt(names, index);
}

const char* GetBufferShapeName(int index) {
    static const char* const names[] = {"円形", "矩形"};
    return NameAt(names, index);
}

const char* GetAutoSetOrInputName(int index) {
    static const char* const names[] = {"自動設定", "入力する"};
    return NameAt(names, index);
}

const char* GetCountAutoOrInputName(int index) {
    static const char* const names[] = {"設置数から自動設定", "入力する"};
    return NameAt(names, index);
}

const char* GetFaceName(int index) {
    static const char* const names[] = {"前面", "背面"};
    return NameAt(names, index);
}

const char* GetUltimateStateWord() { return g_CodeEdition < 4 ? "終局" : "最大抵抗"; }

}  // namespace abutment
