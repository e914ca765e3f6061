#include "pier/report/sections/input/conditions/row_runs.h"

namespace pier {

RowRun FitRowRun(int first, int last, int count, int room, bool pageEmpty, RowRunRule rule,
                 const std::function<int(int first, int last)>& height) {
    for (int d = last;;) {
        const int h = height(first, d);
        if (h < 0) return {RowRun::Error, d, h};
        const int rows = d - first + 1;
        const bool fits = h <= room;
        const bool shortRest = rule.noShortRest && d + 1 < count && count - d - 1 <= 2;
        if (fits && !shortRest) return {RowRun::Placed, d, h};
        // Shorten the run by a row while it keeps the rows the rule asks for.
        if (rows <= rule.shortest) {
            if (pageEmpty) return {RowRun::Placed, d, h};
            return {RowRun::PageFull, first - 1, 0};
        }
        --d;
    }
}

int WalkListRuns(int count, int& start, int& end, int& y, bool continueRuns, bool firstOnPage, RowRunRule rule,
                 const std::function<int(int y)>& roomBelow,
                 const std::function<int(int first, int last, bool firstOnPage)>& height) {
    // An end before the start is left from an earlier run: the list's end.
    int last = end < start ? count - 1 : end;
    do {
        const bool first = firstOnPage;
        const RowRun run = FitRowRun(start, last, count, roomBelow(y), first, rule,
                                     [&](int a, int b) { return height(a, b, first); });
        if (run.kind == RowRun::Error) return -1;
        if (run.kind == RowRun::PageFull) return 1;
        y += run.height;
        end = run.last;
        if (!continueRuns) return 0;
        start = run.last + 1;
        if (run.last < last) return 1;  // a shortened run: the rest begins the next page
        last = count - 1;
        firstOnPage = false;
    } while (start < count);
    return 0;
}

}  // namespace pier
