/*
 * Passes layout and drawing requests from the pane to the report driver, translating the pane's
 * page record into the driver's own types and copying the layout results back.
 */
#include "common/ui/report_print/display_run.h"

#include "common/report/driver/report_run_driver.h"
#include "common/report/layout/page_device.h"

namespace report_print {

// Sizes and offsets stay in millimetres while the origin is in screen pixels.
report::PanePaper PanePaperOf(const DisplayPageInfo& info) {
    report::PanePaper paper;
    paper.paperWidth = info.paperWidth;
    paper.paperHeight = info.paperHeight;
    paper.printableWidth = info.printableWidth;
    paper.printableHeight = info.printableHeight;
    paper.leftOffset = info.leftOffset;
    paper.topOffset = info.topOffset;
    paper.origin = {info.originX, info.originY};
    return paper;
}

int LayoutDisplayItemOn(report::ReportRunDriver& driver, graphics::DrawingSurface& surface, DisplayPageInfo& info) {
    // Starts from the info's present values, so a field the driver leaves alone comes back
    // unchanged. On refusal nothing is copied back.
    report::DisplayItemPages pages{info.hasPages, info.pageCount, info.nothingToPrint, info.note};
    if (!driver.LayoutDisplayItem(surface, PanePaperOf(info), pages)) return 0;
    info.hasPages = pages.hasPages;
    info.pageCount = pages.pageCount;
    info.nothingToPrint = pages.nothingToPrint;
    info.note = pages.note;
    return 1;
}

// The caller must have set the info's origin for this page beforehand.
int DrawDisplayPageOn(report::ReportRunDriver& driver, graphics::DrawingSurface& surface, const DisplayPageInfo& info,
                      int page) {
    return driver.DrawDisplayPage(surface, PanePaperOf(info), page) ? 1 : 0;
}

}  // namespace report_print
