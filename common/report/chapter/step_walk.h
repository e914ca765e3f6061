#pragma once
// The walk of a chapter that is a fixed table of steps (the input data, the design conditions): its
// measure pass and its print pass go through the same steps with the same conditions and the same
// heading numbers, and place each unit (a section, a part of a block, or a run of table rows)
// through one report::PageFlow, so that both break pages at the same units.
//
// A unit's key is its step and up to four inner positions (the part, direction, case, bearing line
// or first row it begins with; -1 where the step has none), increasing in the order of the walk. A
// page that opens at a unit keeps in its record: the start step, the heading number (section
// counter), the sub-heading number (position 1) and the four inner positions (positions 3..6). The
// print pass starts at the record's step with the record's numbers and passes over the units of
// that step that lie before the record's positions; a list resumes at the recorded first row, and
// the lists after it start at their first row.

#include "common/report/pages/page_flow.h"
#include "common/report/pages/row_run.h"

#include <array>
#include <functional>
#include <utility>

namespace report {

using StepKey = std::array<int, 5>;  // step, inner positions 1..4

class StepWalk {
public:
    using RunProbe = std::function<RowRun(int y, int first, bool firstOnPage)>;
    using RunWriter = std::function<int(graphics::DrawingSurface* surface, int y, int first, int last, bool firstOnPage)>;

    // measuring: the paginate pass (every step from the record's start, which is 0); else the print
    // pass of the page whose record is `from`.
    StepWalk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring);

    // The numbers the next unit is printed with, and what the record of a page opening there keeps.
    int heading = 1;
    int sub = 1;
    // Case columns per line of the result tables of the pages that open from now on (0: none); a
    // page's record keeps it (extra 3), and the print pass starts with the record's.
    int columnsPerLine = 0;
    const bool measuring;

    // Places one unit (newPage: it begins a page of its own). False when the walk stops: the page is
    // full (printing) or the writer failed (Failed()).
    bool Place(const StepKey& key, const report::SectionWriter& writer, bool newPage = false);
    // Places the runs of a list from its first row (or, resuming, the recorded row) until the probe
    // says done; the row stands in inner position `rowSlot` (1..4) of the key. errorEndsList: an
    // error of the probe or writer only ends the list (TakeListError() tells) instead of the walk.
    // newPage: the list's first run begins a page of its own.
    bool Runs(StepKey key, int rowSlot, const RunProbe& probe, const RunWriter& writer, bool errorEndsList = false,
              bool newPage = false);
    // True once after a list that ended on an error by errorEndsList.
    bool TakeListError() { return std::exchange(listError_, false); }

    bool Failed() const { return failed_; }
    // The print pass reached the end of its page.
    bool PageDone() const { return pageDone_; }
    // Still passing over the units before the page's first one (print pass).
    bool Resuming() const { return resuming_; }
    int ResumeStep() const { return resumeKey_[0]; }
    // Fails the walk (a writer's error that is not a negative height, or a probe's error).
    bool Fail() {
        failed_ = true;
        return false;
    }
    report::PageFlow& Flow() { return flow_; }

private:
    bool Before(const StepKey& key);
    report::UnitStart StartOf(const StepKey& key) const;

    report::PageFlow& flow_;
    bool resuming_ = false;
    StepKey resumeKey_{};
    bool failed_ = false;
    bool pageDone_ = false;
    bool listError_ = false;
};

// The list probe of a section writer that answers like WalkListRuns without continueRuns (1: a
// page break is needed, 0: end holds the run's last row, -1: an error), as a RowRun over a list of
// `count` rows; a list without rows is one run (its note).
RowRun ListProbeRun(int answer, int first, int end, int count);

}  // namespace report
