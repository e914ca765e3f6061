// The model root's part of the document: the values of a new document and the members in the order
// the document file keeps them. Reading, with the branches of older versions and the repairs after
// them, is tarvo_pcalc_load.cpp.

#include "pier/model/tarvo_pcalc.h"

#include "pier/model/calc_status_bits.h"

#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"

#include <array>

namespace pier {

namespace {
// How deep each chapter's contents go, chapters 0 (入力データ) to 10 (概算工費).
constexpr std::array<std::int32_t, PrintOrder::kChapterCount> kChapterContentsLevels{0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0};

// The earth-pressure record behind the step as a new document has it; the two records differ in
// their active/passive rule.
CEarthPressInfo NewStepEarthPressure(std::int32_t activePassiveRule) {
    CEarthPressInfo record{0, 0, 10.0};
    record.m_nActivePassiveRule = activePassiveRule;  // 0 the moments decide, 1 always active
    record.m_nWallFrictionRule = 1;                   // 土とコンクリート
    record.m_nLoadWidthRule = 1;                      // 底版幅
    record.m_bWaterOrdinary = 1;
    record.m_bWaterSeismic = 1;
    return record;
}
}  // namespace

CTarvoPCalc::CTarvoPCalc() {
    LoadSteelBarTable();
    InitNewData();
}

void CTarvoPCalc::InitNewData() {
    m_nFileVersion = 0;
    m_calcFlag = CTarvoCalcFlag();
    m_optionInfo = CTarvoOptionInfo();
    m_optionInfo.ApplyToGlobals();
    m_nFoundationType = 0;
    m_nPostLoadState = 3;
    m_bodyOption = CTarvoBodyOption();
    m_unitWeight = CUnitWeight();
    m_khInfo = CKhInfo();
    m_soil = CTarvoSoilData();
    m_waterLevel = {};
    m_stepEarthPress[0] = NewStepEarthPressure(0);
    m_stepEarthPress[1] = NewStepEarthPressure(1);
    RemoveAllCalcCases();
    for (CSuperloadMethod& method : m_superloadMethod) method.CopyFrom(CSuperloadMethod());
    for (CPierShoeLoadPositionArr& line : m_shoeLoadPositions) line.CopyFrom(CPierShoeLoadPositionArr());
    m_anyloads.RemoveAll();
    m_dColumnOffset = {};
    m_struct = CTarvoStructPier();
    m_footingShape = CTarvoFootingShape();
    m_safetyDirectInfo = CTarvoSafetyDirectInfo();
    m_safetyBasicInfo = {};
    RemoveSafetyResults();
    m_beam = CPierBeamInfo();
    m_beam.SetColumnShape(m_bodyOption.m_nColumnShape);
    m_column.CopyFrom(CPierColumnInfo());
    m_column.m_nColumnShape = m_bodyOption.m_nColumnShape;
    m_column.m_bHollow = m_bodyOption.m_bHollow;
    // The first record behind the step takes the step soil's kh of the step direction (the bridge
    // axis in a new document); so does the column's level-1 record, as every load and every change
    // of the body options or coefficients gives it.
    ApplyStepSoilKh();
    m_footingOption = CFootingOption();
    m_footingOption.Set(kFootColumnLevel2Data, 0);
    m_level2SuperWeight = {};
    // The minimum-reinforcement check treats the footing as a beam member.
    m_footingMember = NewFootingMember();
    ApplyFootingOptions(m_footingMember, m_footingOption, m_optionInfo);
    m_volume = CTarvoVolume();
    m_shoeSeat = CPierShoeSeatInfo();
    m_windForce = CWindForceInfo();
    m_pileArrangement = CTarvoPileArrangement();
    FitPileArrangementToFooting();
    m_eqCaseRoot.CopyFrom(CEqCaseRoot());
    for (std::int32_t level1 : {1, 0}) {
        ResetFootingMomentChecks(-1, -1, level1);
        ResetFootingShearChecks(-1, -1, level1);
    }
    ResetFootingSlabChecks(-1);
    m_printForm.Copy(CPrintFormInfo());
    m_printOrder = PrintOrder();
    SetDefaultContentsLevels();
}

void CTarvoPCalc::SetDefaultContentsLevels() {
    m_printForm.RemoveAllContentsLevels();
    for (std::int32_t level : kChapterContentsLevels) m_printForm.AddContentsLevel(CContentsLevelInfo(level, level));
}

void CTarvoPCalc::SerializeStepProfile(platform::Archive& ar, StepProfileValues& profile) {
    for (double& value : profile) ar.Transfer(value);
}

void CTarvoPCalc::Serialize(platform::Archive& ar) {
    if (ar.IsLoading()) return Load(ar);
    m_calcFlag.Serialize(ar);
    m_optionInfo.Serialize(ar);
    ar << m_nFoundationType << m_nPostLoadState;
    m_bodyOption.Serialize(ar);
    m_unitWeight.Serialize(ar);
    m_khInfo.Serialize(ar);
    m_soil.Serialize(ar);
    for (CWaterLevelInfo& level : m_waterLevel) level.Serialize(ar);
    for (CEarthPressInfo& record : m_stepEarthPress) record.Serialize(ar);
    for (CCalcCaseRootBase& cases : m_calcCases) cases.Serialize(ar);
    for (CSuperloadMethod& method : m_superloadMethod) method.Serialize(ar);
    for (CPierShoeLoadPositionArr& line : m_shoeLoadPositions) line.Serialize(ar);
    m_anyloads.Serialize(ar);
    ar << m_dColumnOffset[0] << m_dColumnOffset[1];
    m_struct.Serialize(ar);
    ar << m_footingShape.m_dThickness << m_footingShape.m_dLength << m_footingShape.m_dWidth;
    SerializeStepProfile(ar, m_footingShape.m_dTop);
    SerializeStepProfile(ar, m_footingShape.m_dBottom);
    m_safetyDirectInfo.Serialize(ar);
    // Each group of results is written under its calculation bits, so that a number that is not
    // finite names the results it stands in (platform/core/saved_bytes.h). The level-2 cases, which
    // several calculations share, stand for all of them.
    using Group = platform::Archive::ResultGroup;
    {
        const Group stability(ar, CalcBit::StabilityAll);
        for (CTarvoSafetyBasicInfo& basic : m_safetyBasicInfo) basic.Serialize(ar);
    }
    {
        const Group beam(ar, CalcBit::Beam);
        m_beam.Serialize(ar);
    }
    {
        const Group column(ar, CalcBit::Column);
        m_column.Serialize(ar);
    }
    m_footingOption.Serialize(ar);
    m_footingMember.Serialize(ar);
    for (auto& direction : m_level2SuperWeight)
        for (CEqLV2SuperStructWeightInfo& weight : direction) weight.Serialize(ar);
    m_volume.Serialize(ar);
    m_pileArrangement.Serialize(ar);
    m_eqCaseRoot.Serialize(ar);
    {
        const Group stability(ar, CalcBit::StabilityAll);
        for (auto& results : m_safetyResults) platform::SerializeObjectList(ar, results);
    }
    // The level-1 lists travel only with their results; without them a reader resets its lists, and
    // so do these.
    if (m_calcFlag.m_bFootingMoment1 != 0) {
        const Group bending(ar, CalcBit::FootingMoment1);
        for (CMomentCheckRoot& root : m_momentRoots) root.Serialize(ar);
    } else {
        ResetFootingMomentChecks(-1, -1, 1);
    }
    if (m_calcFlag.m_bFootingShear1 != 0) {
        const Group shear(ar, CalcBit::FootingShear1);
        for (CShearCheckRoot& root : m_shearRoots) root.Serialize(ar);
    } else {
        ResetFootingShearChecks(-1, -1, 1);
    }
    {
        const Group bending(ar, CalcBit::FootingMoment2);
        for (CEqMomentCheckRoot& root : m_eqMomentRoots) root.Serialize(ar);
    }
    {
        const Group shear(ar, CalcBit::FootingShear2);
        for (CEqShearCheckRoot& root : m_eqShearRoots) root.Serialize(ar);
    }
    {
        const Group slab(ar, CalcBit::FootingSlab);
        for (CFootingSlabRoot& root : m_slabRoots) root.Serialize(ar);
    }
    m_printForm.Serialize(ar);
    m_printOrder.Serialize(ar);
}

}  // namespace pier
