// The model root's members, a new document's values and the document file's member order when
// storing. Reading, with the steps after it, is tarvo_acalc_load.cpp.

#include "abutment/model/root/tarvo_acalc.h"

#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CTarvoACalc, platform::PersistentObject, 1 | platform::kVersionableSchema)

static_assert(CTarvoVolume::kQuantityResults == CTarvoACalc::kQuantities && CTarvoVolume::kCostResults == CTarvoACalc::kCost,
              "the quantity record names the root's calculation bits");

namespace {
// Unit weights of a new document (kN/m³): wall and footing concrete, water, bearing ground,
// surcharge soil, backfill and the soil behind the step (ordinary, submerged).
constexpr std::array<double, CTarvoACalc::kUnitWeightCount> kNewAbutmentUnitWeights{
    24.5, 24.5, 10.0, 20.0, 11.0, 18.0, 9.0, 18.0, 18.0, 18.0, 9.0};
// Design horizontal seismic coefficients of a new document, (bridge axis, across) for the wall and
// footing concrete, the bearing ground, the surcharge soil, the backfill and the soil behind the step.
constexpr std::array<double, CTarvoACalc::kSeismicCoefficientCount> kNewAbutmentSeismicCoefficients{
    0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.0, 0.0, 0.2, 0.2, 0.2, 0.2};
// How deep each chapter's contents go, chapters 0 (入力データ) to 9 (概算工費).
constexpr std::array<std::int32_t, CTarvoACalc::kChapterCount> kAbutmentContentsLevels{0, 0, 1, 2, 2, 2, 2, 2, 0, 0};

template <class Roots>
void EmptyCheckRoots(Roots& roots, int sections, int section, int side) {
    for (int s = 0; s < sections; ++s) {
        if (section != -1 && section != s) continue;
        for (int d = 0; d < 2; ++d) {
            if (side != -1 && side != d) continue;
            auto& root = roots[static_cast<std::size_t>(s * 2 + d)];
            root.DeleteAllPositions();
            root.Copy(typename Roots::value_type{});
        }
    }
}
}  // namespace

CTarvoACalc::CTarvoACalc() {
    LoadSteelBarTable();
    ResetToDefaults();
}

CTarvoACalc::~CTarvoACalc() = default;

void CTarvoACalc::ResetToDefaults() {
    m_nFileVersion = 0;
    m_nCalcState.fill(0);
    m_earthPressTables = EarthPressCaseTables{};
    m_optionInfo.CopyFrom(CTarvoOptionInfo());
    m_optionInfo.ApplyToGlobals();
    m_nFoundationType = 0;
    m_nShearRecheckFlag = 1;
    m_bodyOption.CopyFrom(CTarvoBodyOption());
    m_dUnitWeights = kNewAbutmentUnitWeights;
    m_dSeismicCoefficients = kNewAbutmentSeismicCoefficients;
    m_soil = SoilOnFootingBlock();
    m_soilSegments = {};
    for (CWaterLevelInfo& level : m_waterLevel) level.Copy(CWaterLevelInfo());
    ResetEarthPressRecords();
    m_overload.CopyFrom(COverloadInfo());
    m_overload.m_dQ = 10.0;
    m_overload.m_dQE = 0.0;
    m_calcCases.ClearCalcCases();
    for (CSuperloadMethod& method : m_superloadMethod) method.Copy(CSuperloadMethod());
    m_superloadMethod[0].m_nInputMethod = CSuperloadMethod::kInputVXHY;
    m_anyloads.RemoveAll();
    m_dWallOffset = {};
    m_structWall.Copy(CTarvoStructWall());
    m_footingShape = CTarvoFootingShape();
    m_safetyDirectInfo.CopyFrom(CTarvoSafetyDirectInfo());
    // The whole record, not only its counts: a new document carries nothing of the one before.
    for (CTarvoSafetyBasicInfo& basic : m_safetyBasicInfo) basic.CopyFrom(CTarvoSafetyBasicInfo());
    ClearStabilityResults();
    m_footingOption.CopyFrom(CFootingOption());
    m_horizontEndurance.CopyFrom(CHorizontEnduranceInfo());
    m_footingMember.Copy(CRcMember());
    SeedFootingMember();
    m_volume.Copy(CTarvoVolume());
    m_pileArrangement.CopyFrom(CPileArrangement());
    // As reading leaves it, so that a new document reads back as it was stored.
    FitPileArrangementToFooting();
    m_eqCaseRoot.CopyFrom(CEqCaseRoot());
    m_wallInfo.CopyFrom(CAbutTWallInfo());
    m_parapetInfo.CopyFrom(CParapetInfo());
    SeedWallAndParapet();
    for (int level1 : {1, 0}) {
        ResetFootingMomentChecks(-1, -1, level1);
        ResetFootingShearChecks(-1, -1, level1);
    }
    m_printForm.Copy(CPrintFormInfo());
    m_printOrder = PrintOrder(kChapterCount, kQuantityChapter, kCostChapter);
    ResetContentsLevels();
    m_bodyBlocks.fill(CForceTotal{});
}

void CTarvoACalc::ResetEarthPressRecords() {
    // Ints 2 to 6 of each record: active/passive rule, wall friction, load width, water (ordinary,
    // seismic); the second pair (records 3 and 4) differs in its active/passive rule.
    for (std::size_t i = 0; i < m_earthPress.size(); ++i) {
        CEarthPressInfo& record = m_earthPress[i];
        record.CopyFrom(CEarthPressInfo{0, 0, 10.0});
        const bool stepBack = i % 2 == 1;
        record.m_nActivePassiveRule = i >= 2 ? 1 : 0;
        record.m_nWallFrictionRule = stepBack ? 1 : 0;
        record.m_nLoadWidthRule = stepBack ? 1 : 0;
        record.m_bWaterOrdinary = 1;
        record.m_bWaterSeismic = 1;
        ApplySoilWeights(record, stepBack ? kWeightStepBackSoil : kWeightBackfill);
    }
    m_earthPress[0].m_dKh[0] = AxisSeismicCoefficient(kPairBackfill);
}

void CTarvoACalc::SeedWallAndParapet() {
    m_wallInfo.m_backfill.m_dKh[0] = AxisSeismicCoefficient(kPairBackfill);
    ApplySoilWeights(m_wallInfo.m_backfill, kWeightBackfill);
    m_wallInfo.m_surcharge.m_dKh[0] = AxisSeismicCoefficient(kPairSurchargeSoil);
    ApplySoilWeights(m_wallInfo.m_surcharge, kWeightSurchargeSoil);
    m_parapetInfo.m_earthPressure.m_dKh[0] = AxisSeismicCoefficient(kPairBackfill);
    ApplySoilWeights(m_parapetInfo.m_earthPressure, kWeightBackfill);
}

void CTarvoACalc::ApplySoilWeights(CEarthPressInfo& record, UnitWeightIndex soil) const {
    record.m_dGamma = m_dUnitWeights[static_cast<std::size_t>(soil)];
    record.m_dGammaSubmerged = m_dUnitWeights[static_cast<std::size_t>(soil) + 1];
}

void CTarvoACalc::SeedFootingMember() {
    // The minimum-reinforcement check treats the footing as a beam member.
    m_footingMember.m_nMinRebarRange = 1;
    SyncFootingMaterial();
}

void CTarvoACalc::ResetContentsLevels() {
    m_printForm.RemoveAllContentsLevels();
    for (std::int32_t level : kAbutmentContentsLevels) m_printForm.AddContentsLevel(CContentsLevelInfo(level, level));
}

void CTarvoACalc::ClearStabilityResults() {
    for (auto& results : m_safetyResults) results.clear();
    m_eqCaseRoot.RemoveAll();
}

const CEarthPressInfo* CTarvoACalc::GetEarthPressRecord(int index) const {
    return index >= 0 && index < kEarthPressCount ? &m_earthPress[static_cast<std::size_t>(index)] : nullptr;
}

CEarthPressInfo* CTarvoACalc::GetEarthPressRecord(int index) {
    return index >= 0 && index < kEarthPressCount ? &m_earthPress[static_cast<std::size_t>(index)] : nullptr;
}

const CTarvoSafetyBase* CTarvoACalc::FindSafetyResult(int direction, std::ptrdiff_t index) const {
    const auto& results = m_safetyResults[Side(direction)];
    if (index < 0 || static_cast<std::size_t>(index) >= results.size()) return nullptr;
    return results[static_cast<std::size_t>(index)].get();
}

// --- Footing check roots ---

void CTarvoACalc::ResetFootingMomentChecks(int section, int side, int level1) {
    if (level1 != 0) {
        EmptyCheckRoots(m_momentRoots, kFootingSectionCount, section, side);
        m_nCalcState[kStateFootingBending] = 0;
    } else {
        EmptyCheckRoots(m_eqMomentRoots, kFootingEqSectionCount, section, side);
        m_nCalcState[kStateFootingEqBending] = 0;
    }
}

void CTarvoACalc::ResetFootingShearChecks(int section, int side, int level1) {
    if (level1 != 0) {
        EmptyCheckRoots(m_shearRoots, kFootingSectionCount, section, side);
        m_nCalcState[kStateFootingShear] = 0;
    } else {
        EmptyCheckRoots(m_eqShearRoots, kFootingEqSectionCount, section, side);
        m_nCalcState[kStateFootingEqShear] = 0;
    }
}

// --- The document's stream ---

void CTarvoACalc::SerializeSoilSegment(platform::Archive& ar, SoilSegment& segment) {
    ar.Transfer(segment.m_nFlag);
    for (double* value : {&segment.m_dXStart, &segment.m_dYStart, &segment.m_dXEnd, &segment.m_dYEnd})
        ar.Transfer(*value);
}

void CTarvoACalc::SerializeStepProfile(platform::Archive& ar, StepProfileValues& profile) {
    for (double& value : profile) ar.Transfer(value);
}

void CTarvoACalc::SerializeBasicDataRecord(platform::Archive& ar, CTarvoSafetyBasicInfo& record) {
    record.SerializeOld(ar);
}

void CTarvoACalc::Serialize(platform::Archive& ar) {
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void CTarvoACalc::SerializeSoil(platform::Archive& ar) {
    ar.Transfer(m_soil.m_nShape);
    ar.Transfer(m_soil.m_nRange);
    ar.Transfer(m_soil.m_dHd);
    ar.Transfer(m_soil.m_dThetaD);
    ar.Transfer(m_soil.m_nInertia);
    ar.Transfer(m_soil.m_dHdLimit);
    ar.Transfer(m_soil.m_dAlpha);
    ar.Transfer(m_soil.m_nOutlineValid);
    for (SoilSegment& segment : m_soilSegments) SerializeSoilSegment(ar, segment);
}

void CTarvoACalc::SerializePilesAndResults(platform::Archive& ar) {
    m_pileArrangement.Serialize(ar);
    // The level-2 cases, which several calculations share, stand for all of them when one of their
    // numbers is not finite; every other group of results is written under its calculation bits
    // (platform/core/saved_bytes.h).
    m_eqCaseRoot.Serialize(ar);
    using Group = platform::Archive::ResultGroup;
    {
        const Group stability(ar, kStability | kGroundReaction);
        for (auto& results : m_safetyResults) platform::SerializeObjectList(ar, results);
    }
    // The level-1 roots travel only with their results; without them a reader empties its roots,
    // and so does the model stored. A reader takes what the stored states say; a writer writes what
    // that reader keeps.
    const FootingListsKept kept = ar.IsStoring() ? KeptFootingLists() : FootingListsKept{true, true, true, true};
    if (m_nCalcState[kStateFootingBending] == 0) {
        ResetFootingMomentChecks(-1, -1, 1);
    } else if (kept.bending) {
        const Group bending(ar, kFootingBending);
        for (CMomentCheckRoot& root : m_momentRoots) root.Serialize(ar);
    }
    if (m_nCalcState[kStateFootingShear] == 0) {
        ResetFootingShearChecks(-1, -1, 1);
    } else if (kept.shear) {
        const Group shear(ar, kFootingShear);
        for (CShearCheckRoot& root : m_shearRoots) root.Serialize(ar);
    }
    // The level-2 roots are always written; those a reader would empty are written empty (the
    // model keeps them: a print placed them, or a sheet the engineer has not calculated yet).
    {
        const Group bending(ar, kFootingEqBending);
        for (CEqMomentCheckRoot& root : m_eqMomentRoots) {
            if (kept.eqBending) root.Serialize(ar);
            else CEqMomentCheckRoot{}.Serialize(ar);
        }
    }
    {
        const Group shear(ar, kFootingEqShear);
        for (CEqShearCheckRoot& root : m_eqShearRoots) {
            if (kept.eqShear) root.Serialize(ar);
            else CEqShearCheckRoot{}.Serialize(ar);
        }
    }
}

CTarvoACalc::FootingListsKept CTarvoACalc::KeptFootingLists() const {
    // As the reader decides (tarvo_acalc_load.cpp): a direct foundation empties its level-2 lists,
    // and every kind none of whose positions is switched on ends not calculated and empty.
    const bool piles = m_nFoundationType != 0;
    return {m_nCalcState[kStateFootingBending] != 0 && AnyFootingPositionOn(0, 1),
            m_nCalcState[kStateFootingShear] != 0 && AnyFootingPositionOn(1, 1),
            piles && AnyFootingPositionOn(0, 0), piles && AnyFootingPositionOn(1, 0)};
}

void CTarvoACalc::SerializeFootingShape(platform::Archive& ar) {
    ar.Transfer(m_footingShape.m_dThickness);
    ar.Transfer(m_footingShape.m_dLength);
    ar.Transfer(m_footingShape.m_dWidth);
    SerializeStepProfile(ar, m_footingShape.m_dTop);
    SerializeStepProfile(ar, m_footingShape.m_dBottom);
}

void CTarvoACalc::Store(platform::Archive& ar) {
    // The footing's check states as a reader of this file will have them (SerializePilesAndResults):
    // so that the file reads back as it was written, whatever a print or a sheet left in the lists.
    std::array<std::int32_t, kCalcStateCount> states = m_nCalcState;
    const FootingListsKept kept = KeptFootingLists();
    if (!kept.bending) states[kStateFootingBending] = 0;
    if (!kept.shear) states[kStateFootingShear] = 0;
    if (!kept.eqBending) states[kStateFootingEqBending] = 0;
    if (!kept.eqShear) states[kStateFootingEqShear] = 0;
    for (std::int32_t state : states) ar << state;
    m_optionInfo.Serialize(ar);
    ar << m_nFoundationType << m_nShearRecheckFlag;
    m_bodyOption.Serialize(ar);
    for (double weight : m_dUnitWeights) ar << weight;
    for (double coefficient : m_dSeismicCoefficients) ar << coefficient;
    SerializeSoil(ar);
    for (CWaterLevelInfo& level : m_waterLevel) level.Serialize(ar);
    for (CEarthPressInfo& record : m_earthPress) record.Serialize(ar);
    m_overload.Serialize(ar);
    m_calcCases.SerializeList(ar, 0);
    m_calcCases.SerializeList(ar, 1);
    for (CSuperloadMethod& method : m_superloadMethod) method.Serialize(ar);
    m_anyloads.Serialize(ar);
    ar << m_dWallOffset[0] << m_dWallOffset[1];
    m_structWall.Serialize(ar);
    SerializeFootingShape(ar);
    m_safetyDirectInfo.Serialize(ar);
    using Group = platform::Archive::ResultGroup;
    {
        const Group stability(ar, kStability | kGroundReaction);
        for (CTarvoSafetyBasicInfo& basic : m_safetyBasicInfo) SerializeBasicDataRecord(ar, basic);
    }
    {
        const Group wall(ar, kWallBending | kWallShear);
        m_wallInfo.Serialize(ar);
    }
    {
        const Group parapet(ar, kParapetBending | kParapetShear);
        m_parapetInfo.Serialize(ar);
    }
    m_footingOption.Serialize(ar);
    m_footingMember.Serialize(ar);
    m_horizontEndurance.Serialize(ar);
    m_volume.Serialize(ar);
    SerializePilesAndResults(ar);
    m_printForm.Serialize(ar);
    m_printOrder.Serialize(ar);
}

}  // namespace abutment
