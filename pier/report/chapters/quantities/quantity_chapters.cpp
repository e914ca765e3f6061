#include "pier/report/chapters/quantities/quantity_chapters.h"

#include "common/report/layout/report_page.h"

namespace pier {

namespace {

// Heading, one blank line, the table at x = 8 mm; a failing table's height is passed on.
template <class Table>
int HeadingAndTable(const report::ReportPage& page, graphics::DrawingSurface* surface, int y, int chapterNumber,
                    const std::string& title, const Table& table) {
    const int heading = page.PrintChapterTitle(surface, y, chapterNumber, title);
    const int pitch = page.Metrics().linePitch;
    const int height = table(surface, graphics::Point{page.MmToLogical(8.0), y + heading + pitch});
    return height < 0 ? height : height + heading + pitch;
}

}  // namespace

QuantityChapter::QuantityChapter(PierReportContext& context, int chapterIndex)
    : OneBlockChapter(context, chapterIndex), tables_(context) {}

int QuantityChapter::PrintBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) {
    return HeadingAndTable(Page(), surface, y, chapterNumber, ChapterTitle(),
                           [this](graphics::DrawingSurface* s, const graphics::Point& at) {
                               return tables_.PrintQuantityTable(s, at);
                           });
}

CostChapter::CostChapter(PierReportContext& context, int chapterIndex)
    : OneBlockChapter(context, chapterIndex), tables_(context) {}

int CostChapter::PrintBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) {
    return HeadingAndTable(Page(), surface, y, chapterNumber, ChapterTitle(),
                           [this](graphics::DrawingSurface* s, const graphics::Point& at) {
                               return tables_.PrintCostTable(s, at);
                           });
}

}  // namespace pier
