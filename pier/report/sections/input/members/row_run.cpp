#include "pier/report/sections/input/members/row_run.h"

#include "common/report/layout/report_page.h"

namespace pier {

RowRun FitRowRun(int first, int last, int count, int room, bool pageEmpty, RowRunRule rule,
                 const std::function<int(int first, int last)>& height) {
    // The run is measured to the list's end and shortened a row at a time from its end.
    for (int d = last;;) {
        const int h = height(first, d);
        if (h < 0) return RowRun::Error();
        const int rows = d - first + 1;
        const bool fits = h <= room;
        const bool shortRest = rule.noShortRest && d + 1 < count && count - d - 1 <= 2;
        // A list without rows is one run past its note.
        const int next = rows > 0 ? d + 1 : first + 1;
        if (fits && !shortRest) return {RowRun::Kind::Run, first, d, next, h};
        if (rows <= rule.shortest) {
            if (pageEmpty) return {RowRun::Kind::Run, first, d, next, h};
            return {RowRun::Kind::PageFull, first, first - 1, first};
        }
        --d;
    }
}

RowRun FitRowRun(const report::ReportPage& page, int y, int first, int last, bool firstOnPage,
                 const std::function<int(int first, int last)>& height) {
    if (last < first) return RowRun::Done();
    return FitRowRun(first, last, last + 1, page.GetRoomBelow(y), firstOnPage, kAnyRun, height);
}

RowRun FitEmptyRun(const report::ReportPage& page, int y, bool firstOnPage, const std::function<int()>& height) {
    return FitRowRun(0, -1, 0, page.GetRoomBelow(y), firstOnPage, kAnyRun, [&](int, int) { return height(); });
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
        if (run.kind == RowRun::Kind::Error) return -1;
        if (run.kind == RowRun::Kind::PageFull) return 1;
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
