#include "common/report/chapter/one_block_chapter.h"

#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_root.h"

namespace report {

bool OneBlockChapter::Paginate(graphics::DrawingSurface*) {
    const ChapterStart chapter = BeginChapter();
    if (Context().InResultPane()) {
        Pages().AddContents(
            MakeContents(0, {chapter.record.m_nChapterNumber, -1, -1, -1}, ChapterTitle(), chapter.firstPage));
    }
    const int chapterNumber = chapter.record.m_nChapterNumber;
    report::PageFlow flow = report::PageFlow::Paginate(Page(), Pages(), chapter.record);
    report::UnitStart start;
    start.section = 0;
    const auto placed = flow.Place(start, [&](graphics::DrawingSurface* s, int y, bool) {
        return PrintBlock(s, y, chapterNumber);
    });
    if (placed == report::Placement::Error) return false;
    return EndChapter(chapter);
}

bool OneBlockChapter::PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) {
    report::PageFlow flow = report::PageFlow::Print(Page(), surface);
    report::UnitStart start;
    start.section = 0;
    const auto placed = flow.Place(start, [&](graphics::DrawingSurface* s, int y, bool) {
        return PrintBlock(s, y, record.m_nChapterNumber);
    });
    return placed != report::Placement::Error;
}

}  // namespace report
