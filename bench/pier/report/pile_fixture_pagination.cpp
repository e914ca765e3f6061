/*
 * Sets which chapter of a document is printed and counts the report's pages, the print order in
 * the document linking the two steps.
 */
#include "bench/pier/report/pile_fixture_pagination.h"

#include "common/graphics/surface/recording_surface.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/pier_report_driver.h"

#include <memory>

namespace zw_bench {

void SelectChapterInDetail(pier::CVelquinDoc& doc, int chapter) {
    PrintOrder& order = doc.GetModel().GetPrintOrder();
    // Starting from a fresh order drops the chapters the document had selected.
    order = PrintOrder();
    order.Select(chapter);
    // The record is used unchecked, so the chapter must have one.
    order.GetRecord(chapter)->m_bDetail = 1;
}

int PaginatePileFixture(pier::CVelquinDoc& doc) {
    // A new driver for each call keeps no pagination from the last.
    auto driver = std::make_unique<pier::PierReportDriver>(doc);
    driver->SetDocumentNames({"/home/sekkei/pile_si_ed4.zwd", "pile_si_ed4.zwd", "P1橋脚"});
    graphics::RecordingSurface surface(graphics::MapMode::Text, 600);
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
    if (!driver->BeginPrinting(surface, device, job)) return 0;
    return driver->PageCount();
}

}  // namespace zw_bench
