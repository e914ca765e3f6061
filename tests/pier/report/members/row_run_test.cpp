// The shared rule that splits a list of rows over pages, on lists of rows 10 units high under a
// 5-unit heading (a run of n rows measures 5 + 10 n): the rooms below are laid by hand.

#include "pier/report/sections/input/members/row_run.h"

#include <gtest/gtest.h>

namespace row_run_test {
namespace {

using pier::RowRun;

int Height(int first, int last) { return 5 + 10 * (last - first + 1); }

struct Case {
    const char* what;
    int first, count, room;
    bool pageEmpty;
    pier::RowRunRule rule;
    RowRun::Kind kind;
    int last;  // of the run placed
};

TEST(RowRunRule, RunsKeepTheirRuleOrWaitForTheNextPage) {
    const Case cases[] = {
        {"all four fit", 0, 4, 45, false, pier::kAnyRun, RowRun::Kind::Run, 3},
        {"any run: three of four fit", 0, 4, 44, false, pier::kAnyRun, RowRun::Kind::Run, 2},
        {"three of four would leave one row behind", 0, 4, 44, false, pier::kKeepThreeRows, RowRun::Kind::PageFull, -1},
        {"three of six fit and leave three", 0, 6, 35, false, pier::kKeepThreeRows, RowRun::Kind::Run, 2},
        {"four of six would leave two: three go", 0, 6, 45, false, pier::kKeepThreeRows, RowRun::Kind::Run, 2},
        {"two rows are too short a run", 0, 6, 34, false, pier::kKeepThreeRows, RowRun::Kind::PageFull, -1},
        {"two rows that do not fit move together", 0, 2, 24, false, pier::kKeepThreeRows, RowRun::Kind::PageFull, -1},
        {"on an empty page the shortest run goes whatever its height", 0, 6, 10, true, pier::kKeepThreeRows,
         RowRun::Kind::Run, 2},
        {"on an empty page one row goes", 2, 6, 10, true, pier::kAnyRun, RowRun::Kind::Run, 2},
        {"the rest from row 3 fits", 3, 6, 35, false, pier::kKeepThreeRows, RowRun::Kind::Run, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RowRun run = pier::FitRowRun(c.first, c.count - 1, c.count, c.room, c.pageEmpty, c.rule, Height);
        EXPECT_EQ(run.kind, c.kind);
        if (c.kind != RowRun::Kind::Run) continue;
        EXPECT_EQ(run.first, c.first);
        EXPECT_EQ(run.last, c.last);
        EXPECT_EQ(run.next, c.last + 1);
        EXPECT_EQ(run.height, Height(c.first, c.last));
    }
}

TEST(RowRunRule, AListWithoutRowsIsOneRunOfItsNote) {
    const auto note = [](int, int) { return 7; };
    RowRun run = pier::FitRowRun(0, -1, 0, 7, false, pier::kAnyRun, note);
    EXPECT_EQ(run.kind, RowRun::Kind::Run);
    EXPECT_EQ(run.last, -1);
    EXPECT_EQ(run.next, 1);  // past the note: the next probe finds the list done
    EXPECT_EQ(run.height, 7);
    EXPECT_EQ(pier::FitRowRun(0, -1, 0, 6, false, pier::kAnyRun, note).kind, RowRun::Kind::PageFull);
    EXPECT_EQ(pier::FitRowRun(0, -1, 0, 6, true, pier::kAnyRun, note).kind, RowRun::Kind::Run);
}

TEST(RowRunRule, AnErrorMeasuredStopsTheList) {
    const auto broken = [](int first, int last) { return last - first >= 2 ? -1 : Height(first, last); };
    EXPECT_EQ(pier::FitRowRun(0, 3, 4, 1000, false, pier::kAnyRun, broken).kind, RowRun::Kind::Error);
    int start = 0, end = -1, y = 0;
    const auto room = [](int at) { return 1000 - at; };
    EXPECT_EQ(pier::WalkListRuns(4, start, end, y, true, false, pier::kAnyRun, room,
                                 [&](int a, int b, bool) { return broken(a, b); }),
              -1);
}

TEST(RowRunRule, TheWalkPlacesRunsUntilOneIsShortened) {
    // Room 100 from y 0: 9 rows (95) fit of 12; the break would leave three, so it holds.
    const auto room = [](int at) { return 100 - at; };
    const auto height = [](int a, int b, bool) { return Height(a, b); };
    int start = 0, end = -1, y = 0;
    EXPECT_EQ(pier::WalkListRuns(12, start, end, y, true, false, pier::kKeepThreeRows, room, height), 1);
    EXPECT_EQ(start, 9);
    EXPECT_EQ(end, 8);
    EXPECT_EQ(y, 95);
    // Of 11 rows the same break would leave two: eight go (85), leaving three.
    start = 0, end = -1, y = 0;
    EXPECT_EQ(pier::WalkListRuns(11, start, end, y, true, false, pier::kKeepThreeRows, room, height), 1);
    EXPECT_EQ(start, 8);
    EXPECT_EQ(y, 85);
    // The rest of the list on a new page: done.
    y = 0;
    EXPECT_EQ(pier::WalkListRuns(11, start, end, y, true, true, pier::kKeepThreeRows, room, height), 0);
    EXPECT_EQ(end, 10);
    EXPECT_EQ(y, Height(8, 10));
}

}  // namespace
}  // namespace row_run_test
