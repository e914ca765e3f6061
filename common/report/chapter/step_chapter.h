#pragma once
// A chapter that is a fixed table of steps (the input data, the design conditions): both passes
// walk the same steps through one StepWalk. The chapter says whether a step prints, how its numbers
// move before and after it, and what it places; the walk from a page's record, the numbers each step
// printed with and the chapter's contents entry are here once.

#include "common/report/chapter/chapter_writer.h"

#include <utility>
#include <vector>

namespace report {

class StepWalk;

class StepChapter : public ChapterWriter {
public:
    bool Paginate(graphics::DrawingSurface* surface) override;
    // A record whose start step is past the last draws nothing (true); a negative one fails.
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override;

    // Whether step s prints (its condition), the same in both passes.
    virtual bool IsStepPrinted(int step) const = 0;
    // The heading and sub-heading numbers step s printed with in the last measure pass; {-1, -1}
    // when it did not print.
    std::pair<int, int> StepNumbers(int step) const;

protected:
    StepChapter(ReportContext& context, int chapterIndex, int stepCount);

    // The numbering of step s before its units (a block's first sub-heading) and after them.
    virtual void Enter(StepWalk& walk, int step, bool printed) const = 0;
    virtual void Leave(StepWalk&, int, bool) const {}
    // Whether the result pane's layout lists the chapter's own entry too (level 0, carrying the
    // item); a chapter whose pane lists only its sections answers false.
    virtual bool PaneChapterEntry() const { return true; }
    // Places the units of a printed step; false when the walk stops.
    virtual bool WalkStep(StepWalk& walk, int step, int chapterNumber) = 0;

private:
    bool Walk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring);

    int stepCount_;
    std::vector<std::pair<int, int>> numbers_;
};

}  // namespace report
