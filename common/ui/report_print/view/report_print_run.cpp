#include "common/ui/report_print/view/report_print_run.h"

#include <algorithm>
#include <utility>

#include <wx/app.h>
#include <wx/display.h>

#include <wx/cmndata.h>
#include <wx/docview.h>
#include <wx/paper.h>
#include <wx/print.h>

#include "common/report/layout/printer_page_metrics.h"
#include "common/ui/progress/view/report_progress_window.h"
#include "common/ui/report_print/view/report_printout.h"
#include "platform/ui/window_placement.h"
#include "platform/ui/wx_text.h"

#if defined(__WXGTK__) && wxUSE_GTKPRINT
#include <dlfcn.h>

#include <wx/gtk/print.h>
#endif

namespace report_print {

namespace {

#if defined(__WXGTK__) && wxUSE_GTKPRINT
// Cancels the toolkit's print operation of the printer's job. The operation is GTK's (wx has no
// call for it); its cancel function is looked up in the toolkit already loaded.
void CancelPrintOperation(wxPrinter& printer) {
    auto* native = wxDynamicCast(printer.GetPrintDialogData().GetPrintData().GetNativeData(), wxGtkPrintNativeData);
    GtkPrintOperation* operation = native != nullptr ? native->GetPrintJob() : nullptr;
    if (operation == nullptr) return;
    using CancelFunction = void (*)(GtkPrintOperation*);
    if (auto cancel = reinterpret_cast<CancelFunction>(dlsym(RTLD_DEFAULT, "gtk_print_operation_cancel")))
        cancel(operation);
}
#else
void CancelPrintOperation(wxPrinter&) {}
#endif

}  // namespace

int PrintDotsPerInch(const wxPrintData& data) {
    const wxPrintQuality quality = data.GetQuality();
    if (quality > 0) return quality;
    switch (quality) {
    case wxPRINT_QUALITY_HIGH: return 1200;
    case wxPRINT_QUALITY_LOW: return 300;
    case wxPRINT_QUALITY_DRAFT: return 150;
    default: return 600;
    }
}

namespace {

// The preview frame's caption: the command's own name.
constexpr char kPreviewCaption[] = "印刷ﾌﾟﾚﾋﾞｭｰ";
constexpr char kPreviewCloseLabel[] = "閉じる(&C)";
constexpr char kPreviewPrintLabel[] = "印刷(&P)...";

}  // namespace

wxPrintData& ReportPrintData() {
    if (wxDocManager* manager = wxDocManager::GetDocumentManager())
        return manager->GetPageSetupDialogData().GetPrintData();
    static wxPrintData own;
    return own;
}

CPrintFormInfo::PaperSize PaperSizeOfPrintData(const wxPrintData& data) {
    CPrintFormInfo::PaperSize size{210.0, 297.0};
    const wxPrintPaperType* type =
        wxThePrintPaperDatabase != nullptr ? wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()) : nullptr;
    if (type != nullptr) size = {type->GetWidth() / 10.0, type->GetHeight() / 10.0};  // tenths of a millimetre
    if (data.GetOrientation() == wxLANDSCAPE) std::swap(size.width, size.height);
    return size;
}

PrinterPaper PaperOfPrintData(const wxPrintData& data) {
    const CPrintFormInfo::PaperSize sheet = PaperSizeOfPrintData(data);
    // The sheet as the device measures it, its printable area the whole sheet.
    const report::DevicePage device = report::DevicePage::ForPaper(sheet.width, sheet.height, PrintDotsPerInch(data), 0.0);
    CPrinterPageMetrics metrics;
    metrics.ReadFromDC(&device);
    PrinterPaper paper;
    paper.width = metrics.m_dPaperWidth;
    paper.height = metrics.m_dPaperHeight;
    paper.printableWidth = metrics.m_dHorizontalSize;
    paper.printableHeight = metrics.m_dVerticalSize;
    paper.left = metrics.m_dLeftMargin;
    paper.top = metrics.m_dTopMargin;
    paper.right = metrics.m_dRightMargin;
    paper.bottom = metrics.m_dBottomMargin;
    return paper;
}

bool PrepareReport(wxWindow* parent, ReportPrintout& printout, bool preview) {
    ReportProgressWindow progress(parent);
    return printout.PrepareLayout(progress, preview);
}

namespace {

// The toolkit's preview whose print button lays the report out for the printer before the print
// dialog opens, as the print command does.
class ReportPrintPreview : public wxPrintPreview {
public:
    ReportPrintPreview(ReportPrintout* shown, ReportPrintout* printed, wxPrintData* data)
        : wxPrintPreview(shown, printed, data), printed_(printed) {}

    bool Print(bool interactive) override {
        if (printed_ == nullptr || !PrepareReport(GetFrame(), *printed_, false)) return false;
        return wxPrintPreview::Print(interactive);
    }

private:
    ReportPrintout* printed_;  // the preview's own
};

}  // namespace

bool RunPrintJob(wxWindow* parent, ReportPrintout& printout) {
    if (!PrepareReport(parent, printout, false)) return false;
    wxPrintDialogData dialogData(ReportPrintData());
    dialogData.EnablePageNumbers(true);
    wxPrinter printer(&dialogData);
    printout.SetStopPrinting([&printer] { CancelPrintOperation(printer); });
    // The report is paginated once the printer and its paper are known.
    const bool printed = printer.Print(parent, &printout, true);
    printout.SetStopPrinting(nullptr);
    if (printed) ReportPrintData() = printer.GetPrintDialogData().GetPrintData();
    return printed;
}

wxFrame* OpenPrintPreview(wxWindow* parent, std::unique_ptr<ReportPrintout> shown,
                          std::unique_ptr<ReportPrintout> printed) {
    if (!PrepareReport(parent, *shown, true)) return nullptr;
    auto* preview = new ReportPrintPreview(shown.release(), printed.release(), &ReportPrintData());
    if (!preview->IsOk()) {
        delete preview;
        return nullptr;
    }
    // As tall as the screen's work area allows (a page of the report reads whole), centred on the window
    // it came from; its buttons in the programs' language.
    int display = wxDisplay::GetFromWindow(parent != nullptr ? parent : wxTheApp->GetTopWindow());
    if (display == wxNOT_FOUND) display = 0;
    const wxRect area = wxDisplay(static_cast<unsigned>(display)).GetClientArea();
    const wxSize size(std::min(800, area.width), std::min(900, area.height));
    auto* frame = new wxPreviewFrame(preview, parent, U(kPreviewCaption), wxDefaultPosition, size);
    frame->Initialize();
    if (wxWindow* close = frame->FindWindow(wxID_PREVIEW_CLOSE)) close->SetLabel(U(kPreviewCloseLabel));
    if (wxWindow* print = frame->FindWindow(wxID_PREVIEW_PRINT)) print->SetLabel(U(kPreviewPrintLabel));
    if (wxWindow* close = frame->FindWindow(wxID_PREVIEW_CLOSE)) close->GetParent()->Layout();
    frame->SetSize(size);
    platform::PlaceOnScreen(*frame);
    frame->Show();
    // The preview takes the keyboard as it opens (its "閉じる(&C)" at Alt+C): a window manager gives
    // a new frame that is no dialog the focus only when asked, and the main window it came from is
    // disabled while the preview is open.
    frame->Raise();
    return frame;
}

}  // namespace report_print
