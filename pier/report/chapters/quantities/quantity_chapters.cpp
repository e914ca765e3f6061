/*
 * Prints the quantity and cost chapters, which differ only in the table they call. Each PrintBlock
 * passes the page, the chapter title and a callback to the shared heading-and-table routine, and
 * returns that routine's result.
 */
#include "pier/report/chapters/quantities/quantity_chapters.h"

#include "common/report/tables/heading_and_table.h"

namespace pier {

QuantityChapter::QuantityChapter(PierReportContext& context, int chapterIndex)
    : OneBlockChapter(context, chapterIndex), tables_(context) {}

// The callback receives the surface and the point to draw at, so the table's position is decided
// by HeadingAndTable and not here.
int QuantityChapter::PrintBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) {
    return report::HeadingAndTable(Page(), surface, y, chapterNumber, ChapterTitle(),
                                   [this](graphics::DrawingSurface* s, const graphics::Point& at) {
                                       return tables_.PrintQuantityTable(s, at);
                                   });
}

CostChapter::CostChapter(PierReportContext& context, int chapterIndex)
    : OneBlockChapter(context, chapterIndex), tables_(context) {}

// Works as QuantityChapter::PrintBlock does, with the cost table drawn in the callback.
int CostChapter::PrintBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) {
    return report::HeadingAndTable(Page(), surface, y, chapterNumber, ChapterTitle(),
                                   [this](graphics::DrawingSurface* s, const graphics::Point& at) {
                                       return tables_.PrintCostTable(s, at);
                                   });
}

}  // namespace pier
