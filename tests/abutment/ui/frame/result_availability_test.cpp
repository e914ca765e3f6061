// The result tree's availability: read from the model's calculation-done bits, stored per item,
// and the print selection lost with it.

#include <gtest/gtest.h>

#include <vector>

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/frame/result_availability.h"

namespace abutment::ui {
namespace {

std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

TEST(TamsoloResultAvailability, NewDocumentHasOnlyTheInputAndConditions) {
    CTarvoACalc model;
    ResultItemStates states = NewResultItemStates();
    EXPECT_EQ(states[0].available, 1);
    EXPECT_EQ(states[1].available, 1);
    EXPECT_EQ(ResultImage(0, states[0]), kImageAvailable);
    EXPECT_EQ(ResultImage(2, states[2]), kImageFolder);
    EXPECT_EQ(ResultImage(10, states[10]), kImageUnavailable);
    // A new model has no results: nothing changes.
    EXPECT_TRUE(RefreshResultStates(ReadResultAvailability(model), states).empty());
}

// After the stability calculation of a direct foundation the 3-x and 8-x items become available;
// once it is invalidated they go back and lose their print selection.
TEST(TamsoloResultAvailability, StabilityResultsComeAndGoWithTheirPrintSelection) {
    CTarvoACalc model;
    ASSERT_EQ(model.GetFoundationType(), 0);
    ResultItemStates states = NewResultItemStates();
    model.SetCalcDone(0x200, 1);
    std::vector<int> expected = Range(10, 19);
    for (int item : Range(46, 49)) expected.push_back(item);
    EXPECT_EQ(RefreshResultStates(ReadResultAvailability(model), states), expected);
    EXPECT_EQ(ResultImage(12, states[12]), kImageAvailable);
    EXPECT_EQ(ResultImage(47, states[47]), kImageAvailable);
    EXPECT_EQ(states[8].available, 0);  // quantities not calculated

    states[12].printSelection = 1;
    states[47].printSelection = 2;
    EXPECT_TRUE(RefreshResultStates(ReadResultAvailability(model), states).empty());
    EXPECT_EQ(states[12].printSelection, 1);  // unchanged availability keeps the selection

    model.ClearCalcDone(0x200);
    EXPECT_EQ(RefreshResultStates(ReadResultAvailability(model), states), expected);
    EXPECT_EQ(states[12].printSelection, 0);
    EXPECT_EQ(states[47].printSelection, 0);
    EXPECT_EQ(ResultImage(12, states[12]), kImageUnavailable);
}

// Items 0 and 1 and the folders are never touched, whatever the availability says.
TEST(TamsoloResultAvailability, FoldersAndFirstItemsAreNotRefreshed) {
    std::array<bool, kResultItemCount> none{};
    ResultItemStates states = NewResultItemStates();
    states[0].printSelection = 1;
    EXPECT_TRUE(RefreshResultStates(none, states).empty());
    EXPECT_EQ(states[0].available, 1);
    EXPECT_EQ(states[0].printSelection, 1);
    std::array<bool, kResultItemCount> all;
    all.fill(true);
    const std::vector<int> changed = RefreshResultStates(all, states);
    EXPECT_EQ(changed.size(), 50u - 2u - 10u);
    EXPECT_EQ(states[29].available, 0);
}

}  // namespace
}  // namespace abutment::ui
