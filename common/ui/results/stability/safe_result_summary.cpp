/*
 * Turns the counts of the last stability calculation into the texts of the summary page, leaving a
 * text empty where its count does not apply.
 */
#include "common/ui/results/stability/safe_result_summary.h"

#include "common/model/text/text_format.h"

namespace {

// A count that was never computed (-1) shows nothing.
std::string CountText(std::int32_t count) { return count >= 0 ? std::to_string(count) : std::string(); }

}  // namespace

SafeResultSummaryPresenter::Shown SafeResultSummaryPresenter::ShowResults() const {
    Shown shown;
    shown.bearingEnabled = inputs_.ultimateBearing != 0;
    shown.stepFaceEnabled = inputs_.stepFace != 0;
    // The enabled flags are set before this return, so they follow the checks' switches even while
    // all texts stay empty.
    if (inputs_.calculated == 0) return shown;
    shown.texts[0] = CountText(inputs_.caseCount);
    for (std::size_t i = 0; i < 3; ++i) shown.texts[i + 1] = CountText(inputs_.failed[i]);
    if (shown.bearingEnabled) shown.texts[4] = CountText(inputs_.failed[3]);
    if (shown.stepFaceEnabled) shown.texts[5] = CountText(inputs_.failed[4]);
    return shown;
}
