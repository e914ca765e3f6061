// Which V and M the sliding and overturning checks take under the live-load rule.

#include "common/calc/stability/sliding_sums.h"
#include "common/model/stability/safety_check_records.h"

#include <gtest/gtest.h>

namespace {

TEST(SlidingSums, LiveLoadAlwaysOnTakesTheCaseTotalsWithoutSummingTheSlidingGroup) {
    SafetyCaseRecord record;
    record.m_dV = 1200.0;
    record.m_dM = 350.0;
    // Counts the callback's runs. Under this rule the sums must come from the record alone, so the
    // group is never summed; the callback's differing 900 and 210 would also show up in the
    // results.
    int summed = 0;
    stability_elements::FillSlidingSums(stability_elements::kLiveLoadAlwaysOn, record, [&] {
        ++summed;
        return stability_elements::SlidingSums{900.0, 210.0};
    });
    EXPECT_EQ(summed, 0);
    EXPECT_DOUBLE_EQ(record.m_dSlidingV, 1200.0);
    EXPECT_DOUBLE_EQ(record.m_dSlidingM, 350.0);
}

TEST(SlidingSums, OtherwiseTheSlidingGroupsOwnSumsInTheirPlaces) {
    // Both other rules must call the callback and store its result. Its V and M differ from each
    // other and from the case totals, so swapped or unreplaced values fail.
    for (int rule : {0, 2}) {
        SCOPED_TRACE(rule);
        SafetyCaseRecord record;
        record.m_dV = 1200.0;
        record.m_dM = 350.0;
        stability_elements::FillSlidingSums(rule, record, [] { return stability_elements::SlidingSums{900.0, 210.0}; });
        EXPECT_DOUBLE_EQ(record.m_dSlidingV, 900.0) << "V of the sliding group";
        EXPECT_DOUBLE_EQ(record.m_dSlidingM, 210.0) << "M of the sliding group, not its V";
    }
}

}  // namespace
