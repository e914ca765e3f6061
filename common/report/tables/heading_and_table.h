#pragma once
// A chapter that is one table under its title, as both programs print their quantity and cost
// chapters: the heading, one blank line, the table at x = 8 mm.

#include "common/graphics/surface/drawing_surface.h"
#include "common/report/layout/report_page.h"

#include <string>

namespace report {

// table(surface, at) prints the table at `at` and answers its height, or a negative value when it
// failed, which is passed on; else the height of heading, blank line and table.
template <class Table>
int HeadingAndTable(const ReportPage& page, graphics::DrawingSurface* surface, int y, int chapterNumber,
                    const std::string& title, const Table& table) {
    const int heading = page.PrintChapterTitle(surface, y, chapterNumber, title);
    const int pitch = page.Metrics().linePitch;
    const int height = table(surface, graphics::Point{page.MmToLogical(8.0), y + heading + pitch});
    return height < 0 ? height : height + heading + pitch;
}

}  // namespace report
