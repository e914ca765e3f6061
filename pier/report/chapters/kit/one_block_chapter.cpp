#include "pier/report/chapters/kit/one_block_chapter.h"

#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_root.h"
#include "pier/report/pier_report_context.h"

namespace pier {

OneBlockChapter::OneBlockChapter(PierReportContext& context, int chapterIndex)
    : report::ChapterWriter(context, chapterIndex), pier_(context) {}

std::string OneBlockChapter::ChapterTitle() const { return GetChapterName(ChapterIndex(), 1); }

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

}  // namespace pier
