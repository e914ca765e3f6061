#pragma once
// The vertical force and moment that the sliding and overturning checks of a direct foundation
// take for one stability result, as both design programs decide them by the live-load rule.

#include <functional>

struct SafetyCaseRecord;

namespace stability_elements {

// The live-load rule "上部工活荷重の取扱" of the direct-foundation data: 1 the live load is always
// on, so the checks take the case's own totals.
inline constexpr int kLiveLoadAlwaysOn = 1;

struct SlidingSums {
    double v = 0.0;
    double m = 0.0;
};

// With the live load always on, the case's V and M (m_dV, m_dM of the record); otherwise the sums
// that sumSlidingGroup answers once it has put the sliding group's elements (the earth pressures
// of the sliding check) into the result and summed them. Into m_dSlidingV and m_dSlidingM.
void FillSlidingSums(int liveLoadRule, SafetyCaseRecord& record, const std::function<SlidingSums()>& sumSlidingGroup);

}  // namespace stability_elements
