/*
 * Runs the stability check of a spread footing for both directions and every result case, and
 * adapts shared calculation routines to the pier model. CheckDirectFoundation drives it: for each
 * case it computes reaction and sliding, judges them, then adds bearing capacity and the rock step
 * faces where these are asked for. Later steps read what earlier ones wrote into the case's check
 * record, so their order is fixed. Failures are counted in the summary of the direction, while the
 * model's done bits tell whether the run finished.
 */
#include "pier/calc/stability/direct_foundation.h"

#include "common/calc/stability/case_result_numbers.h"
#include "common/calc/stability/direct_sliding.h"
#include "common/calc/stability/direct_verdicts.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/text/name_tables.h"
#include "pier/calc/calc_messages.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>
#include <string>

namespace pier::calc {

namespace direct_foundation_detail {

// A resultant that presses on the ground; without one the eccentricity has no value.
bool CarriesVerticalLoad(double v) { return v > 0.00001; }

}  // namespace direct_foundation_detail

using namespace direct_foundation_detail;

// Takes the permanent loads of the across direction, not the case's own m_dV, with the vertical
// force passed before the moment.
double OtherDirectionDeadLoadEccentricity(const SafetyCaseRecord& caseRecord) {
    return GetLoadEccentricity(caseRecord.m_dPermanentVAcross, caseRecord.m_dPermanentMAcross);
}

void ResetSafetyBasicInfos(CTarvoPCalc& model) {
    model.GetSafetyBasicInfo(0).ResetCounts();
    model.GetSafetyBasicInfo(1).ResetCounts();
}

// Must run before the first case of a direction, or failures from an earlier run would be added to
// the new counts.
void InitSafetyBasicInfo(CTarvoPCalc& model, int direction) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    CTarvoSafetyBasicInfo& summary = model.GetSafetyBasicInfo(direction);
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    summary.m_nResultCount = model.GetSafetyResultCount(direction);
    summary.m_nFailedReaction = summary.m_nFailedSliding = summary.m_nFailedEccentricity = 0;
    summary.m_nFailedBearing = 0;
    // -1 marks a check that is not made, as distinct from 0, a check without failures.
    summary.m_nFailedStepSurface = direct.m_bStepSurfaceCheck != 0 ? 0 : -1;
    summary.m_nBaseShape = direct.m_nBaseShape;
    SetSummaryWidths(summary, model.GetFootingShapeRecord(), options.m_nStepCount != 0,
                     IsStepDirection(model, direction));
}

int GetHorizontalFace(const CTarvoPCalc& model, int face, double* start, double* width) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    // The leading :: selects the shared function; without it the name would resolve to this
    // wrapper. A face of -1 asks for the number of faces, as CalcHorizontalFaceForce does.
    return ::GetHorizontalFace(model.GetFootingShapeRecord(), options.m_nStepCount != 0, face, start, width);
}

double CalcHorizontalFaceForce(const CTarvoPCalc& model, const DirectCheckRecord& check, double b0, double across) {
    double force = 0.0;
    const int count = GetHorizontalFace(model, -1);
    for (int face = 0; face < count; ++face) {
        double start = 0.0, width = 0.0;
        GetHorizontalFace(model, face, &start, &width);
        force += GroundReactionOnFace(check.m_dX, check.m_dQ1, check.m_dQ2, b0, across, start, width);
    }
    // Rounded once, after the sum, so that rounding errors of the single faces do not add up.
    return RoundForce(force);
}

int CalcCrossStepGroundReaction(const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                DirectCheckRecord& check, double v, double m, StepCorrectionRecord* record) {
    // The pier takes the dead load's edge pressures along the step unrounded.
    const CrossStepRules rules{false, [](const std::string& text) { ShowCalcMessage(text); }};
    // Only the rules are added here; the shared routine does the work and reports through
    // ShowCalcMessage.
    return ::CalcCrossStepGroundReaction(summary, caseRecord, check, v, m, rules, record);
}

namespace {

// Bundles what the shared sliding check needs from the pier: the step's sign and direction, the
// force on the horizontal faces and the cross-step rules.
DirectSlidingRules PierSlidingRules(const CTarvoPCalc& model, int direction) {
    DirectSlidingRules rules;
    rules.stepSign = model.GetStepSign(direction);
    rules.stepDirection = IsStepDirection(model, direction);
    // Captures the model by reference, so the rules must not outlive it. The callers here build
    // them for a single call.
    rules.horizontalFaceForce = [&model](const DirectCheckRecord& check, double b, double l) {
        return CalcHorizontalFaceForce(model, check, b, l);
    };
    // The pier takes the dead load's edge pressures along the step unrounded.
    rules.crossStep = CrossStepRules{false, [](const std::string& text) { ShowCalcMessage(text); }};
    return rules;
}

}  // namespace

double CalcGroundReactionAndSliding(CTarvoPCalc& model, int direction, const CTarvoSafetyDirectInfo& direct,
                                    const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                    DirectCheckRecord& check, double v, double m) {
    return CalcDirectReactionAndSliding(direct, summary, caseRecord, check, v, m, PierSlidingRules(model, direction));
}

void CheckDirectFoundationCase(CTarvoPCalc& model, int direction, const CTarvoSafetyDirectInfo& direct,
                               const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result) {
    CheckDirectCaseReactionAndSliding(direct, summary, result.m_caseRecord, result.m_checkRecord,
                                      PierSlidingRules(model, direction));
}

double GetSlopeSideSign(const CTarvoPCalc& model, int direction) {
    // In the step direction the step alone decides the side, and m_nSlopePosition is ignored.
    if (IsStepDirection(model, direction)) return model.GetStepSign(direction);
    return model.GetSafetyDirectInfo().m_nSlopePosition == 2 ? -1.0 : 1.0;
}

int IsSlopeBearingDirection(const CTarvoPCalc& model, int direction) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    // The step direction counts as on a slope even with m_nSlopePosition 0; the other direction
    // needs a position other than 0.
    const bool onSlope = IsStepDirection(model, direction) || direct.m_nSlopePosition != 0;
    // All three conditions must hold: with a method set and m_dBeta 0.2, the step direction gives
    // 1, but with m_dBeta 0 it gives 0.
    return (direct.m_nSlopeCapacityMethod != 0 && onSlope &&
            direct.m_slopes[direction != 0 ? 1 : 0].m_dBeta > 0.00001)
               ? 1
               : 0;
}

void ShowStabilityCaseFailure(const CTarvoPCalc& model, int direction, int caseIndex, const std::string& reason) {
    std::string message = std::string(GetDirectionName(direction, 0)) + " ｹｰｽ ";
    const CTarvoCalcCaseBase* loadCase = model.GetCalcCase(direction, caseIndex);
    // Falls back to a number counted from 1 when there is no load case: index 2 shows as 3.
    message += loadCase != nullptr ? loadCase->m_strName : std::to_string(caseIndex + 1);
    ShowCalcMessage(message + "\n" + reason);
}

int CheckDirectFoundation(CTarvoPCalc& model, BearingCapacityCalculator* bearing) {
    // Cleared first, so every early return below leaves both results marked as not done.
    model.ClearCalcDone(CalcBit::Stability | CalcBit::GroundReaction);
    CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    // Done once before the loops, since all cases share this input.
    direct.PrepareForCheck(model.GetUnitWeight());
    bool allReactions = true;
    std::string unprintable;  // the first case judged beside an allowance printed as asterisks
    for (int d = 0; d < 2; ++d) {
        InitSafetyBasicInfo(model, d);
        CTarvoSafetyBasicInfo& summary = model.GetSafetyBasicInfo(d);
        // Has to follow InitSafetyBasicInfo, which sets this count to 0.
        if (direct.m_bBearingCapacityCheck == 0 || bearing == nullptr) summary.m_nFailedBearing = -1;
        const int count = model.GetSafetyResultCount(d);
        for (int j = 0; j < count; ++j) {
            // The cast gives null both for a missing result and for one of another type; either
            // stops the whole check.
            auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(d, j));
            if (result == nullptr) {
                ShowStabilityCaseFailure(model, d, j, kMissingStabilityResult);
                return 0;
            }
            // Looked up by the case index stored in the result, which need not equal j.
            const CTarvoCalcCaseBase* loadCase = model.GetCalcCase(d, result->GetCaseIndex());
            if (loadCase == nullptr) {
                ShowStabilityCaseFailure(model, d, result->GetCaseIndex(), kMissingLoadCase);
                return 0;
            }
            const CTarvoSafetyDirectAllow& allow =
                loadCase->m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow;
            DirectCheckRecord& check = result->m_checkRecord;

            // Comes first because the verdicts and the rock face check read the reaction written
            // here.
            CheckDirectFoundationCase(model, d, direct, summary, *result);
            // No contact, or a dead load that cannot be corrected across the step: the case cannot
            // pass its ground reaction.
            if (!stability_verdicts::JudgeDirectCase(allow, summary, check)) allReactions = false;

            if (direct.m_bBearingCapacityCheck != 0 && bearing != nullptr) {
                // A vertical load of 0.00001 or less, uplift included, skips the bearing
                // calculation and is recorded as nothing to carry.
                if (CarriesVerticalLoad(result->m_caseRecord.m_dV)) {
                    // A 0 from the calculator ends the whole run, not just this case, and no
                    // message is added here.
                    if (bearing->Calculate(model, d, j, summary, *result) == 0) return 0;
                    stability_verdicts::JudgeBearingCapacity(allow, result->m_caseRecord.m_dV, summary, check);
                } else {
                    stability_verdicts::NothingToCarry(check);
                }
            }

            // Done for every case, even when the faces are not checked, so that no faces of an
            // earlier run remain in the record.
            stability_verdicts::ResetStepFaces(check);
            if (IsStepDirection(model, d) && direct.m_bStepSurfaceCheck != 0) {
                // Adds one failure per case, even if both step faces fail. The count starts from 0
                // here, because the same flag decided between 0 and -1 in InitSafetyBasicInfo.
                if (CheckCutRockFaces(model, direct, summary, allow.m_dFc, d, *result) == 0)
                    ++summary.m_nFailedStepSurface;
            }
            // Tests the result after all calculations have written to it, so a NaN or infinity
            // from any of them stops the run before it is marked done.
            if (!platform::HoldsOnlyFiniteNumbers(*result)) {
                ShowCalcMessage(stability_results::CaseResultNotNumberText(GetDirectionName(d, 0), result->GetCaseIndex() + 1,
                                                                         loadCase->m_strName));
                return 0;
            }
            // An allowance that would print as asterisks (ea = B / 1e-300): the case is not judged.
            const bool bearingChecked = direct.m_bBearingCapacityCheck != 0 && bearing != nullptr &&
                                        CarriesVerticalLoad(result->m_caseRecord.m_dV);
            // Only the first such case is kept, and the loop goes on, because a later result that
            // is not finite has to be reported instead.
            if (unprintable.empty() && !stability_verdicts::VerdictsShown(allow, check, bearingChecked))
                unprintable = stability_verdicts::UnprintableVerdictText(d, result->GetCaseIndex());
        }
    }
    // Told once the cases are through, after any result that is not a number has been named.
    if (!unprintable.empty()) {
        ShowCalcMessage(unprintable);
        return 0;
    }
    // Marks the run as complete, not as passed: failed sliding or bearing verdicts still reach
    // this line and return 1. The ground reaction bit is stricter and needs JudgeDirectCase to
    // have accepted every case.
    model.SetCalcDone(CalcBit::Stability, 1);
    if (allReactions) model.SetCalcDone(CalcBit::GroundReaction, 1);
    return 1;
}

}  // namespace pier::calc
