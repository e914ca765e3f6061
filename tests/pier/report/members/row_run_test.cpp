// The shared rule that splits a list of rows over pages, on lists of rows 10 units high under a
// 5-unit heading (a run of n rows measures 5 + 10 n): the rooms below are laid by hand.

#include "pier/report/report_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// The search keeps the run a scan from the list's end keeps, on rows of uneven heights (a heading
// of 5, rows 1..40 units high), every room and rule, and measures a run only a few times per page.
TEST(RowRunRule, TheSearchPlacesTheRunTheScanFromTheEndPlaced) {
    const auto scan = [](int first, int last, int count, int room, bool pageEmpty, pier::RowRunRule rule,
                         const std::function<int(int, int)>& height) -> RowRun {
        for (int d = last;; --d) {
            const int h = height(first, d);
            const int rows = d - first + 1;
            const bool shortRest = rule.noShortRest && d + 1 < count && count - d - 1 <= 2;
            if (h <= room && !shortRest) return {RowRun::Kind::Run, first, d, d + 1, h};
            if (rows <= rule.shortest) {
                if (pageEmpty) return {RowRun::Kind::Run, first, d, d + 1, h};
                return {RowRun::Kind::PageFull, first, first - 1, first};
            }
        }
    };
    unsigned seed = 12345;
    const auto random = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    for (int list = 0; list < 60; ++list) {
        const int count = 1 + random(list < 30 ? 12 : 400);
        std::vector<int> sums{5};
        for (int i = 0; i < count; ++i) sums.push_back(sums.back() + 1 + random(list % 3 == 0 ? 2 : 40));
        int measured = 0;
        const auto height = [&](int first, int last) {
            ++measured;
            return sums[static_cast<std::size_t>(last + 1)] - sums[static_cast<std::size_t>(first)] + 5;
        };
        for (int trial = 0; trial < 20; ++trial) {
            const int first = random(count);
            const int room = random(sums.back() + 20);
            const bool pageEmpty = random(2) == 1;
            for (const pier::RowRunRule rule : {pier::kAnyRun, pier::kKeepThreeRows}) {
                const RowRun expected = scan(first, count - 1, count, room, pageEmpty, rule, height);
                measured = 0;
                const RowRun run = pier::FitRowRun(first, count - 1, count, room, pageEmpty, rule, height);
                EXPECT_EQ(run.kind, expected.kind) << list << " " << trial;
                EXPECT_EQ(run.last, expected.last) << list << " " << trial;
                EXPECT_EQ(run.next, expected.next) << list << " " << trial;
                if (run.kind == RowRun::Kind::Run) { EXPECT_EQ(run.height, expected.height); }
                EXPECT_LE(measured, 40) << "measurements of one run";
            }
        }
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
