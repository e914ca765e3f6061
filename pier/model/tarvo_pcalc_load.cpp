// Reading a document into the model root: every member in the file's order, each in the layout of
// the file version the document set before reading, the values that older layouts lack, and the
// derived data and repairs that follow the last member.

#include "pier/model/tarvo_pcalc.h"

#include "platform/core/archive.h"
#include "platform/core/message_service.h"

namespace pier {

namespace {
// Two step-soil weights (normal, submerged) into an earth-pressure record's soil weights.
void TakeStepSoilWeights(CEarthPressInfo& record, const CUnitWeight& weights) {
    record.m_dGamma = weights.m_dStepSoil;
    record.m_dGammaSubmerged = weights.m_dStepSoilSubmerged;
}
}  // namespace

void CTarvoPCalc::Load(platform::Archive& ar) {
    const std::int32_t v = m_nFileVersion;

    if (v >= 411)
        m_calcFlag.Serialize(ar);
    else
        m_calcFlag.ReadOld(ar, v);
    if (v >= 306) {
        m_optionInfo.Serialize(ar);
        ar >> m_nFoundationType;
    } else if (v >= 210) {
        m_optionInfo.ReadOld(ar);
        ar >> m_nFoundationType;
    } else {
        m_optionInfo.ReadOldest(ar);
        m_nFoundationType = 0;
    }
    if (v >= 303)
        ar >> m_nPostLoadState;
    else
        m_nPostLoadState = 0;
    // Every later reader sees the document's unit system and edition.
    m_optionInfo.ApplyToGlobals();

    if (v >= 305)
        m_bodyOption.Serialize(ar);
    else
        m_bodyOption.ReadOld(ar);
    if (v >= 411) {
        m_unitWeight.Serialize(ar);
        m_khInfo.Serialize(ar);
        m_soil.Serialize(ar);
    } else {
        m_unitWeight.ReadOld(ar);
        m_khInfo.ReadOld(ar);
        m_soil.ReadOld(ar, false);
    }
    for (CWaterLevelInfo& level : m_waterLevel) level.Serialize(ar);
    ReadStepEarthPressure(ar);
    if (v >= 401)
        m_stepEarthPress[1].Serialize(ar);
    else
        TakeStepSoilWeights(m_stepEarthPress[1], m_unitWeight);

    RemoveAllCalcCases();
    if (v >= 411)
        for (CCalcCaseRootBase& cases : m_calcCases) cases.Serialize(ar);
    else
        ReadOldCalcCases(ar);
    for (CSuperloadMethod& method : m_superloadMethod) method.Serialize(ar);
    for (CPierShoeLoadPositionArr& line : m_shoeLoadPositions) {
        if (v >= 401)
            line.Serialize(ar);
        else
            line.CopyFrom(CPierShoeLoadPositionArr());
    }
    ReadAnyloads(ar);
    ar >> m_dColumnOffset[0] >> m_dColumnOffset[1];
    if (v >= 305) {
        m_struct.Serialize(ar);
    } else {
        m_struct.ReadOld(ar);
        m_struct.m_nTopShape = m_bodyOption.m_nTopShape;
        m_struct.m_bSymmetric = m_bodyOption.m_bSymmetric;
        m_struct.m_nColumnShape = m_bodyOption.m_nColumnShape;
        m_struct.m_bHollow = m_bodyOption.m_bHollow;
    }
    ar >> m_footingShape.m_dThickness >> m_footingShape.m_dLength >> m_footingShape.m_dWidth;
    SerializeStepProfile(ar, m_footingShape.m_dTop);
    SerializeStepProfile(ar, m_footingShape.m_dBottom);
    FixOldAnyloads();

    ReadDirectFoundationData(ar);
    for (CTarvoSafetyBasicInfo& basic : m_safetyBasicInfo) {
        if (v >= 411)
            basic.Serialize(ar);
        else
            basic.SerializeOld(ar);
    }
    // Before 2.10 the numbers of stored stability results of both directions stood here.
    std::array<std::int32_t, 2> oldResultCounts{};
    if (v < 210) ar >> oldResultCounts[0] >> oldResultCounts[1];

    const double stepSoilKh = m_khInfo.GetStepSoilKh(GetStepDirection());
    if (v >= 401) {
        m_beam.Serialize(ar);
        m_beam.SetColumnShape(m_bodyOption.m_nColumnShape);
        if (v < 402) SyncBeamShoeLoadCounts();
        m_column.Serialize(ar);
        m_column.m_nColumnShape = m_bodyOption.m_nColumnShape;
    } else {
        m_beam = CPierBeamInfo();
        m_beam.SetColumnShape(m_bodyOption.m_nColumnShape);
        m_column.CopyFrom(CPierColumnInfo());
        m_column.m_nColumnShape = m_bodyOption.m_nColumnShape;
        m_column.m_bHollow = m_bodyOption.m_bHollow;
        TakeStepSoilWeights(m_column.m_earthPress, m_unitWeight);
        TakeStepSoilWeights(m_column.m_earthPressLevel2, m_unitWeight);
    }
    m_column.m_earthPress.m_dKh[0] = stepSoilKh;
    UpdateFootingShape();

    m_footingOption.SerializeForFileVersion(ar, v, m_nFoundationType, m_optionInfo);
    if (v >= 304) {
        m_footingMember.Serialize(ar);
    } else {
        CRcMaterial material;
        material.Serialize(ar);
        m_footingMember.m_material = material;
    }
    ReadLevel2SuperWeights(ar);
    m_volume.Serialize(ar);
    // The bridge-seat data are not stored; they are rebuilt from the bearings. The wind data are
    // not stored either and stay as the new model has them.
    m_shoeSeat = CPierShoeSeatInfo();
    UpdateSeatLineRule();
    // The results read below are those of this document alone; their summary counts, read above,
    // stay.
    RemoveSafetyResults();

    if (v >= 304) {
        m_pileArrangement.Serialize(ar);
        m_eqCaseRoot.Serialize(ar);
        for (auto& results : m_safetyResults) platform::SerializeObjectList(ar, results);
    } else if (v >= 300) {
        m_pileArrangement.Serialize(ar);
        m_eqCaseRoot.ReadCasesV300(ar, m_nFoundationType);
        for (int direction = 0; direction < 2; ++direction) ReadSafetyResultsV300(ar, direction);
    } else if (v >= 210) {
        m_pileArrangement.Serialize(ar);
        m_eqCaseRoot.ReadCasesV210(ar);
        for (int direction = 0; direction < 2; ++direction) ReadSafetyResultsV210(ar, direction);
    } else {
        m_pileArrangement.ResetLayout();
        if (m_calcFlag.m_bDirectStability != 0)
            for (int direction = 0; direction < 2; ++direction)
                if (oldResultCounts[static_cast<std::size_t>(direction)] > 0) ReadSafetyResultsV200(ar, direction);
    }
    CopyPileDataToVolume();
    if (v < 401 && m_nFoundationType == 0) m_eqCaseRoot.m_nMotionRule = 1;  // type I only

    if (m_calcFlag.m_bFootingMoment1 != 0)
        for (CMomentCheckRoot& root : m_momentRoots) root.SerializeForFileVersion(ar, v);
    else
        ResetFootingMomentChecks(-1, -1, 1);
    if (m_calcFlag.m_bFootingShear1 != 0)
        for (CShearCheckRoot& root : m_shearRoots) root.SerializeForFileVersion(ar, v);
    else
        ResetFootingShearChecks(-1, -1, 1);
    // Before 3.04 the level-2 case lists were not stored: they are built from the input read so far.
    if (v < 304 && m_forceRecalc != nullptr) m_forceRecalc->BuildLevel2Cases(*this);
    for (CEqMomentCheckRoot& root : m_eqMomentRoots) root.SerializeForFileVersion(ar, v);
    if (m_nFoundationType == 0 && m_forceRecalc != nullptr) m_forceRecalc->RecheckLevel2DirectCases(*this);
    for (CEqShearCheckRoot& root : m_eqShearRoots) root.SerializeForFileVersion(ar, v);
    for (CFootingSlabRoot& root : m_slabRoots) root.SerializeForFileVersion(ar, v);
    m_footingOption.RepairAfterLoad(v);

    ReadPrintSettings(ar);
    if (v < 401) SetDefaultContentsLevels();

    // The derived data that are not stored.
    if (m_forceRecalc != nullptr) m_forceRecalc->RebuildCaseCombinations(*this);
    FitPileArrangementToFooting();
    if (m_forceRecalc != nullptr) m_forceRecalc->BuildPileDrawElements(*this);

    RefreshFootingDoneFlag(0, 1, 0);
    RefreshFootingDoneFlag(1, 1, 0);
    RefreshFootingDoneFlag(0, 0, 0);
    RefreshFootingDoneFlag(1, 0, 0);
    RefreshFootingDoneFlag(0, 0, 1);
    if (v <= 302) FixOldShearPositions();
    if (v <= 400 && m_forceRecalc != nullptr) m_forceRecalc->CalcStepEarthPressures(*this);

    if (CheckAnyloadAssignment() == 0) {
        platform::ShowMessage("ﾌｰﾁﾝｸﾞ設計用任意荷重の割当てが\n正しく割当てられていませんでした\n正しく設定しなおしましたので\n"
                              "再計算してください",
                              platform::MessageIcon::None, platform::MessageButtons::Ok);
        return;
    }
    if (v < 300) RecalcOldFootingForces();
}

void CTarvoPCalc::FitPileArrangementToFooting() {
    const bool stepsAlongAxis = GetStepDirection() == 0;
    m_pileArrangement.SetSpan(0, stepsAlongAxis ? m_footingShape.m_dLength : m_footingShape.m_dWidth);
    m_pileArrangement.SetSpan(1, stepsAlongAxis ? m_footingShape.m_dWidth : m_footingShape.m_dLength);
}

void CTarvoPCalc::UpdateSeatLineRule() {
    m_shoeSeat.UpdateLineRule(m_shoeLoadPositions[0].GetCount(), m_shoeLoadPositions[1].GetCount());
}

}  // namespace pier
