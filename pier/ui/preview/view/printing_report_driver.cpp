/*
 * Runs the report in two ways. Print, PrintWithoutDialog and PrintPreview build fresh printouts
 * and check the prerequisites before any output starts; the result pane reuses one driver kept in
 * m_pane. The paths share the document names, the paper and m_firstChapterNumber, which the
 * printouts report back and the pane then takes over. The document is asked of the tab frame's
 * navigation at every call, and without one nothing runs.
 */
#include "pier/ui/preview/view/printing_report_driver.h"

#include <wx/docview.h>
#include <wx/print.h>

#include "common/ui/report_print/display_run.h"
#include "common/ui/report_print/view/pane_layout_run.h"
#include "common/ui/report_print/view/report_print_run.h"
#include "pier/calc/print/print_preconditions.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/page_setup_paper.h"
#include "pier/ui/preview/view/report_printout.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "platform/ui/file_path_text.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

PrintingReportDriver::PrintingReportDriver(CMainTabFrame& tabs) : m_tabs(tabs) {}

PrintingReportDriver::~PrintingReportDriver() = default;

ReportDocumentNames PrintingReportDriver::DocumentNames() const {
    ReportDocumentNames names;
    if (const CVelquinDoc* doc = m_tabs.Navigation().Document()) names.coverTitle = CoverTitleOf(*doc);
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    // Without a manager or a current document, the path and title stay empty while the cover title
    // may still be set.
    if (wxDocument* document = manager != nullptr ? manager->GetCurrentDocument() : nullptr) {
        names.path = platform::PathForMessage(document->GetFilename());
        names.title = platform::PathForMessage(document->GetUserReadableName());
    }
    return names;
}

std::optional<CPrintFormInfo::PaperSize> PrintingReportDriver::PrinterPaper() const {
    const std::optional<ui::PrinterPaper> paper = ReadDefaultPrinterPaper();
    // Tested before the conversion, which would accept the empty optional too, so that a missing
    // paper reaches the drivers as nullopt and not as measures.
    if (!paper) return std::nullopt;
    const PaperMetrics rounded = ToPageFormatPaper(paper);
    return CPrintFormInfo::PaperSize{rounded.width, rounded.height};
}

PierReportDriver* PrintingReportDriver::PaneDriver() {
    CVelquinDoc* doc = m_tabs.Navigation().Document();
    if (doc == nullptr) return nullptr;
    // The driver is bound to its document by reference, so another document needs a new one.
    // Otherwise it is kept, and DrawDisplayPage draws with the driver that LayoutDisplayItem laid
    // out.
    if (doc != m_paneDocument || !m_pane) {
        m_pane = std::make_unique<PierReportDriver>(*doc);
        m_paneDocument = doc;
    }
    // Names, paper and chapter number can change between calls, so a kept driver gets them again
    // each time. After a printout reports first chapter 3, for example, the pane's driver is given
    // 3; before any report it is given 1.
    m_pane->SetDocumentNames(DocumentNames());
    m_pane->SetPrinterPaper(PrinterPaper());
    m_pane->SetFirstChapterNumber(m_firstChapterNumber);
    return m_pane.get();
}

void PrintingReportDriver::Print() {
    CVelquinDoc* doc = m_tabs.Navigation().Document();
    if (doc == nullptr) return;
    ReportPrintout printout(*doc, DocumentNames(), PrinterPaper(), [this](int first) { m_firstChapterNumber = first; });
    // The check comes before the question about chapters, so a report that cannot be printed asks
    // nothing further.
    if (!printout.Driver().CheckPrintPrerequisites()) return;
    // No chapter chosen: the cover and the contents alone go to the printer only when asked for.
    if (calc::ConfirmPrintingWithoutChapters(doc->GetModel()) == 0) return;
    // The toolkit's dialog chooses the printer (its "Print to File" writes the user's PDF).
    report_print::RunPrintJob(wxGetTopLevelParent(&m_tabs), printout);
}

bool PrintingReportDriver::PrintWithoutDialog(const wxString& printer) {
    CVelquinDoc* doc = m_tabs.Navigation().Document();
    if (doc == nullptr) return false;
    ReportPrintout printout(*doc, DocumentNames(), PrinterPaper(), [this](int first) { m_firstChapterNumber = first; });
    if (!printout.Driver().CheckPrintPrerequisites()) return false;
    // Goes straight to the job: neither the chapter question of Print nor a dialog can hold up a
    // command-line run.
    return report_print::RunPrintJobWithoutDialog(wxGetTopLevelParent(&m_tabs), printout, printer);
}

void PrintingReportDriver::PrintPreview() {
    CVelquinDoc* doc = m_tabs.Navigation().Document();
    if (doc == nullptr) return;
    const ReportDocumentNames names = DocumentNames();
    const auto paper = PrinterPaper();
    const auto remember = [this](int first) { m_firstChapterNumber = first; };
    auto shown = std::make_unique<ReportPrintout>(*doc, names, paper, remember);
    // Checked on the first printout alone; when it fails, that printout is released here and the
    // second is never made.
    if (!shown->Driver().CheckPrintPrerequisites()) return;
    // Built from the same names and paper as the first, so that the printed pages match those
    // previewed.
    auto printed = std::make_unique<ReportPrintout>(*doc, names, paper, remember);
    // The preview frame owns both printouts.
    m_previewFrame = report_print::OpenPrintPreview(wxGetTopLevelParent(&m_tabs), std::move(shown), std::move(printed));
}

int PrintingReportDriver::LayoutDisplayItem(graphics::DrawingSurface& surface, DisplayPageInfo& info) {
    PierReportDriver* driver = PaneDriver();
    if (driver == nullptr) return 0;
    CTabNavigation& navigation = m_tabs.Navigation();
    // The stale mark is handed to the driver and then cleared, so one change causes one new
    // layout. With no document the function has already returned and the mark stays set for the
    // next call.
    if (navigation.IsLayoutStale()) {
        driver->MarkLayoutStale();
        navigation.ClearLayoutStale();
    }
    // The item must be set before Run() is used, since the kept driver may still hold the previous
    // selection.
    driver->SetCurrentResultItem(navigation.CurrentResultItem());
    return report_print::LayoutDisplayItemWithProgress(wxGetTopLevelParent(&m_tabs), driver->Run(), surface, info);
}

int PrintingReportDriver::DrawDisplayPage(graphics::DrawingSurface& surface, DisplayPageInfo& info, int page) {
    PierReportDriver* driver = PaneDriver();
    if (driver == nullptr) return 0;
    // Set again here because drawing is a separate call from layout; the page is drawn for the
    // navigation's current item.
    driver->SetCurrentResultItem(m_tabs.Navigation().CurrentResultItem());
    return report_print::DrawDisplayPageOn(driver->Run(), surface, info, page);
}

}  // namespace pier::ui
