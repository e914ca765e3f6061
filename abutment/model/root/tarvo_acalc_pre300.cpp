// Reading an abutment document before 3.00: the members those versions kept in layouts of their
// own (the earth-pressure records of the backfill (record 1) and the step back face (record 2)
// before 2.00, the load cases, the direct-foundation settings, the stability results, the footing
// check lists), and the recalculation of its footing forces after reading.

#include "abutment/model/loads/old_calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/stability/stability_conversion.h"
#include "common/model/document/element_count.h"
#include "common/model/forces/force_kind.h"
#include "common/pile/stability/safety_old_records.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <memory>
#include <vector>

namespace abutment {

namespace {

// The two flags of the older record: an entered wall friction angle (b) before the soil-concrete
// friction (a); neither is soil on soil.
std::int32_t WallFrictionFromPre200Flags(std::int32_t a, std::int32_t b) {
    if (b != 0) return 2;
    return a != 0 ? 1 : 0;
}

// The surcharge, wall friction angle, seismic coefficient and coefficient of the ordinary, then
// the seismic case; the ordinary case's third value is not kept.
void ReadPre200CaseValues(platform::Archive& ar, CEarthPressInfo& record) {
    for (int seismic = 0; seismic < 2; ++seismic) {
        double surcharge = 0.0, delta = 0.0, kh = 0.0, coefficient = 0.0;
        ar >> surcharge >> delta >> kh >> coefficient;
        (seismic == 0 ? record.m_dQ : record.m_dQSeismic) = surcharge;
        (seismic == 0 ? record.m_dDeltaActive : record.m_dDeltaActiveSeismic) = delta;
        if (seismic == 1) record.m_dKh[0] = kh;
        record.m_dK[static_cast<std::size_t>(seismic)][0] = coefficient;
    }
}

// The entered pressures of input group 1 (records 1, 2), then group 2 (records 3, 4): one set of
// three values, stored height first, for both records of the group's first case.
void ReadPre200InputGroups(platform::Archive& ar, CEarthPressInfo& record) {
    for (std::size_t group = 0; group < 2; ++group) {
        double g1 = 0.0, g2 = 0.0, g3 = 0.0;
        ar >> g1 >> g2 >> g3;
        for (std::size_t i = 2 * group; i < 2 * group + 2; ++i) {
            record.m_input[i].m_dPv[0] = g3;
            record.m_input[i].m_dPh[0] = g2;
            record.m_input[i].m_dY[0] = g1;
        }
    }
}

// The fewest bytes an old load case takes (version, name, seven ints, the increase factor).
constexpr std::size_t kMinPre300CaseBytes = 4 + 1 + 7 * 4 + 8;

// The check section beside the step, by the step position (起点, 左側, 終点, 右側); -1 none.
int Pre300StepSideSection(std::int32_t stepPosition) {
    switch (stepPosition) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 0;
    case 3: return 2;
    default: return -1;
    }
}

}  // namespace

void CTarvoACalc::LoadVersion2Layout(platform::Archive& ar) {
    const std::int32_t v = m_nFileVersion;
    // Six states; the level-2 footing and pile states came later.
    for (std::size_t i = 0; i < m_nCalcState.size(); ++i) m_nCalcState[i] = 0;
    for (std::size_t i = 0; i < 6; ++i) ar >> m_nCalcState[i];
    m_optionInfo.ReadOld(ar);
    // Only direct foundations, and every footing shear check re-checked after reading.
    m_nFoundationType = 0;
    m_nShearRecheckFlag = 0;
    m_optionInfo.ApplyToGlobals();
    m_bodyOption.ReadOld(ar);
    for (double& weight : m_dUnitWeights) ar >> weight;
    for (double& coefficient : m_dSeismicCoefficients) ar >> coefficient;
    if (v < 200)
        ReadPre200Soil(ar);
    else
        SerializeSoil(ar);
    for (CWaterLevelInfo& level : m_waterLevel) level.Serialize(ar);
    if (v < 200) {
        ReadPre200Backfill(ar);
        ReadPre200StepBack(ar);
    } else {
        m_earthPress[0].Serialize(ar);
        m_earthPress[1].Serialize(ar);
    }
    FixOlderEarthPressRecords();
    m_overload.Serialize(ar);

    // Per direction an unused int, then the cases as counted list elements.
    m_calcCases.ClearCalcCases();
    for (int direction : {0, 1}) {
        std::int32_t unused = 0;
        ar >> unused;
        const std::size_t count = ar.ReadCount();
        CheckFixedCount(ar, count, kMinPre300CaseBytes, "old load-case count");
        for (std::size_t i = 0; i < count; ++i) {
            CCalcCaseInfo old;
            old.Serialize(ar);
            auto converted = std::make_unique<CTarvoCalcCaseInfo>();
            old.ConvertTo(*converted);
            m_calcCases.AddCalcCase(direction, std::move(converted));
        }
    }
    for (CSuperloadMethod& method : m_superloadMethod) method.Serialize(ar);
    std::int32_t unusedAnyloadInt = 0;
    ar >> unusedAnyloadInt;
    m_anyloads.RemoveAll();
    m_anyloads.Serialize(ar);
    ar >> m_dWallOffset[0] >> m_dWallOffset[1];
    m_structWall.ReadOldFormat(ar);
    SerializeFootingShape(ar);
    FixOlderAnyloads();
    if (v < 200)
        m_safetyDirectInfo.ReadPre200Layout(ar, v);
    else
        m_safetyDirectInfo.Serialize(ar);
    for (CTarvoSafetyBasicInfo& basic : m_safetyBasicInfo) SerializeBasicDataRecord(ar, basic);
    std::array<std::int32_t, 2> oldCounts{};
    ar >> oldCounts[0] >> oldCounts[1];

    SeedOlderWallAndParapet();
    UpdateFootingShape();
    m_footingOption.ReadOldFormat(ar);
    ReadOlderFootingMaterial(ar);
    m_horizontEndurance.CopyFrom(CHorizontEnduranceInfo());
    m_volume.Serialize(ar);
    // No piles then: every pile present, the rows counted and spaced evenly over the footing.
    m_pileArrangement.ResetMask();
    m_pileArrangement.CountPiles();
    FitPileArrangementToFooting();
    m_pileArrangement.SpaceRowsEvenly(0, 1);
    m_pileArrangement.SpaceRowsEvenly(1, 1);
    ClearStabilityResults();
    ReadPre300StabilityResults(ar, oldCounts);
    m_eqCaseRoot.m_nMotionRule = 1;  // a direct foundation: type I motions only

    // The bending results get today's minimum-rebar verdict from the member read above.
    if (m_nCalcState[kStateFootingBending] != 0)
        for (CMomentCheckRoot& root : m_momentRoots) {
            root.LoadV2Format(ar);
            root.RecheckMinRebar(m_footingMember);
        }
    else
        ResetFootingMomentChecks(-1, -1, 1);
    if (m_nCalcState[kStateFootingShear] != 0)
        for (CShearCheckRoot& root : m_shearRoots) root.LoadV2AbutFormat(ar);
    else
        ResetFootingShearChecks(-1, -1, 1);
    ResetFootingMomentChecks(-1, -1, 0);
    ResetFootingShearChecks(-1, -1, 0);
    ReadOlderPrintData(ar);
    ResetContentsLevels();

    RunPostLoadSteps();
}

void CTarvoACalc::ReadPre200Soil(platform::Archive& ar) {
    ar >> m_soil.m_nShape >> m_soil.m_nRange >> m_soil.m_dHd >> m_soil.m_dThetaD >> m_soil.m_nInertia >>
        m_soil.m_dHdLimit;
    m_soil.m_dAlpha = 0.0;
    ar >> m_soil.m_nOutlineValid;
    for (SoilSegment& segment : m_soilSegments) SerializeSoilSegment(ar, segment);
}

int CTarvoACalc::IsPassivePressureTaken(int shear, int section, int side, std::ptrdiff_t position) const {
    // The abutment's own earth pressure acts on the section of its side (A-A for a start-side
    // abutment, B-B for an end-side one), the step back's on the section beside the step.
    if (section != m_bodyOption.m_nAbutmentSide && section != Pre300StepSideSection(m_bodyOption.m_nStepPosition))
        return 0;
    const CCheckPositionRoot* root = shear != 0 ? static_cast<const CCheckPositionRoot*>(GetShearCheckRoot(section, side))
                                                : GetMomentCheckRoot(section, side);
    const CRcPosition* checked = root != nullptr ? root->GetPosition(position) : nullptr;
    if (checked == nullptr) return 0;
    for (std::ptrdiff_t k = 0;; ++k) {
        const CRcResultBase* result = checked->GetResult(k, 1);
        if (result == nullptr) return 0;
        for (std::int32_t kind : {ForceKind::StepEarthPressure, ForceKind::AbutmentEarthPressure}) {
            const CForceTableElement* element = result->FindElement(kind);
            if (element != nullptr && element->m_dV < 0.0) return 1;
        }
    }
}

void CTarvoACalc::RecalcPre300FootingForces() {
    m_footingOption.Set(kFootPassiveEarthPressure, 0);
    if (m_nCalcState[kStateDirectStability] != 0 && m_postLoad != nullptr)
        for (int direction : {0, 1})
            if (m_postLoad->CalcStabilityForces(*this, direction) == 0)
                platform::ShowMessage("底版中心の作用力の再計算に失敗しました", platform::MessageIcon::None,
                                      platform::MessageButtons::Ok);

    // Every position of the switched-on level-1 lists at its stored place; whether one of its
    // results now holds a passive earth pressure (bending positions: only files before 2.07, whose
    // bending checks left it out).
    const auto recalc = [this](int shear, bool testPassive) {
        bool passive = false;
        for (int section = 0; section < kFootingSectionCount; ++section) {
            for (int side = 0; side < 2; ++side) {
                const CCheckPositionRoot* root =
                    shear != 0 ? static_cast<const CCheckPositionRoot*>(GetShearCheckRoot(section, side))
                               : GetMomentCheckRoot(section, side);
                if (root == nullptr || root->m_nCalculated == 0) continue;
                for (std::size_t p = 0; p < root->GetPositionCount(0); ++p) {
                    const auto index = static_cast<std::ptrdiff_t>(p);
                    if (m_postLoad != nullptr) m_postLoad->RecalcFootingPositionForces(*this, shear, section, side, index);
                    if (testPassive && IsPassivePressureTaken(shear, section, side, index) != 0) passive = true;
                }
            }
        }
        return passive;
    };
    const bool shearPassive = m_nCalcState[kStateFootingShear] != 0 && recalc(1, true);
    const bool bendingPassive = m_nCalcState[kStateFootingBending] != 0 && recalc(0, m_nFileVersion < 207);
    if (!shearPassive && !bendingPassive) return;

    const platform::MessageAnswer answer = platform::ShowMessage(
        "Ver.2.06以前のﾌｰﾁﾝｸﾞの設計では,\n受働土圧による作用力を考慮していません\n未計算としますか",
        platform::MessageIcon::Warning, platform::MessageButtons::YesNo);
    if (answer == platform::MessageAnswer::Yes) {
        if (shearPassive) ClearCalcDone(kFootingShear);
        if (bendingPassive) ClearCalcDone(kFootingBending);
        return;
    }
    // The stored results stay valid with passive earth pressure left out of the actions.
    m_footingOption.Set(kFootPassiveEarthPressure, 1);
    platform::ShowMessage("受働土圧を考慮した計算を行う場合は,ﾌｰﾁﾝｸﾞｵﾌﾟｼｮﾝ\n[作用力に関するｵﾌﾟｼｮﾝ-作用力に受働土圧を含めない]\n"
                          "のﾁｪｯｸをはずして下さい",
                          platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void CTarvoACalc::ReadPre200Backfill(platform::Archive& ar) {
    std::int32_t& rule = m_optionInfo.m_nLegacy[0];
    switch (rule) {
    case 0: rule = 3; break;
    case 1: rule = 2; break;
    case 2: rule = 1; break;
    default: rule = 0; break;
    }
    CEarthPressInfo& record = m_earthPress[0];
    std::int32_t a = 0, b = 0;
    ar >> a >> b;
    record.m_nWallFrictionRule = WallFrictionFromPre200Flags(a, b);
    record.m_nLoadWidthRule = m_optionInfo.m_nLegacy[1] == 0 ? 1 : 0;
    ar >> record.m_dPhi >> record.m_dC;
    ReadPre200CaseValues(ar, record);
    ApplySoilWeights(record, kWeightBackfill);
    ReadPre200InputGroups(ar, record);
    ar >> record.m_dKH[0] >> record.m_dKV[0] >> record.m_dKH[1] >> record.m_dKV[1];
}

void CTarvoACalc::ReadPre200StepBack(platform::Archive& ar) {
    CEarthPressInfo& record = m_earthPress[1];
    std::int32_t a = 0, b = 0;
    ar >> a >> b;
    record.m_nWallFrictionRule = WallFrictionFromPre200Flags(a, b);
    record.m_nLoadWidthRule = 1;
    ar >> record.m_dAlpha >> record.m_dH >> record.m_blocks[0].m_dValue2 >> record.m_dPhi >> record.m_dC;
    ReadPre200CaseValues(ar, record);
    ApplySoilWeights(record, kWeightStepBackSoil);
    ReadPre200InputGroups(ar, record);
}

void CTarvoACalc::ReadPre300StabilityResults(platform::Archive& ar, const std::array<std::int32_t, 2>& oldCounts) {
    // Those versions kept results of a direct foundation only, and only once it had been checked.
    if (m_nCalcState[kStateDirectStability] == 0) return;
    for (std::size_t direction = 0; direction < m_safetyResults.size() && direction < oldCounts.size(); ++direction) {
        if (oldCounts[direction] <= 0) continue;
        for (const CTarvoSafetyInfoV3& record : ReadSafeInfoOldElements(ar))
            m_safetyResults[direction].push_back(ResultFromCaseRecord(record, 0));
    }
}

}  // namespace abutment
