#pragma once
// How a long list (load cases, bearing reactions, arbitrary-load assignments, cap-beam cases) is
// split over pages: the run of rows from a first row that fits the room left on the page, found by
// measuring the run up to the list's end and dropping rows from its end until it fits.
//
// The rule of a list says how short a run that is split off may become and whether a break may
// leave one or two rows of the list for the next page. A run that cannot keep to it does not start
// on this page (page full), unless the page is still empty: then the shortest run the rule allows
// goes on the page whatever its height, so that a list too long for any page never asks for new
// pages without end.

#include <functional>

namespace pier {

struct RowRunRule {
    int shortest = 1;        // rows a run must keep when it is shortened
    bool noShortRest = false;  // a break never leaves one or two rows of the list
};

// The design load cases and the arbitrary-load assignments: runs of at least three rows, no break
// that leaves one or two rows behind; a list of one or two rows never splits.
inline constexpr RowRunRule kKeepThreeRows{3, true};
// The superstructure reactions and the cap-beam load cases: any run of at least one row.
inline constexpr RowRunRule kAnyRun{1, false};

struct RowRun {
    enum Kind { Placed, PageFull, Done, Error };  // Done: no rows left
    Kind kind = PageFull;
    int last = -1;    // Placed: the run's last row
    int height = 0;   // Placed: its height
};

// The run of rows first..k (k ≤ last, the list holding `count` rows, last ≤ count − 1) that fits
// `room` by the rule; `height`(first, k) measures a run (negative: an error). A list without rows
// (last = first − 1) is one run that prints its note.
RowRun FitRowRun(int first, int last, int count, int room, bool pageEmpty, RowRunRule rule,
                 const std::function<int(int first, int last)>& height);

// The probe of a list as the chapters call it: (start in/out, end in/out, y in/out, continueRuns,
// first on page) → 1 when a page break is needed, 0 when not, -1 on an error. end < 0 (or an end
// before start, left from an earlier run) stands for the list's last row. With continueRuns (the paginate pass) runs are placed, y moving past each,
// until a shortened run was placed or the page is full (1: start is where the next page begins)
// or the list is done (0). Without (the print pass) one run: 0 with end its last row, or 1 when
// it does not start on this page.
int WalkListRuns(int count, int& start, int& end, int& y, bool continueRuns, bool firstOnPage, RowRunRule rule,
                 const std::function<int(int y)>& roomBelow,
                 const std::function<int(int first, int last, bool firstOnPage)>& height);

}  // namespace pier
