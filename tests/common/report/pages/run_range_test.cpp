// How a load section's rows are placed on a page: the longest run from the first row that fits the
// room, the first row alone onto the next page when not even it fits, nothing past the list's end,
// and an error (no rows) when a row cannot be measured.

#include "common/report/pages/run_search.h"

#include <gtest/gtest.h>

#include <vector>

namespace run_range_test {
namespace {

TEST(FitRowRange, PlacesTheLongestRunThatFitsOrSendsTheFirstRowOn) {
    // Rows of 10 units under a heading of 5 (the heading goes with every run).
    const std::vector<int> rows{10, 10, 10, 10, 30, 10};
    const auto height = [&rows](int first) {
        return [&rows, first](int last) {
            int h = 5;
            for (int r = first; r <= last; ++r) h += rows[static_cast<std::size_t>(r)];
            return h;
        };
    };
    const struct {
        const char* what;
        int first, room;
        int placed, last, newPage;
    } cases[] = {
        {"all six rows fit", 0, 85, 1, 5, 0},
        {"one unit short of the sixth row", 0, 84, 1, 4, 0},
        {"exactly three rows and the heading", 0, 35, 1, 2, 0},
        {"from the third row, the tall fifth row does not fit", 2, 40, 1, 3, 0},
        {"not even the first row: it goes on the next page", 4, 34, 1, 4, 1},
        {"the first row past the list's end", 6, 1000, 0, -7, 0},
    };
    for (const auto& c : cases) {
        int last = -7, newPage = -7, error = -7;
        EXPECT_EQ(report::FitRowRange(c.first, static_cast<int>(rows.size()), c.room, height(c.first), last, newPage,
                                      error),
                  c.placed)
            << c.what;
        EXPECT_EQ(last, c.last) << c.what;
        EXPECT_EQ(newPage, c.newPage) << c.what;
        EXPECT_EQ(error, 0) << c.what;
    }
}

TEST(FitRowRange, ARowThatCannotBeMeasuredPlacesNothing) {
    int last = -7, newPage = -7, error = -7;
    EXPECT_EQ(report::FitRowRange(0, 3, 100, [](int d) { return d == 0 ? 10 : -1; }, last, newPage, error), 0);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(newPage, 0);
    EXPECT_EQ(last, -7) << "a failed search leaves the run as it was";
}

}  // namespace
}  // namespace run_range_test
