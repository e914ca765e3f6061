/*
 * Answers the questions the stability write-ups share, using only what a StabilitySource looks up.
 * Titles and print decisions read stored results, while face reactions and the step correction are
 * computed again for display. Nothing is written back: the correction works on a copy of the check
 * record.
 */
#include "common/report/stability/stability_source.h"

#include "common/calc/bearing/ground_reaction.h"
#include "common/calc/stability/direct_reaction.h"
#include "common/model/forces/force_names.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/calc_rounding.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_results.h"

#include <algorithm>
#include <cmath>

namespace report::stability {

std::string FormatCaseTitle(const StabilitySource& source, int direction, int caseIndex) {
    const CTarvoSafetyFoundResult* result = source.FindDirectResult(direction, caseIndex);
    if (result == nullptr) return {};
    const CTarvoCalcCaseBase* loadCase = source.FindCalcCase(direction, result->GetCaseIndex());
    // Without a load case the name stays empty, but the bracketed marks still follow because they
    // come from the result.
    std::string title = (loadCase != nullptr ? loadCase->m_strName : std::string()) + "  ";
    if (result->GetInertiaDirection() != 0)
        title += "[慣性力:" + GetInertiaDirectionMark(result->GetInertiaDirection(), true) + "]";
    title += std::string("[浮力") + GetConsiderName(result->GetBuoyancy(), 0) + "]";
    return title;
}

bool HasStepFaceCheck(const StabilitySource& source, int direction) {
    // Any nonzero direction counts as 1, so it can be compared with the step direction.
    if (source.DirectInfo().m_bStepSurfaceCheck == 0 || (direction != 0 ? 1 : 0) != source.StepDirection()) return false;
    const CTarvoSafetyFoundResult* first = source.FindDirectResult(direction, 0);
    return first != nullptr && first->GetStepFaceCount() > 0;
}

bool AnyResultPrinted(const StabilitySource& source, int direction) {
    const int count = source.DirectResultCount(direction);
    for (int i = 0; i < count; ++i)
        if (source.PrintState(direction, i) != 0) return true;
    return false;
}

int SkipsStepCorrection(const StabilitySource& source, int direction, const CTarvoSafetyFoundResult& result) {
    if ((direction != 0 ? 1 : 0) != source.StepDirection()) return 1;
    // A zero moment gives a product of 0, which is not below zero, so the step still counts.
    return result.m_caseRecord.m_dM * source.StepSign(direction) < 0.0 ? 1 : 0;
}

int ComputeStepCorrection(const StabilitySource& source, int direction, const CTarvoSafetyFoundResult& result,
                          StepCorrectionRecord& record) {
    // Clearing the record first means that an early return of 0 leaves no values of a previous
    // case in it.
    record = StepCorrectionRecord{};
    if (result.m_checkRecord.m_bReactionComputed == 0) return 0;
    // A copy of the check record takes what the correction writes; printing shows no message (the
    // stability run has already refused data the correction cannot take).
    DirectCheckRecord scratch = result.m_checkRecord;
    const SafetyCaseRecord& c = result.m_caseRecord;
    const CrossStepRules rules{source.RoundsPressuresAlongStep(), [](const std::string&) {}};
    return CalcCrossStepGroundReaction(source.BasicInfo(direction), c, scratch, c.m_dV, c.m_dM, rules, &record);
}

FaceReaction ComputeFaceReaction(double x, double qMax, double qMin, double b, double distance, double width) {
    FaceReaction face;
    if (distance >= x) return face;
    // The face is cut where the reaction ends: a face from 3 to 5 under X = 4 keeps l = 1. With q1
    // = 50 and q2 = 0, v is then 25. The intensities are rounded before v is formed, so a table
    // row can be checked from its printed figures.
    face.l = std::min(width, x - distance);
    face.q1 = calc_rounding::RoundForce(GroundPressureAt(x, qMax, qMin, b, distance));
    face.q2 = calc_rounding::RoundForce(GroundPressureAt(x, qMax, qMin, b, distance + face.l));
    face.v = calc_rounding::RoundForce(face.l * (face.q1 + face.q2) / 2.0);
    return face;
}

bool IsWithoutVertical(double vertical) { return std::fabs(vertical) < 1e-9; }

double Eccentricity(double moment, double vertical) {
    // The same test lets a caller print "-" exactly where this returns 0 for want of a vertical
    // force.
    return IsWithoutVertical(vertical) ? 0.0 : std::fabs(moment) / vertical;
}

}  // namespace report::stability
