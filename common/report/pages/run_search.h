#pragma once
// The longest run of a list's rows that fits: a table writer measures a run first..d by drawing it
// without a surface, which costs as much as the run is long. Scanning from the list's end measures
// the whole rest of the list for every page (a 10,000-row list takes minutes); this search measures
// runs from the first row outwards, doubling, and then narrows the step where the room ends, so a
// page costs a few measurements of about one page's rows.
//
// The search relies on what every table writer keeps: a longer run is never shorter on the page.

#include <functional>
#include <optional>

namespace report {

struct RunSearch {
    int last = 0;        // the longest fitting run's last row; first − 1 when no run fits
    bool failed = false; // a measurement failed
};

// `excess`(d): how far the run first..d runs past the room (≤ 0: it fits), or nothing when the
// writer fails. Measures only runs that end within first..last.
RunSearch LongestFittingRun(int first, int last, const std::function<std::optional<long long>(int d)>& excess);

// The rows of a list of `count` rows from `first` on that fit in `room`, as the force chapters'
// load sections place their rows: 0 when `first` is past the list; else 1, with `last` the longest
// run that fits, or with `last` = first and `newPage` 1 when not even the first row fits (it goes
// to the next page whole); `error` 1 when `height`(d), the height of the run first..d, fails
// (negative). `newPage` and `error` are 0 otherwise.
int FitRowRange(int first, int count, int room, const std::function<int(int last)>& height, int& last, int& newPage,
                int& error);

}  // namespace report
