/*
 * Serves the preview from one report driver that is kept between calls and brought up to date
 * before each layout or drawing. Both entry points get it through PaneDriver and return 0 when the
 * tab frame has no document.
 */
#include "abutment/ui/frame/view/report_pane.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "abutment/ui/frame/view/report_printing.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "common/ui/report_print/display_run.h"
#include "common/ui/report_print/view/pane_layout_run.h"
#include "common/ui/report_print/view/report_print_run.h"

namespace abutment::ui {

AbutmentReportPane::~AbutmentReportPane() = default;

AbutmentReportDriver* AbutmentReportPane::PaneDriver() {
    CTamsoloDoc* doc = m_tabs.Document();
    if (doc == nullptr) return nullptr;
    // A driver is bound to one document, so another document replaces it; a pointer obtained from
    // Driver() before that must no longer be used.
    if (doc != m_document || !m_driver) {
        m_driver = std::make_unique<AbutmentReportDriver>(*doc);
        m_document = doc;
    }
    TamsoloNavigation& navigation = m_tabs.Navigation();
    AbutmentReportDriver::Availability available{};
    for (std::size_t item = 0; item < available.size(); ++item)
        available[item] = navigation.ResultStates()[item].available != 0;
    // This and the settings below are passed on every call, since the tree, the selection or the
    // printer set-up may have changed in between.
    m_driver->SetResultAvailability(available);
    report::ReportRunDriver& run = m_driver->Run();
    run.SetDocumentNames(ReportNamesOf(*doc));
    run.SetPrinterPaper(report_print::PaperSizeOfPrintData(report_print::ReportPrintData()));
    run.SetFirstChapterNumber(m_firstChapterNumber ? m_firstChapterNumber() : 1);
    run.SetCurrentResultItem(navigation.CurrentResultItem());
    return m_driver.get();
}

int AbutmentReportPane::LayoutDisplayItem(graphics::DrawingSurface& surface, report_print::DisplayPageInfo& info) {
    AbutmentReportDriver* driver = PaneDriver();
    if (driver == nullptr) return 0;
    TamsoloNavigation& navigation = m_tabs.Navigation();
    // Read only once a driver exists, so a call without a document leaves the flag set for a later
    // layout. DrawDisplayPage does not touch it.
    if (navigation.LayoutStale()) {
        driver->Run().MarkLayoutStale();
        navigation.ClearLayoutStale();
    }
    return report_print::LayoutDisplayItemWithProgress(wxGetTopLevelParent(&m_tabs), driver->Run(), surface, info);
}

int AbutmentReportPane::DrawDisplayPage(graphics::DrawingSurface& surface, report_print::DisplayPageInfo& info,
                                        int page) {
    AbutmentReportDriver* driver = PaneDriver();
    if (driver == nullptr) return 0;
    return report_print::DrawDisplayPageOn(driver->Run(), surface, info, page);
}

std::optional<report_print::PrinterPaper> CDisplayViewFormView::Paper() const {
    return report_print::PaperOfPrintData(report_print::ReportPrintData());
}

// The number has to equal kTamsoloPreviewFormId, which TamsoloNavigation::Dispatch shows for a
// result item.
ZW_REGISTER_FORM(437, CDisplayViewFormView);

}  // namespace abutment::ui
