#pragma once
// Runs of table rows for the input-data sections that go over pages (bearings, pile rows, pile
// reactions, level-2 cases): the probe of a row-split block finds the longest run from its first row
// that fits the room below y, measuring the run with the section's own writer.
//
// A chapter asks the probe, then:
//   - Run: draws (or measures) rows first..last with the writer, and goes on from `next` (last + 1;
//     after the one run of an empty list, which has no rows, past it);
//   - PageFull: not even the first row fits: it opens a new page and asks again, first on page;
//   - Done: no rows left in this block;
//   - Error: the writer reported a negative height.
// On a page of its own the first row always goes, even when it does not fit, so that a probe never
// asks twice for a new page.

#include <functional>

namespace report {
class ReportPage;
}

namespace pier {

struct RowRun {
    enum class Kind { Run, PageFull, Done, Error };
    Kind kind = Kind::Done;
    int first = 0;
    int last = -1;
    int next = 0;  // the first row of the run after this one

    static RowRun Done() { return {Kind::Done, 0, -1, 0}; }
    static RowRun Error() { return {Kind::Error, 0, -1, 0}; }
    // The one run of a list without rows: rows first..-1 (the writer prints the list's note).
    static RowRun Empty() { return {Kind::Run, 0, -1, 1}; }
    bool IsRun() const { return kind == Kind::Run; }
};

// The run of rows first..k (k ≤ last) that fits the room below y, `height`(first, k) being the height
// its writer measures there (first on page as given).
RowRun FitRowRun(const report::ReportPage& page, int y, int first, int last, bool firstOnPage,
                 const std::function<int(int first, int last)>& height);
// The one run of a list without rows, measured by `height`: Empty when it fits (or opens its page),
// else PageFull; Error on a negative height.
RowRun FitEmptyRun(const report::ReportPage& page, int y, bool firstOnPage, const std::function<int()>& height);

}  // namespace pier
