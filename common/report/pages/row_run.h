#pragma once
// Runs of table rows for the sections whose lists go over pages (in the pier's report bearings, pile
// rows, pile reactions, level-2 cases; the abutment's lists alike): the probe of a row-split block finds the longest run from its first row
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
//
// The design-condition lists (load cases, superstructure reactions, arbitrary-load assignments,
// cap-beam cases) add a rule: how short a run that is split off may become and whether a break may
// leave one or two rows of the list for the next page. A run that cannot keep to it does not start
// on this page (page full), unless the page is still empty: then the shortest run the rule allows
// goes on the page whatever its height, so that a list too long for any page never asks for new
// pages without end.

#include <functional>

namespace report {

class ReportPage;

struct RowRunRule {
    int shortest = 1;          // rows a run must keep when it is shortened
    bool noShortRest = false;  // a break never leaves one or two rows of the list
};

// Any run of at least one row (the member sections, the superstructure reactions, the cap-beam cases).
inline constexpr RowRunRule kAnyRun{1, false};
// The design load cases and the arbitrary-load assignments: runs of at least three rows, no break
// that leaves one or two rows behind; a list of one or two rows never splits.
inline constexpr RowRunRule kKeepThreeRows{3, true};

struct RowRun {
    enum class Kind { Run, PageFull, Done, Error };
    Kind kind = Kind::Done;
    int first = 0;
    int last = -1;
    int next = 0;    // the first row of the run after this one
    int height = 0;  // Run: the height the writer measured for it

    static RowRun Done() { return {Kind::Done, 0, -1, 0}; }
    static RowRun Error() { return {Kind::Error, 0, -1, 0}; }
    // The one run of a list without rows: rows first..-1 (the writer prints the list's note).
    static RowRun Empty() { return {Kind::Run, 0, -1, 1}; }
    bool IsRun() const { return kind == Kind::Run; }
};

// The run of rows first..k (k ≤ last, the list holding `count` rows, last ≤ count − 1) that fits
// `room` by the rule; `height`(first, k) measures a run (negative: an error). A list without rows
// (last = first − 1) is one run that prints its note.
RowRun FitRowRun(int first, int last, int count, int room, bool pageEmpty, RowRunRule rule,
                 const std::function<int(int first, int last)>& height);
// The run of rows first..k (k ≤ last) that fits the room below y, `height`(first, k) being the height
// its writer measures there (first on page as given); any run of at least one row.
RowRun FitRowRun(const report::ReportPage& page, int y, int first, int last, bool firstOnPage,
                 const std::function<int(int first, int last)>& height);
// The run of rows first..k of a list of `count` rows that fits the room below y, scanning from the
// first row and stopping at the first run that does not fit (FitRun, page_flow.h): Done when first ≥
// count, Error when a measured height is negative, PageFull when not even row `first` fits (on an
// empty page it always goes). The run's height is not kept. A list that is one group of a longer
// count (a case's part of the pier's case-wise pile reactions) gives where its row 0 stands in that
// count as `offset`: `height` takes the group's own rows, the run answers in the longer count.
RowRun FitScannedRun(const report::ReportPage& page, int y, int first, int count, bool firstOnPage,
                     const std::function<int(int first, int last)>& height, int offset = 0);
// The one run of a list without rows, measured by `height`: Empty when it fits (or opens its page),
// else PageFull; Error on a negative height.
RowRun FitEmptyRun(const report::ReportPage& page, int y, bool firstOnPage, const std::function<int()>& height);

// The probe of a list as the chapters call it: (start in/out, end in/out, y in/out, continueRuns,
// first on page) → 1 when a page break is needed, 0 when not, -1 on an error. end < 0 (or an end
// before start, left from an earlier run) stands for the list's last row. With continueRuns (the
// paginate pass) runs are placed, y moving past each, until a shortened run was placed or the page
// is full (1: start is where the next page begins) or the list is done (0). Without (the print
// pass) one run: 0 with end its last row, or 1 when it does not start on this page.
int WalkListRuns(int count, int& start, int& end, int& y, bool continueRuns, bool firstOnPage, RowRunRule rule,
                 const std::function<int(int y)>& roomBelow,
                 const std::function<int(int first, int last, bool firstOnPage)>& height);

// The probe of a case table printed in lines of case (or position) columns, `perLine` to a line
// (at least 1), `count` columns in all: the line that begins at `first`, `height`(first, last)
// measuring it (negative: an error). A line that does not fit below y asks for a page, unless it
// stands first on its page (a line taller than a page then goes on and is clipped).
RowRun FitColumnLineRun(const report::ReportPage& page, int y, int first, int count, int perLine, bool firstOnPage,
                        const std::function<int(int first, int last)>& height);

}  // namespace report
