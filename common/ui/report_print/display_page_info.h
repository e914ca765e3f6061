#pragma once
// The page record that the report preview (CDisplayViewForm) shares with its page driver: the
// paper on the screen, the column of pages, the origin of the page being drawn, and the paper in
// millimetres. Pixel values are the view's, before scrolling.

#include <string>

namespace report_print {

struct DisplayPageInfo {
    int hasPages = 0;        // set to 1 by the driver when the selected item has pages
    int nothingToPrint = 0;  // set to 1 by the driver when the item has its results but no pages
    std::string note;        // why an item without results has none (lines), set by the driver
    int pageWidth = 0;       // paper on the screen, pixels
    int pageHeight = 0;
    int pageCount = 1;       // set by the driver
    int columnLeft = 0;      // the pages' left and right edges: margin and margin + page width
    int columnRight = 0;
    int columnTop = 0;       // the first page's top edge and the last page's bottom edge
    int columnBottom = 0;
    int originX = 0;         // where the page being drawn begins on the screen
    int originY = 0;
    double paperWidth = 0.0;       // mm, rounded to 0.1
    double paperHeight = 0.0;
    double printableWidth = 0.0;   // mm
    double printableHeight = 0.0;
    double leftOffset = 0.0;       // unprintable margins, mm, rounded to 0.1
    double topOffset = 0.0;
};

}  // namespace report_print
