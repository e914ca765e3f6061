/*
 * Decides how many rows of a list go on the current page. The Fit functions measure candidate runs
 * through a height callback and answer with a run, a full page, an error or, in some cases, that
 * no rows are left; a negative height counts as an error. WalkListRuns repeats the fitting down a
 * page and passes its position back through start, end and y.
 */
#include "common/report/pages/row_run.h"

#include "common/report/layout/report_page.h"
#include "common/report/pages/page_flow.h"
#include "common/report/pages/run_search.h"

#include <algorithm>
#include <optional>

namespace report {

RowRun FitRowRun(int first, int last, int count, int room, bool pageEmpty, RowRunRule rule,
                 const std::function<int(int first, int last)>& height) {
    // The run kept is the one a scan from the list's end would stop at: the longest that fits and
    // leaves no short rest behind, else the shortest the rule allows (on an empty page whatever its
    // height, else the page is full). Runs are measured from the first row outwards.
    const auto next = [&](int d) { return d - first + 1 > 0 ? d + 1 : first + 1; };
    // The chosen run is measured again, as shortening may have changed it since the search.
    const auto place = [&](int d) -> RowRun {
        const int h = height(first, d);
        if (h < 0) return RowRun::Error();
        return {RowRun::Kind::Run, first, d, next(d), h};
    };
    if (last < first) {  // a list without rows: one run past its note
        const int h = height(first, last);
        if (h < 0) return RowRun::Error();
        // A list without rows still moves on: first 0 and last -1 give next 1, not 0, so its note
        // is not placed twice.
        if (h <= room || pageEmpty) return {RowRun::Kind::Run, first, last, next(last), h};
        return {RowRun::Kind::PageFull, first, first - 1, first};
    }
    const report::RunSearch found = report::LongestFittingRun(first, last, [&](int d) -> std::optional<long long> {
        const int h = height(first, d);
        if (h < 0) return std::nullopt;
        // The probe answers with the excess over the room, so 0 or less means the run fits. It is
        // widened before subtracting to avoid int overflow.
        return static_cast<long long>(h) - room;
    });
    if (found.failed) return RowRun::Error();
    int fitting = found.last;
    // A rest of one or two rows is too short: with 10 rows, a run ending at row 8 is cut back to
    // row 6, which leaves three.
    const auto shortRest = [&](int d) { return rule.noShortRest && d + 1 < count && count - d - 1 <= 2; };
    while (fitting >= first && shortRest(fitting)) --fitting;
    // With first 4 and a shortest run of 3 the run must reach row 6, or last if the list ends
    // sooner; a rule of 0 counts as 1.
    const int shortest = std::min(last, first + std::max(rule.shortest, 1) - 1);
    if (fitting >= first && fitting >= shortest) return place(fitting);
    if (pageEmpty) return place(shortest);
    // next stays at first, so the same rows are tried again on the next page.
    return {RowRun::Kind::PageFull, first, first - 1, first};
}

RowRun FitRowRun(const report::ReportPage& page, int y, int first, int last, bool firstOnPage,
                 const std::function<int(int first, int last)>& height) {
    if (last < first) return RowRun::Done();
    return FitRowRun(first, last, last + 1, page.GetRoomBelow(y), firstOnPage, kAnyRun, height);
}

RowRun FitScannedRun(const report::ReportPage& page, int y, int first, int count, bool firstOnPage,
                     const std::function<int(int first, int last)>& height, int offset) {
    if (first >= count) return RowRun::Done();
    bool failed = false;
    const int last = FitRun(first, count - 1, page.GetRoomBelow(y), firstOnPage, [&](int a, int b) {
        const int h = height(a, b);
        // FitRun does not report negative heights, so a failure is remembered here and tested
        // after the scan.
        failed = failed || h < 0;
        return h;
    });
    if (failed) return RowRun::Error();
    if (last < first) return {RowRun::Kind::PageFull, offset + first, offset + first - 1, offset + first};
    // The callback sees rows counted from 0 while the result is shifted: offset 20 with rows 3 to
    // 5 gives 23 to 25 and next 26.
    return {RowRun::Kind::Run, offset + first, offset + last, offset + last + 1};
}

RowRun FitEmptyRun(const report::ReportPage& page, int y, bool firstOnPage, const std::function<int()>& height) {
    // The range 0 to -1 leads into the branch for a list without rows, so the callback needs no
    // row indices.
    return FitRowRun(0, -1, 0, page.GetRoomBelow(y), firstOnPage, kAnyRun, [&](int, int) { return height(); });
}

// Returns -1 on an error, 1 when the next page must go on from start, and 0 when the walk is done.
// The loop body runs before count is tested, so an empty list still gets its note placed.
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
        // start now lies past end, which the next call reads as a run to the list's end.
        start = run.last + 1;
        if (run.last < last) return 1;  // a shortened run: the rest begins the next page
        // The given end bounds the first run alone; later runs may reach the last row.
        last = count - 1;
        firstOnPage = false;
    } while (start < count);
    return 0;
}

RowRun FitColumnLineRun(const report::ReportPage& page, int y, int first, int count, int perLine, bool firstOnPage,
                        const std::function<int(int first, int last)>& height) {
    if (first >= count) return RowRun::Done();
    // One line of entries: first 6, perLine 4 and count 9 give 6 to 8. A perLine below 1 counts as
    // 1, so the list still advances.
    const int last = std::min(first + std::max(1, perLine) - 1, count - 1);
    const int h = height(first, last);
    if (h < 0) return RowRun::Error();
    if (!firstOnPage && h > page.GetRoomBelow(y)) return {RowRun::Kind::PageFull, first, first - 1, first};
    return {RowRun::Kind::Run, first, last, last + 1, h};
}

}  // namespace report
