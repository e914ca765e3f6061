/*
 * Stores the V and M used for sliding, either copied from the case totals, which must already be
 * filled, or answered by the callback, which is not called at all when the live load is always on.
 */
#include "common/calc/stability/sliding_sums.h"

#include "common/model/stability/safety_check_records.h"

namespace stability_elements {

void FillSlidingSums(int liveLoadRule, SafetyCaseRecord& record, const std::function<SlidingSums()>& sumSlidingGroup) {
    if (liveLoadRule == kLiveLoadAlwaysOn) {
        record.m_dSlidingV = record.m_dV;
        record.m_dSlidingM = record.m_dM;
        return;
    }
    const SlidingSums sums = sumSlidingGroup();
    record.m_dSlidingV = sums.v;
    record.m_dSlidingM = sums.m;
}

}  // namespace stability_elements
