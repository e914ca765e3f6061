// The division of the right-hand column between the structure overview and the form pane.

#include "pier/ui/frame/row_ratio.h"

#include <gtest/gtest.h>

#include <limits>

namespace pier::ui {
namespace {

TEST(RowRatio, ACollapsedStructureViewStaysCollapsedWhenTheWindowGrows) {
    const double ratio = StoreRowRatio(0, 380);
    EXPECT_EQ(ratio, kCollapsedRowRatio);
    // 380 / (1e10 + 1) truncates to 0, and so does any height a screen can have.
    EXPECT_EQ(KeepRowRatio(380, ratio), 0);
    EXPECT_EQ(KeepRowRatio(2000, ratio), 0);
    EXPECT_EQ(StoreRowRatio(-3, 10), kCollapsedRowRatio);
}

TEST(RowRatio, AThirdStaysAThirdWithRowZeroTruncated) {
    // The user dragged the bar to a third of a 300-pixel column: 100 above, 200 below.
    const double ratio = StoreRowRatio(100, 200);
    EXPECT_DOUBLE_EQ(ratio, 2.0);
    // Resized to 601 pixels: 601 / 3 = 200.33, row 0 gets 200 and the form pane the other 401.
    EXPECT_EQ(KeepRowRatio(601, ratio), 200);
    EXPECT_EQ(KeepRowRatio(602, ratio), 200);
    EXPECT_EQ(KeepRowRatio(603, ratio), 201);
    EXPECT_EQ(KeepRowRatio(299, ratio), 99);
}

TEST(RowRatio, AClickWithoutDraggingStoresTheRatioOfTheUnchangedHeights) {
    // Rows of 150 and 250: the ratio is 250/150 whether or not the bar moved.
    EXPECT_DOUBLE_EQ(StoreRowRatio(150, 250), 250.0 / 150.0);
    // Given back to the same column: 400 / (250/150 + 1) comes out a hair below 150 in doubles and
    // truncates to 149, one pixel off, as it did in the program's own arithmetic.
    EXPECT_EQ(KeepRowRatio(400, StoreRowRatio(150, 250)), 149);
}

TEST(RowRatio, EqualRowsShareTheColumnAndNoColumnHasNoRow) {
    EXPECT_DOUBLE_EQ(StoreRowRatio(10, 10), 1.0);
    EXPECT_EQ(KeepRowRatio(401, 1.0), 200);
    EXPECT_EQ(KeepRowRatio(0, 1.0), 0);
}

// A ratio read back from the settings that is not a number, or infinite, gives the structure view no
// row (the quotient of a NaN was cast as it stood).
TEST(RowRatio, ARatioThatIsNoNumberGivesTheStructureViewNoRow) {
    EXPECT_EQ(KeepRowRatio(400, std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(KeepRowRatio(400, std::numeric_limits<double>::infinity()), 0);
}

}  // namespace
}  // namespace pier::ui
