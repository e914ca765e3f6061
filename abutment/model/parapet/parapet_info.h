#pragma once
// Everything the parapet (胸壁) check needs beyond the wall geometry: its check options, its own
// earth pressure, the seat (受台) of the approach slab (踏掛版), the approach-slab loads, the T-load,
// two arbitrary loads, the fall-prevention device (落橋防止構造), the member settings, one bending and
// one shear root per face (0 front 前面, 1 back 背面), the bars of the device checks and their
// results. Lengths m, forces kN (SI) or tf.

#include "abutment/model/parapet/parapet_records.h"
#include "common/model/soil/earth_press_info.h"
#include "common/rc/materials/rc_member.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

class CForceListRoot;
class CRcShearRebarData;
struct CRcLumpedSteel;

namespace platform {
class Archive;
}

namespace abutment {

class CParapetInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kMaxDeviceCount = 10000;  // the device dialog accepts 1 to 10000

    CParapetInfo();

    // No version branch: the 16 ints, the earth pressure, KA .. δE, the wall thickness type, HP,
    // BP, the seat, the T-load, the approach slab, n, the device values, then the loads, the member,
    // the roots, the device bars and the device result (see the .cpp). Reading refuses an option
    // outside its values and a device count outside 1..10000. The version is 0 afterwards.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CParapetInfo& other);

    // ---- state ----
    // 0 deletes the results of both bending and both shear roots.
    void SetMomentDone(std::int32_t flag);
    // 0 deletes the results of both shear roots.
    void SetShearDone(std::int32_t flag);
    void DeleteMomentResults();
    void DeleteShearResults();

    // ---- faces (0 front, 1 back; any other face reads as the back) ----
    CParapetMomentRoot& GetMomentRoot(int face) { return m_momentRoots[Face(face)]; }
    const CParapetMomentRoot& GetMomentRoot(int face) const { return m_momentRoots[Face(face)]; }
    CParapetShearRoot& GetShearRoot(int face) { return m_shearRoots[Face(face)]; }
    const CParapetShearRoot& GetShearRoot(int face) const { return m_shearRoots[Face(face)]; }
    CRcBentStArrInfo* GetMomentArrangement(int face) { return GetMomentRoot(face).GetBentBarArrangement(); }
    // 1 when the fall-prevention device is installed and the edition (index 3 or more) knows it.
    std::int32_t HasDevice() const;
    std::int32_t IsMomentCheckOn(int face) const { return GetMomentRoot(face).IsEnabled(); }
    std::int32_t IsMomentCheckPassed(int face) const;
    // face −1: either face.
    std::int32_t IsShearCheckOn(int face) const;
    std::int32_t IsShearCheckPassed(int face) const;
    // Whether diagonal tension bars count for the face (with deviceFlag, the device's own rule).
    std::int32_t UsesDiagonalBars(int face, int deviceFlag) const;
    std::int32_t HasShearBars(int face) const;
    std::int32_t CanCheckMoment(int face) const;
    std::int32_t CanCheckShear(int face) const;
    // The outcome of a bending run: the root on (done) or off with its results deleted; the face's
    // shear root off; a back-face run with the device also invalidates the front face.
    void SetMomentCheckResult(int face, std::int32_t done);
    void SetShearCheckResult(int face, std::int32_t done);
    // BP in m when asMetres is set, else in mm (SI) or cm.
    double GetScaledInput(int, int, int asMetres) const;

    // ---- the check runs (parapet_checks.cpp) ----
    // Before the bending dialog: the material check (with its message), then whether the shear
    // check section lies inside the parapet. 1/0.
    int PrepareChecks();
    // Bending check of one face over the cases of its root, one force record per result. 1/0.
    // The front face's section takes half the back face's bars as compression bars when the
    // device is installed: the back face's bars lie on the compression side of the front face's
    // moment, and half of them are anchored as the device's bars.
    int CalcMomentCheck(const CForceListRoot& forces, int face);
    // Those bars: half the bar area of the back face's checked section, at the back face's bar
    // centroid from the back (the front face's compression edge); area 0 without the device or
    // before the back face has been checked.
    CRcLumpedSteel FrontFaceCompressionBars() const;
    // Shear check of one face over the cases of its root, with the device's punching and capacity
    // judgements on the back face. 1/0.
    int CalcShearCheck(CRcShearRebarData& work, int face);
    // The device's punching shear, its bar defaults, the concrete's share and the bars required.
    void CalcDevicePunching();

    // ---- stored values ----
    std::int32_t m_nVersion = 0;
    std::int32_t m_nMomentDone = 0;       // calculation bit 0x1
    std::int32_t m_nShearDone = 0;        // calculation bit 0x2
    std::int32_t m_nMomentPosition = 0;   // GetParapetCheckPosName
    std::int32_t m_nShearPosition = 1;    // GetParapetShearPosName: 1 at the parapet root
    std::int32_t m_nEarthPressureMode = 0;  // GetEpCoefModeName
    std::int32_t m_nSeatInHeight = 0;     // "部材高の受台寸法"
    std::int32_t m_nAnyloads = 0;         // "任意荷重"
    std::int32_t m_nDoubleShearAllowable = 1;  // "1/2H以内の許容せん断応力度"
    std::int32_t m_nShearIncreaseLimit = 0;    // "許容せん断応力度の割増制限"
    std::int32_t m_nApproachSlab = 0;     // "踏掛版の設置"
    std::int32_t m_nApproachSlabForces = 0;  // GetDimsOrInputName
    std::int32_t m_nDevice = 0;           // "落橋防止構造の設置"
    std::int32_t m_nBufferShape = 0;      // GetBufferShapeName: 0 circle, 1 rectangle
    std::int32_t m_nDeviceForceMode = 0;  // GetAutoSetOrInputName
    std::int32_t m_nPunchingForceMode = 0;  // GetCountAutoOrInputName
    CEarthPressInfo m_earthPressure;
    double m_dKA = 0.0;
    double m_dKEA = 0.0;
    double m_dDelta = 0.0;
    double m_dDeltaE = 0.0;
    std::int32_t m_nWallThicknessType = 0;  // copies of the wall, taken before each bending check
    double m_dHP = 0.0;
    double m_dBP = 0.0;
    double m_dHR1 = 0.0;  // "受台位置"
    double m_dHR2 = 0.0;  // "受台先端高"
    double m_dHR3 = 0.0;  // "受台ﾃｰﾊﾟｰ高"
    double m_dBR = 0.0;   // "受台張出し幅"
    CTLoadInfo m_tLoad;
    double m_dLo = 0.0;   // "踏掛版の長さ"
    double m_dW1 = 0.0;   // pavement on the approach slab
    double m_dW2 = 0.0;   // approach-slab self weight
    double m_dL = 0.0;    // span, 0.7·Lo
    double m_dKh = 0.0;
    double m_dRv = 0.0;
    double m_dRh = 0.0;
    std::int32_t m_nDeviceCount = 1;  // n, "落橋防止構造の設置数"
    double m_dHF = 0.0;   // entered device force (device force mode 1)
    double m_dY = 0.0;    // "橋座面からの作用位置"
    double m_dSp = 0.0;   // design punching shear force
    double m_dLs = 0.0;   // "最外端間の鋼材間隔"
    double m_dBufferH = 0.0;  // buffer height H, or diameter D
    double m_dBufferB = 0.0;  // buffer width B
    std::array<CParapetAnyloadInfo, 2> m_anyloads;  // 0 front-bar, 1 back-bar calculation
    CRcMember m_member;
    CRcBentStArrInfo m_deviceBendBars;
    CRcShearStArrInfo m_deviceShearBars;
    CFallingBridgeResult m_device;

private:
    static std::size_t Face(int face) { return face == 0 ? 0u : 1u; }

    std::array<CParapetMomentRoot, 2> m_momentRoots;
    std::array<CParapetShearRoot, 2> m_shearRoots;
};

const char* GetParapetCheckPosName(int index);   // "部材中心位置", "１段目鉄筋位置"
const char* GetParapetShearPosName(int index);   // "1/2･H位置", "胸壁付け根位置"
const char* GetEpCoefModeName(int index);        // "自動計算", "土圧係数を入力"
const char* GetDimsOrInputName(int index);       // "構造寸法から計算", "入力する"
const char* GetBufferShapeName(int index);       // "円形", "矩形"
const char* GetAutoSetOrInputName(int index);    // "自動設定", "入力する"
const char* GetCountAutoOrInputName(int index);  // "設置数から自動設定", "入力する"
const char* GetFaceName(int index);              // "前面", "背面"
// "終局" before edition index 4, "最大抵抗" from it on.
const char* GetUltimateStateWord();

}  // namespace abutment
