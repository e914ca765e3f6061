#include "common/report/chapter/step_chapter.h"

#include "common/report/chapter/step_walk.h"

namespace report {

StepChapter::StepChapter(ReportContext& context, int chapterIndex, int stepCount)
    : report::ChapterWriter(context, chapterIndex), stepCount_(stepCount),
      numbers_(static_cast<std::size_t>(stepCount), {-1, -1}) {}

bool StepChapter::Walk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring) {
    StepWalk walk(flow, from, measuring);
    if (measuring) numbers_.assign(numbers_.size(), {-1, -1});
    const int start = measuring ? 0 : from.m_nStartSection;
    if (start < 0) return false;
    for (int step = start; step < stepCount_; ++step) {
        const bool printed = IsStepPrinted(step);
        // A page that begins in its step has that step's numbers in its record.
        if (measuring || step != start) Enter(walk, step, printed);
        if (printed && measuring) numbers_[static_cast<std::size_t>(step)] = {walk.heading, walk.sub};
        if (printed && !WalkStep(walk, step, from.m_nChapterNumber)) return !walk.Failed();
        Leave(walk, step, printed);
    }
    return true;
}

std::pair<int, int> StepChapter::StepNumbers(int step) const {
    return step >= 0 && step < stepCount_ ? numbers_[static_cast<std::size_t>(step)] : std::pair<int, int>{-1, -1};
}

bool StepChapter::Paginate(graphics::DrawingSurface*) {
    const ChapterStart chapter = BeginChapter();
    if (Context().InResultPane() && PaneChapterEntry())
        Pages().AddContents(MakeContents(0, {chapter.record.m_nChapterNumber, -1, -1, -1}, ChapterTitle(), chapter.firstPage));
    report::PageFlow flow = report::PageFlow::Paginate(Page(), Pages(), chapter.record);
    if (!Walk(flow, chapter.record, true)) return false;
    return EndChapter(chapter);
}

bool StepChapter::PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) {
    if (record.m_nStartSection >= stepCount_) return true;
    report::PageFlow flow = report::PageFlow::Print(Page(), surface);
    return Walk(flow, record, false);
}

}  // namespace report
