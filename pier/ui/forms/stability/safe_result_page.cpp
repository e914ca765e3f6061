/*
 * Turns the stability summary of one direction into display fields and writes them to a page.
 * SafeResultPageOf takes a snapshot from the model, and Refresh works from that alone, so a page
 * changes only after new fields are set and refreshed.
 */
#include "pier/ui/forms/stability/safe_result_page.h"

#include <string>

#include "pier/model/calc_status_bits.h"
#include "pier/model/stability/safety_basic_info.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::ui {

void SafeResultPage::Refresh(FormDisplay& page) const {
    const bool valid = resultsValid != 0;
    // Gives an empty string for results that are not valid, so a count of 0 always means a
    // calculated zero.
    const auto count = [valid](std::int32_t n) { return valid ? std::to_string(n) : std::string(); };
    page.SetText(kCaseCount, count(caseCount));
    for (std::size_t i = 0; i < kOutCounts.size(); ++i) page.SetText(kOutCounts[i], count(outCounts[i]));
    const bool bearing = bearingShown != 0, stepFace = stepFaceShown != 0;
    // Has to follow the loop, which writes all five counts and would otherwise put a number back
    // into a line that is switched off.
    if (!bearing) page.SetText(kOutCounts[3], "");
    if (!stepFace) page.SetText(kOutCounts[4], "");
    page.Enable(kOutCounts[3], bearing);
    page.Enable(kBearingLabel, bearing);
    page.Enable(kOutCounts[4], stepFace);
    page.Enable(kStepFaceLabel, stepFace);
}

SafeResultPage SafeResultPageOf(const CTarvoPCalc& model, int direction) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    const CTarvoSafetyBasicInfo& summary = model.GetSafetyBasicInfo(direction);
    SafeResultPage page;
    page.resultsValid = model.IsCalcDone(CalcBit::Stability, 1) != 0 ? 1 : 0;
    page.bearingShown = direct.m_bBearingCapacityCheck != 0 ? 1 : 0;
    page.caseCount = summary.m_nResultCount;
    // The stepped faces lie along the step: the other direction's page never shows them.
    const int stepDirection = model.GetStepDirection() != 0 ? 1 : 0;
    // With the switch on and a step direction of 1, page 1 gets 1 and page 0 gets 0.
    page.stepFaceShown = direct.m_bStepSurfaceCheck != 0 && (direction != 0 ? 1 : 0) == stepDirection ? 1 : 0;
    // The order must match kOutCounts, because Refresh pairs them by index and treats 3 and 4 as
    // the switchable lines.
    page.outCounts = {summary.m_nFailedReaction, summary.m_nFailedSliding, summary.m_nFailedEccentricity,
                      summary.m_nFailedBearing, summary.m_nFailedStepSurface};
    return page;
}

}  // namespace pier::ui
