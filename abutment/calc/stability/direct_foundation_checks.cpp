/*
 * Judges a direct foundation case by case and keeps the figures in each case's result and the
 * failure counts in one summary per direction. CheckDirectFoundation drives it: settings are
 * prepared and stored, then each case goes through ground reaction and sliding, their verdicts,
 * bearing capacity and the stepped rock face, in that order, since later steps read the check
 * record filled by earlier ones. The formulas are shared code; the small functions here feed them
 * the abutment's step direction, step sign and horizontal faces. The done flags are cleared at the
 * start and set again only after a run through to the end.
 */
#include "abutment/calc/stability/direct_foundation_checks.h"

#include "abutment/calc/bearing/bearing_capacity.h"
#include "abutment/calc/bearing/stepped_rock_face.h"
#include "abutment/calc/earth/case_queries.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/model/tolerances.h"
#include "common/calc/bearing/bearing_factors.h"
#include "common/calc/bearing/bearing_formulas.h"
#include "common/calc/stability/case_result_numbers.h"
#include "common/calc/stability/direct_sliding.h"
#include "common/calc/stability/direct_verdicts.h"
#include "common/model/stability/safety_allow_records.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/calc_rounding.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_results.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>

namespace abutment::calc {

namespace direct_checks_detail {

// Any direction other than 0 counts as 1, the same reading as in SlopeOf, so flags and indices
// agree.
bool IsStepDirectionOf(const CTarvoACalc& model, int direction) {
    return (direction != 0 ? 1 : 0) == model.GetStepDirection();
}

const CTarvoSafetySlopeBase& SlopeOf(const CTarvoSafetyDirectInfo& settings, int direction) {
    return settings.m_slopes[direction != 0 ? 1 : 0];
}

// Also handed to the shared formulas as their way of reporting, so its signature must fit
// CrossStepRules.
void ShowDirectCheckMessage(const std::string& text) {
    platform::Messages().Show(text, GetProgramTitle(), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

// Nc, Nq, Nγ on level ground and Nc, Nγ on the slope of the case, read off the graphs at
// tanθ = |H/V|; false when Nq is negative or not a number.
bool ReadBearingFactors(const CBCFactor& graphs, const CTarvoSafetyDirectInfo& settings, bool onSlope,
                        CTarvoSafetyFoundResult& result) {
    DirectCheckRecord& check = result.m_checkRecord;
    const SafetyCaseRecord& rec = result.m_caseRecord;
    const double phi = settings.m_dPhi;
    // Only the size of H matters: H = −300 and V = 1000 give 0.3. V must not be 0;
    // CheckDirectFoundation calls this only for a V above the fine load tolerance.
    const double tanTheta = std::fabs(rec.m_dH / rec.m_dV);
    // The level ground factors come from the general graphs off a slope or when the slope graph
    // setting is 1. Otherwise Nγ is read from the slope chart at angle 0, so that both Nγ values
    // come from the same chart, and Nq is not used.
    if (!onSlope || settings.m_nSlopeFactorGraph == 1) {
        check.m_dNc = graphs.ReadNcGraph(0.0, phi, tanTheta);
        check.m_dNgamma = graphs.GetNgamma(phi, tanTheta);
        check.m_dNq = CalcNq(phi, settings.m_dC, check.m_dQ, tanTheta);
        // Written as a negated comparison because NaN fails every comparison: a plain test for < 0
        // would let it through.
        if (!(check.m_dNq >= 0.0)) return false;
    } else {
        check.m_dNq = 0.0;
        check.m_dNc = graphs.ReadNcGraph(0.0, phi, tanTheta);
        check.m_dNgamma = GetSlopeNgamma(0.0, phi, tanTheta);
    }
    if (onSlope) {
        check.m_dNcSlope = graphs.ReadNcGraph(rec.m_dSlopeAngle, phi, tanTheta);
        check.m_dNgammaSlope = GetSlopeNgamma(rec.m_dSlopeAngle, phi, tanTheta);
    } else {
        // Zeroed so that a case off the slope keeps no slope factors from an earlier run.
        check.m_dNcSlope = check.m_dNgammaSlope = 0.0;
    }
    return true;
}

}  // namespace direct_checks_detail

using namespace direct_checks_detail;
using calc_rounding::RoundForce;
using calc_rounding::RoundLength;

void CopyGroundUnitWeights(const CTarvoACalc& model, CTarvoSafetyDirectInfo& settings) {
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    model.GetUnitWeights(weights);
    settings.m_dSurchargeWeight = weights[CTarvoACalc::kWeightSurchargeSoil];
    // The submerged weight stands one place after its ordinary one in the array, for both soils.
    settings.m_dSurchargeWeightSubmerged = weights[CTarvoACalc::kWeightSurchargeSoil + 1];
    settings.m_dBearingWeight = weights[CTarvoACalc::kWeightBearingGround];
    settings.m_dBearingWeightSubmerged = weights[CTarvoACalc::kWeightBearingGround + 1];
}

// Changes the settings in place and must run before the cases, which read the limited angle, the
// unit weights and the cohesion ratio.
void PrepareDirectSettings(const CTarvoACalc& model, CTarvoSafetyDirectInfo& settings) {
    if (settings.m_dPhi > 45.0) settings.m_dPhi = 45.0;
    CopyGroundUnitWeights(model, settings);
    // A reference cohesion of 0 (damaged data) leaves the ratio at its lower limit.
    const double ratio = settings.m_dCo > 0.0 ? RoundLength(settings.m_dC / settings.m_dCo) : 1.0;
    // Cohesions of 45 over 10 give 4.5, 5 over 10 is raised to 1, and 150 over 10 is cut to 10.
    const double limited = std::clamp(ratio, 1.0, 10.0);
    // The H14 formula takes the limited ratio even when the size effect is fixed; the other
    // methods then use 1, which leaves the size effect out.
    if (UsesH14BearingFormula(settings.m_nSlopeCapacityMethod) != 0)
        settings.m_dCohesionRatio = limited;
    else
        settings.m_dCohesionRatio = settings.m_nSizeEffectFixed != 0 ? 1.0 : limited;
}

// Starts the counts afresh, so that running the check again does not add to the failures of the
// run before.
void InitSafetySummary(const CTarvoACalc& model, const CTarvoSafetyDirectInfo& settings, int direction,
                       CTarvoSafetyBasicInfo& summary) {
    summary.m_nResultCount = model.GetSafetyResultCount(direction);
    summary.m_nFailedReaction = summary.m_nFailedSliding = summary.m_nFailedEccentricity = 0;
    summary.m_nFailedBearing = 0;
    // −1 marks a check that was not asked for, as against 0 failures. The count is raised only
    // when the check is on, so the mark survives the run.
    summary.m_nFailedStepSurface = settings.m_bStepSurfaceCheck != 0 ? 0 : -1;
    summary.m_nBaseShape = settings.m_nBaseShape;
    SetSummaryWidths(summary, model.GetFootingShapeRecord(), model.GetStepCountOption() != 0,
                     IsStepDirectionOf(model, direction));
}

void ResetSafetySummaries(CTarvoACalc& model) {
    for (int d = 0; d < 2; ++d) {
        CTarvoSafetyBasicInfo summary;
        // Works on a copy, which must be written back for the reset to reach the model.
        model.GetSafetyBasicInfo(summary, d);
        summary.ResetCounts();
        model.SetSafetyBasicInfo(summary, d);
    }
}

// Needs a slope method, a slope on the side looked at and an angle above the tolerance. The step
// direction counts as a slope side by itself; the other direction only with a slope position set.
// It reads the model's stored settings, not a caller's copy.
int UsesSlopeBearing(const CTarvoACalc& model, int direction) {
    const CTarvoSafetyDirectInfo& settings = model.GetSafetyDirectRecord();
    const bool slopeSide = IsStepDirectionOf(model, direction) || settings.m_nSlopePosition != 0;
    return settings.m_nSlopeCapacityMethod != 0 && slopeSide && SlopeOf(settings, direction).m_dBeta > tolerance::kFineAngle ? 1 : 0;
}

// An index of −1 with null pointers asks for the number of faces only; indices from 0 fill start
// and width.
int GetBaseFaceSegment(const CTarvoACalc& model, int index, double* start, double* width) {
    return GetHorizontalFace(model.GetFootingShapeRecord(), model.GetStepCountOption() != 0, index, start, width);
}

double IntegrateReactionSegment(double x, double q1, double q2, double b0, double start, double width) {
    // The width across is 1.0, so the result is a force per metre that the caller multiplies by
    // the real width.
    return GroundReactionOnFace(x, q1, q2, b0, 1.0, start, width);
}

double SumReactionOnHorizontalFaces(const CTarvoACalc& model, double x, double q1, double q2, double b0) {
    double sum = 0.0;
    const int count = GetBaseFaceSegment(model, -1, nullptr, nullptr);
    for (int face = 0; face < count; ++face) {
        double start = 0.0, width = 0.0;
        GetBaseFaceSegment(model, face, &start, &width);
        sum += IntegrateReactionSegment(x, q1, q2, b0, start, width);
    }
    // Rounded once, after the sum, so that the rounding of single faces does not add up.
    return RoundForce(sum);
}

int CalcBiaxialGroundReaction(const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                              DirectCheckRecord& check, double v, double m, StepCorrectionRecord* record) {
    // The same rules as AbutmentSlidingRules gives the sliding check; they must stay alike, or the
    // two would find different reactions for one case.
    const CrossStepRules rules{true, ShowDirectCheckMessage};
    return CalcCrossStepGroundReaction(summary, caseRecord, check, v, m, rules, record);
}

namespace {

DirectSlidingRules AbutmentSlidingRules(const CTarvoACalc& model, int direction) {
    // The callback below holds the model by reference, so the rules may not outlive it; both
    // callers use them within a single call.
    DirectSlidingRules rules;
    rules.stepSign = model.GetStepSign(direction);
    rules.stepDirection = IsStepDirectionOf(model, direction);
    // The faces' force per unit width, times the width across.
    rules.horizontalFaceForce = [&model](const DirectCheckRecord& check, double b, double l) {
        return l * SumReactionOnHorizontalFaces(model, check.m_dX, check.m_dQ1, check.m_dQ2, b);
    };
    // The abutment rounds the dead load's edge pressures along the step.
    rules.crossStep = CrossStepRules{true, ShowDirectCheckMessage};
    return rules;
}

}  // namespace

double CalcGroundReactionAndSliding(const CTarvoACalc& model, int direction, const CTarvoSafetyDirectInfo& settings,
                                    const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                    DirectCheckRecord& check, double v, double m) {
    return CalcDirectReactionAndSliding(settings, summary, caseRecord, check, v, m,
                                        AbutmentSlidingRules(model, direction));
}

void CheckFoundationCase(const CTarvoACalc& model, int direction, const CTarvoSafetyDirectInfo& settings,
                         const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result) {
    // Fills m_checkRecord from the case's loads; the verdicts and the bearing capacity read that
    // record next.
    CheckDirectCaseReactionAndSliding(settings, summary, result.m_caseRecord, result.m_checkRecord,
                                      AbutmentSlidingRules(model, direction));
}

void ShowCaseFailure(const CTarvoACalc& model, int direction, int caseIndex, const std::string& text) {
    std::string message = GetDirectionName(direction, 0);
    // A case that cannot be found is left out of the text, and the message then names the
    // direction alone.
    if (const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(direction, caseIndex))
        message += " ｹｰｽ " + loadCase->m_strName;
    if (!text.empty()) message += "\n" + text;
    ShowDirectCheckMessage(message);
}

int CheckDirectFoundation(CTarvoACalc& model) {
    // Cleared before anything can fail, so that each early return of 0 leaves both results marked
    // as not done.
    model.ClearCalcDone(CTarvoACalc::kStability | CTarvoACalc::kGroundReaction);
    CTarvoSafetyDirectInfo settings = model.GetSafetyDirectRecord();
    PrepareDirectSettings(model, settings);
    // Stored before the loop because functions such as UsesSlopeBearing read the settings from the
    // model, while the loop uses the local copy. The two must hold the same values.
    model.SetSafetyDirectInfo(settings);
    const CBCFactor graphs(settings.m_nFactorGraph);
    bool allReactions = true;
    stability_verdicts::UnprintableCase unprintable;  // the first case judged beside an allowance printed as asterisks
    for (int d = 0; d < 2; ++d) {
        const double margin = SlopeOf(settings, d).m_dB;
        CTarvoSafetyBasicInfo summary;
        model.GetSafetyBasicInfo(summary, d);
        InitSafetySummary(model, settings, d, summary);
        // The summary as far as the run got, whatever ends it.
        struct KeepSummary {
            CTarvoACalc& model;
            const CTarvoSafetyBasicInfo& summary;
            int direction;
            // Runs at the end of each direction and on each early return, so the counts reached so
            // far are stored. summary is declared before keep and therefore still exists when this
            // reads it.
            ~KeepSummary() { model.SetSafetyBasicInfo(summary, direction); }
        } keep{model, summary, d};
        const int count = model.GetSafetyResultCount(d);
        for (int j = 0; j < count; ++j) {
            auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(d, j));
            // A missing result, or one of another kind, ends the run without a message; so does a
            // result whose load case is gone.
            if (result == nullptr) return 0;
            const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(d, result->GetCaseIndex());
            if (loadCase == nullptr) return 0;
            const CTarvoSafetyDirectAllow& allow =
                loadCase->m_nStabilitySituation != 0 ? settings.m_seismicAllow : settings.m_ordinaryAllow;
            const bool onSlope = SlopeAppliesToResult(model, d, *result);
            DirectCheckRecord& check = result->m_checkRecord;
            const double v = result->m_caseRecord.m_dV;

            // Has to come before the verdicts, which judge what it writes to check.
            CheckFoundationCase(model, d, settings, summary, *result);

            // No contact or no correctable dead load: the case cannot pass its ground reaction.
            if (!stability_verdicts::JudgeDirectCase(allow, summary, check)) allReactions = false;

            if (settings.m_bBearingCapacityCheck != 0) {
                // Without a vertical load there is no inclination H/V and no bearing to compare,
                // so the case is recorded as having nothing to carry.
                if (v > tolerance::kFineLoad) {
                    const double q = CalcOverburdenPressure(d, settings, *result);
                    // The graphs are read only when the factor input setting is 0. A failed
                    // reading ends the whole run, because the capacity below would be worked from
                    // a bad Nq.
                    if (settings.m_nBearingFactorInput == 0 && !ReadBearingFactors(graphs, settings, onSlope, *result)) {
                        ShowCaseFailure(model, d, result->GetCaseIndex(), "Nqの計算に失敗しました");
                        return 0;
                    }
                    CalcBearingCapacity(d, settings, summary, *result, q, margin, onSlope);
                    stability_verdicts::JudgeBearingCapacity(allow, v, summary, check);
                } else {
                    stability_verdicts::NothingToCarry(check);
                }
            }

            // Done for each case, also where the rock face is not checked, so that no faces of an
            // earlier run remain in the record.
            stability_verdicts::ResetStepFaces(check);
            if (IsStepDirectionOf(model, d) && settings.m_bStepSurfaceCheck != 0) {
                if (CheckSteppedRockFace(model, settings, summary, allow, d, *result) == 0)
                    ++summary.m_nFailedStepSurface;
            }
            // Placed after the last calculation of the case so that it covers the figures of each
            // step. One infinite or NaN value ends the run, and the done flags stay cleared.
            if (!platform::HoldsOnlyFiniteNumbers(*result)) {
                ShowCaseFailure(model, d, result->GetCaseIndex(), stability_results::kCaseResultNotNumber);
                return 0;
            }
            // An allowance that would print as asterisks (ea = B / 1e-300): the case is not judged.
            unprintable.Note(allow, check, settings.m_bBearingCapacityCheck != 0 && v > tolerance::kFineLoad, d,
                             result->GetCaseIndex());
        }
    }
    // Told once the cases are through, after any result that is not a number has been named.
    if (unprintable.Refuse(ShowDirectCheckMessage)) return 0;
    // Means that the cases were worked through, not that they passed: failures stand in the
    // summaries. With no cases in either direction both flags are set.
    model.SetCalcDone(CTarvoACalc::kStability, 1);
    // Held back when even one case in either direction failed its reaction verdict, though the
    // loop went on to the cases after it.
    if (allReactions) model.SetCalcDone(CTarvoACalc::kGroundReaction, 1);
    return 1;
}

}  // namespace abutment::calc
