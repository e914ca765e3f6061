// Reading an abutment document's model root in the layout of its file version, and the steps that
// bring a loaded model into a consistent state.

#include "abutment/model/root/tarvo_acalc.h"

#include "platform/core/archive.h"

namespace abutment {

// The file version picks the layout: 350 (3.50) goes to LoadVersion3Layout, and a number below
// kFirstVersion3Layout goes to LoadVersion2Layout. The statements after the two branches follow
// the order of the current layout, so moving one read shifts what every later read receives.
void CTarvoACalc::Load(platform::Archive& ar) {
    const std::int32_t v = m_nFileVersion;
    if (v < kFirstVersion3Layout) return LoadVersion2Layout(ar);
    if (v < kFirstCurrentLayoutVersion) return LoadVersion3Layout(ar);

    for (std::int32_t& state : m_nCalcState) ar >> state;
    m_optionInfo.Serialize(ar);
    ar >> m_nFoundationType >> m_nShearRecheckFlag;
    m_optionInfo.ApplyToGlobals();
    m_bodyOption.Serialize(ar);
    for (double& weight : m_dUnitWeights) ar >> weight;
    for (double& coefficient : m_dSeismicCoefficients) ar >> coefficient;
    SerializeSoil(ar);
    for (CWaterLevelInfo& level : m_waterLevel) level.Serialize(ar);
    for (CEarthPressInfo& record : m_earthPress) record.Serialize(ar);
    m_overload.Serialize(ar);
    m_calcCases.ClearCalcCases();
    m_calcCases.SerializeList(ar, 0);
    m_calcCases.SerializeList(ar, 1);
    for (CSuperloadMethod& method : m_superloadMethod) method.Serialize(ar);
    m_anyloads.RemoveAll();
    m_anyloads.Serialize(ar);
    ar >> m_dWallOffset[0] >> m_dWallOffset[1];
    m_structWall.Serialize(ar);
    SerializeFootingShape(ar);
    m_safetyDirectInfo.Serialize(ar);
    for (CTarvoSafetyBasicInfo& basic : m_safetyBasicInfo) SerializeBasicDataRecord(ar, basic);
    m_wallInfo.Serialize(ar);
    m_parapetInfo.Serialize(ar);
    // Derives the footing totals, the wall height and the footing top level. It has to wait for
    // m_wallInfo, whose m_nCalcRange decides where under the wall the footing top is taken, as
    // well as for the body option, the wall offsets and the footing shape.
    UpdateFootingShape();
    m_footingOption.Serialize(ar);
    m_footingMember.Serialize(ar);
    m_horizontEndurance.Serialize(ar);
    m_volume.Serialize(ar);
    ClearStabilityResults();
    SerializePilesAndResults(ar);
    // A direct foundation has no level-2 footing checks of its own.
    if (m_nFoundationType == 0) {
        // The last argument 0 selects the level-2 checks; the reader of 3.xx documents passes 1
        // for the level-1 ones.
        ResetFootingMomentChecks(-1, -1, 0);
        ResetFootingShearChecks(-1, -1, 0);
    }
    m_printForm.Serialize(ar);
    m_printOrder.Serialize(ar);

    RunPostLoadSteps();
}

// Expects the members to be read and UpdateFootingShape to have run, because the pile rows are
// fitted to the derived footing lengths.
void CTarvoACalc::RunPostLoadSteps() {
    RebuildSafetyCaseFlags();
    RefreshSafetyResultForces();
    FitPileArrangementToFooting();
    BuildPileDrawElements();
    if (m_nFileVersion < kFirstVersion3Layout) RecalcPre300FootingForces();
    RefreshFootingCheckStates();
    // Before 3.02 a shear position kept its bar ratio only with its results.
    if (m_nFileVersion <= 301 && m_nCalcState[kStateFootingShear] != 0)
        for (CShearCheckRoot& root : m_shearRoots) root.KeepFirstCaseBarRatios();
    // Documents below the current layout get both selections updated, those before 3.00 included;
    // a current document keeps what it stored.
    if (m_nFileVersion < kFirstCurrentLayoutVersion) {
        UpdateEarthPressCoefficients(0);
        UpdateEarthPressCoefficients(1);
    }
}

// This step and the other m_postLoad forwarders do nothing when no handler is set, and loading
// carries on without them.
void CTarvoACalc::RebuildSafetyCaseFlags() {
    if (m_postLoad != nullptr) m_postLoad->RebuildSafetyCaseFlags(*this);
}

void CTarvoACalc::RefreshSafetyResultForces() {
    if (m_postLoad != nullptr) m_postLoad->RefreshSafetyResultForces(*this);
}

void CTarvoACalc::BuildPileDrawElements() {
    if (m_postLoad != nullptr) m_postLoad->BuildPileDrawElements(*this);
}

void CTarvoACalc::UpdateEarthPressCoefficients(int selection) {
    if (m_postLoad != nullptr) m_postLoad->UpdateEarthPressCoefficients(*this, selection);
}

// Axis 0 takes the footing's length along the step when the step direction is 0, otherwise its
// width. With length 8 and width 10, direction 0 gives axes of 8 and 10, direction 1 gives 10 and
// 8.
void CTarvoACalc::FitPileArrangementToFooting() {
    const bool stepsAlongAxis = GetStepDirection() == 0;
    m_pileArrangement.SetAxisLength(0, stepsAlongAxis ? m_footingShape.m_dLength : m_footingShape.m_dWidth);
    m_pileArrangement.SetAxisLength(1, stepsAlongAxis ? m_footingShape.m_dWidth : m_footingShape.m_dLength);
}

// Derives the four footing states from the positions that are on. In AnyFootingPositionOn the
// first argument is 0 for bending and 1 for shear, the second 1 for level 1 and 0 for level 2.
void CTarvoACalc::RefreshFootingCheckStates() {
    if (AnyFootingPositionOn(0, 1))
        SetCalcDone(kFootingBending, 1);
    else
        ClearCalcDone(kFootingBending);
    if (AnyFootingPositionOn(1, 1))
        SetCalcDone(kFootingShear, 1);
    else
        ClearCalcDone(kFootingShear);
    if (AnyFootingPositionOn(0, 0))
        SetCalcDone(kFootingEqBending, 1);
    else
        ClearCalcDone(kFootingEqBending);
    if (AnyFootingPositionOn(1, 0))
        SetCalcDone(kFootingEqShear, 1);
    else
        ClearCalcDone(kFootingEqShear);
}

}  // namespace abutment
