// The column record: defaults, status, copy, stream and the summaries of the level-1 cases.

#include "pier/model/column/pier_column_info.h"

#include "common/model/forces/force_kind.h"
#include "common/model/globals.h"
#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CPierColumnInfo, platform::PersistentObject, 0)

namespace {

template <class T>
void CopyList(const std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to) {
    for (const auto& item : from) {
        auto copy = std::make_unique<T>();
        copy->CopyFrom(*item);
        to.push_back(std::move(copy));
    }
}

void CopyTies(const std::vector<std::unique_ptr<CRcShearConfinedArrInfo>>& from,
              std::vector<std::unique_ptr<CRcShearConfinedArrInfo>>& to) {
    for (const auto& tie : from) {
        auto copy = std::make_unique<CRcShearConfinedArrInfo>();
        copy->Copy(*tie);
        to.push_back(std::move(copy));
    }
}

}  // namespace

CPierColumnInfo::CPierColumnInfo() {
    // Member words counted after the member's version; word 7 (bar rounding count − 1, shown as
    // 4 bars) and word 8 (section-change method Ａ) keep the member's defaults.
    m_member.m_nOvalConversion = 0;
    m_member.m_nCarried1 = 1;
    m_member.m_nIgnoreCompressionBars = 0;
    m_member.m_nBarGroupSetting = 0;
    m_member.m_nUnitWidth = 0;
    m_member.m_nSecondColumnFormula = 1;
    m_member.m_nTrialCompressionBars = 2;
    m_member.m_nMinRebarAxialForce = 0;
    m_member.m_nMinRebarRule = 0;   // 0.0015･Aかつ0.008･A'
    m_member.m_nMinRebarRange = 0;  // 柱部材
    m_member.m_nCarried2 = 1;
    m_member.m_nShearDetailing = 1;
    m_member.m_dLapLength = 30.0;      // 重ね継手長 La
    m_member.m_dAllowReduction = 0.8;  // σsaの低減係数 α
    m_member.m_material.m_nEnvironment = 0;         // 気中部材
    m_member.m_material.m_nRebarCheckPosition = 0;  // 最外縁鉄筋位置
    // Soil against concrete; the level-2 record always takes the active earth pressure.
    m_earthPress.m_nWallFrictionRule = 1;
    m_earthPressLevel2.m_nWallFrictionRule = 1;
    m_earthPressLevel2.m_nActivePassiveRule = 1;
}

CPierColumnInfo::~CPierColumnInfo() = default;

// ---- stream and copy ----

void CPierColumnInfo::Serialize(platform::Archive& ar) {
    if (ar.IsLoading()) {
        m_sections.clear();
        for (auto& list : m_momentPositions) {
            for (CColumnMrListRoot& positions : list) positions.Clear();
        }
        for (auto& cases : m_shearCases) cases.clear();
        for (auto& ties : m_ties) ties.clear();
        m_level2Sections.clear();
        for (auto& ties : m_level2Ties) ties.clear();
    }
    for (std::int32_t* value : {&m_nVersion, &m_bMomentDone, &m_bShearDone, &m_bLevel2Done, &m_nCalcDirection,
                                &m_nCalcPosition, &m_nMomentMethod, &m_nReserved, &m_bEarthPressForce,
                                &m_bSymmetricAxis, &m_bSymmetricPerp, &m_nChangePositionRule, &m_nMethodBDepth}) {
        ar.Transfer(*value);
    }
    ar.Transfer(m_strWeldMinBar);
    ar.Transfer(m_nTensionRebarRule);
    ar.Transfer(m_nHollowShearWidth);
    ar.Transfer(m_bAxialCorrection);
    m_segment.Serialize(ar);
    ar.Transfer(m_dExtraHeight[0]);
    ar.Transfer(m_dExtraHeight[1]);
    ar.Transfer(m_nHeightBase);
    ar.Transfer(m_nColumnShape);
    ar.Transfer(m_bHollow);
    ar.Transfer(m_dHollowBottom);
    ar.Transfer(m_dHollowTop);
    for (auto& row : m_nSpare) {
        for (std::int32_t& value : row) ar.Transfer(value);
    }
    m_eqBasic.Serialize(ar);
    for (CColumnEqDirectionInfo& direction : m_eqDir) direction.Serialize(ar);
    platform::SerializeObjectList(ar, m_level2Sections);
    for (auto& ties : m_level2Ties) platform::SerializeObjectList(ar, ties);
    m_member.Serialize(ar);
    m_earthPress.Serialize(ar);
    m_earthPressLevel2.Serialize(ar);
    for (CEqLV2SuperStructWeightInfo& weight : m_superWeight) weight.Serialize(ar);
    platform::SerializeObjectList(ar, m_sections);
    for (auto& list : m_momentPositions) {
        for (CColumnMrListRoot& positions : list) positions.Serialize(ar);
    }
    for (auto& cases : m_shearCases) platform::SerializeObjectList(ar, cases);
    for (auto& ties : m_ties) platform::SerializeObjectList(ar, ties);
    for (auto& records : m_governingShear) {
        for (CColumnSrListRoot& record : records) record.Serialize(ar);
    }
    m_nVersion = 0;
    if (ar.IsLoading()) RebuildCaseSummary();
}

void CPierColumnInfo::CopyFrom(const CPierColumnInfo& other) {
    if (&other == this) return;
    m_sections.clear();
    for (auto& cases : m_shearCases) cases.clear();
    for (auto& ties : m_ties) ties.clear();
    m_level2Sections.clear();
    for (auto& ties : m_level2Ties) ties.clear();

    m_nVersion = other.m_nVersion;
    m_bMomentDone = other.m_bMomentDone;
    m_bShearDone = other.m_bShearDone;
    m_bLevel2Done = other.m_bLevel2Done;
    m_nCalcDirection = other.m_nCalcDirection;
    m_nCalcPosition = other.m_nCalcPosition;
    m_nMomentMethod = other.m_nMomentMethod;
    m_nReserved = other.m_nReserved;
    m_bEarthPressForce = other.m_bEarthPressForce;
    m_bSymmetricAxis = other.m_bSymmetricAxis;
    m_bSymmetricPerp = other.m_bSymmetricPerp;
    m_nChangePositionRule = other.m_nChangePositionRule;
    m_nMethodBDepth = other.m_nMethodBDepth;
    m_strWeldMinBar = other.m_strWeldMinBar;
    m_nTensionRebarRule = other.m_nTensionRebarRule;
    m_nHollowShearWidth = other.m_nHollowShearWidth;
    m_bAxialCorrection = other.m_bAxialCorrection;
    m_segment.Copy(other.m_segment);
    m_dExtraHeight = other.m_dExtraHeight;
    m_nHeightBase = other.m_nHeightBase;
    m_nColumnShape = other.m_nColumnShape;
    m_bHollow = other.m_bHollow;
    m_dHollowBottom = other.m_dHollowBottom;
    m_dHollowTop = other.m_dHollowTop;
    m_eqBasic.CopyFrom(other.m_eqBasic);
    for (int d = 0; d < 2; ++d) m_eqDir[d].CopyFrom(other.m_eqDir[d]);
    m_nSpare = other.m_nSpare;
    m_member.Copy(other.m_member);
    m_earthPress.CopyFrom(other.m_earthPress);
    m_earthPressLevel2.CopyFrom(other.m_earthPressLevel2);
    for (int d = 0; d < 2; ++d) m_superWeight[d].CopyFrom(other.m_superWeight[d]);

    CopyList(other.m_level2Sections, m_level2Sections);
    for (const auto& section : other.m_sections) m_sections.push_back(section->Clone());
    for (int d = 0; d < 2; ++d) {
        for (int k = 0; k < 2; ++k) m_momentPositions[d][k].CopyFrom(other.m_momentPositions[d][k]);
    }
    for (int d = 0; d < 2; ++d) {
        CopyList(other.m_shearCases[d], m_shearCases[d]);
        CopyTies(other.m_ties[d], m_ties[d]);
        CopyTies(other.m_level2Ties[d], m_level2Ties[d]);
    }
    m_governingShear = other.m_governingShear;
}

// ---- status ----

int CPierColumnInfo::IsLaterStandard() const { return g_CodeEdition > 2 ? 1 : 0; }

int CPierColumnInfo::UsesLateralTies() const {
    return g_CodeEdition > 2 && m_segment.m_nStressStrainLaw > 0 ? 1 : 0;
}

int CPierColumnInfo::SetMomentDone(std::int32_t done) {
    m_bMomentDone = done;
    if (done == 0) {
        ClearSections();
        ClearShearCases();
        m_bWaterPressure.fill(0);
        for (CAnyloadNumberSet& set : m_anyloadSets) set.RemoveAll();
    }
    const std::int32_t confirmed = m_eqBasic.m_bLevel2Confirmed;
    if (confirmed != 0) {
        m_eqBasic.m_bLevel2Confirmed = 0;
        m_eqBasic.m_bLevel2Mark = 0;
    }
    return confirmed;
}

int CPierColumnInfo::SetShearDone(std::int32_t done) {
    m_bShearDone = done;
    if (done == 0) ClearShearCases();
    return done;
}

void CPierColumnInfo::SetLevel2Done(std::int32_t done) {
    m_bLevel2Done = done;
    if (done != 0) return;
    for (CColumnEqDirectionInfo& direction : m_eqDir) {
        for (auto& side : direction.m_results) {
            for (CColumnLevel2Result& result : side) result.SetResultPresent(0);
        }
    }
}

void CPierColumnInfo::ClearSections() {
    m_sections.clear();
    ClearMomentPositions();
    m_bMomentDone = 0;
}

void CPierColumnInfo::ClearMomentPositions() {
    for (auto& list : m_momentPositions) {
        for (CColumnMrListRoot& positions : list) positions.Clear();
    }
}

void CPierColumnInfo::ClearShearCases() {
    for (auto& cases : m_shearCases) cases.clear();
}

void CPierColumnInfo::ClearTies(int direction) {
    for (int d = 0; d < 2; ++d) {
        if (direction < 0 || direction == d) m_ties[d].clear();
    }
}

void CPierColumnInfo::ClearLevel2Sections() { m_level2Sections.clear(); }

void CPierColumnInfo::ClearLevel2Ties(int direction) {
    for (int d = 0; d < 2; ++d) {
        if (direction < 0 || direction == d) m_level2Ties[d].clear();
    }
}

// ---- summaries ----

void CPierColumnInfo::RebuildCaseSummary() {
    m_bWaterPressure.fill(0);
    for (CAnyloadNumberSet& set : m_anyloadSets) set.RemoveAll();
    m_nFlagTable = {};
    m_bStepEarthPress = {};
    if (m_bMomentDone == 0 || m_sections.empty()) return;
    const CColumnMomentRoot& base = *m_sections.front();
    for (int d = 0; d < 2; ++d) {
        for (std::size_t i = 0; i < base.GetResultCount(d); ++i) {
            const CRcResultBase* result = base.GetResult(d, static_cast<std::ptrdiff_t>(i), 1);
            if (result == nullptr) continue;
            if (result->FindElement(ForceKind::WaterPressure) != nullptr) m_bWaterPressure[d] = 1;
            for (std::size_t k = 0; k < result->GetAnyloadCount(); ++k)
                m_anyloadSets[d].AddEntry(*result->GetAnyloadEntry(static_cast<std::ptrdiff_t>(k)));
            const std::int32_t group = result->GetAuxInt2();
            if (group != 0 && group != 1) continue;  // a damaged group number names no table entry
            const int inertia = result->GetInertiaDirection() != 0 ? 1 : 0;
            const int buoyancy = result->GetBuoyancy() != 0 ? 1 : 0;
            m_bStepEarthPress[group][inertia][buoyancy] = result->GetAuxInt1();
        }
    }
}

const CAnyloadNumberSet* CPierColumnInfo::GetAnyloadSet(int direction) const {
    return IsDirection(direction) ? &m_anyloadSets[direction] : nullptr;
}

int CPierColumnInfo::HasWaterPressure(int direction) const {
    return IsDirection(direction) ? m_bWaterPressure[direction] : 0;
}

int CPierColumnInfo::GetStepEarthPressFlag(int group, int inertia, int buoyancy) const {
    if (!IsDirection(group) || !IsDirection(inertia) || !IsDirection(buoyancy)) return 0;
    return m_bStepEarthPress[group][inertia][buoyancy];
}

}  // namespace pier
