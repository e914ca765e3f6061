#include "common/ui/report_print/view/report_printout.h"

#include <algorithm>
#include <cmath>

#include <wx/dcprint.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/weakref.h>

#include "common/graphics/pdf/pdf_surface.h"
#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/ui/report_print/view/report_print_run.h"
#include "platform/ui/wx_text.h"

#if defined(__WXGTK__) && wxUSE_GTKPRINT
#include <wx/gtk/print.h>
#endif

namespace report_print {

ReportPrintout::ReportPrintout(report::ReportRunDriver& driver, const report::ReportDocumentNames& names,
                               std::optional<CPrintFormInfo::PaperSize> printerPaper,
                               std::function<void(int)> paginated)
    : wxPrintout(U(names.title.empty() ? names.coverTitle : names.title)), m_driver(driver),
      m_printerPaper(printerPaper), m_paginated(std::move(paginated)) {
    m_driver.SetDocumentNames(names);
    m_driver.SetPrinterPaper(printerPaper);
}

report::DevicePage ReportPrintout::DevicePage() const {
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    int width = 0, height = 0;
    GetPageSizePixels(&width, &height);
    // The paper relative to the printable area's corner.
    const wxRect paper = GetPaperRectPixels();
    report::DevicePage device;
    device.pixelsPerInchX = ppiX;
    device.pixelsPerInchY = ppiY;
    device.physicalWidth = paper.width;
    device.physicalHeight = paper.height;
    device.physicalOffsetX = -paper.x;
    device.physicalOffsetY = -paper.y;
    device.horizontalResolution = width;
    device.verticalResolution = height;
    device.horizontalSizeMm = ppiX > 0 ? width * 25.4 / ppiX : 0.0;
    device.verticalSizeMm = ppiY > 0 ? height * 25.4 / ppiY : 0.0;
    return device;
}

graphics::PdfPaper ReportPrintout::LayoutPaper() const {
    const report::DevicePage device = DevicePage();
    // The sheet to a tenth of a millimetre (the device's pixels round it), at the resolution of the
    // PDF export: paper, preview and file share one pagination.
    const auto mm = [](int pixels, int ppi) { return ppi > 0 ? std::round(pixels * 254.0 / ppi) / 10.0 : 0.0; };
    graphics::PdfPaper paper;
    paper.widthMm = mm(device.physicalWidth, device.pixelsPerInchX);
    paper.heightMm = mm(device.physicalHeight, device.pixelsPerInchY);
    paper.edgeMm = mm(std::max(device.physicalOffsetX, device.physicalOffsetY), device.pixelsPerInchX);
    // The toolkit's preview measures its sheet in whole points: the page set-up's paper is the same
    // sheet, to the millimetre, and its exact size is the export's.
    if (m_printerPaper && std::abs(m_printerPaper->width - paper.widthMm) < 1.0 &&
        std::abs(m_printerPaper->height - paper.heightMm) < 1.0) {
        paper.widthMm = m_printerPaper->width;
        paper.heightMm = m_printerPaper->height;
    }
    return paper;
}

void ReportPrintout::StopJob() {
    m_failed = true;
    if (!IsPreview()) {
        if (m_stopPrinting) m_stopPrinting();
        return;
    }
    // The preview shows nothing of a report that could not be paginated: its frame goes.
    wxPrintPreview* preview = GetPreview();
    wxWeakRef<wxFrame> frame(preview != nullptr ? preview->GetFrame() : nullptr);
    if (frame) frame->CallAfter([frame] {
            if (frame) frame->Close(true);
        });
}

namespace {

bool SameSheet(const graphics::PdfPaper& a, const graphics::PdfPaper& b) {
    const auto same = [](double x, double y) { return std::abs(x - y) < 1e-6; };
    return same(a.widthMm, b.widthMm) && same(a.heightMm, b.heightMm) && same(a.edgeMm, b.edgeMm) &&
           a.dotsPerInch == b.dotsPerInch;
}

}  // namespace

void ReportPrintout::OnPreparePrinting() {
    m_prepared = true;
    wxDC* dc = GetDC();
    if (dc == nullptr) return StopJob();
    // The pages are laid out as the PDF export lays them out for the same sheet: texts measured by
    // the same text engine at the same resolution. The layout made before the toolkit asked serves
    // its sheet.
    const graphics::PdfPaper paper = LayoutPaper();
    if (m_laidOutPaper && SameSheet(*m_laidOutPaper, paper)) return;
    if (!Paginate(paper, IsPreview())) return StopJob();
    if (m_paginated) m_paginated(m_driver.FirstChapterNumber());
}

bool ReportPrintout::Paginate(const graphics::PdfPaper& paper, bool preview) {
    m_paper = paper;
    m_laidOutPaper.reset();
    ++m_paginations;
    const report::DevicePage device =
        report::DevicePage::ForPaper(m_paper.widthMm, m_paper.heightMm, m_paper.dotsPerInch, m_paper.edgeMm);
    graphics::PdfSurface measuring(nullptr, m_paper);
    report::PrintJob job;
    job.preview = preview;
    if (!m_driver.BeginPrinting(measuring, device, job)) return false;
    m_laidOutPaper = m_paper;
    return true;
}

graphics::PdfPaper ReportPrintout::SetUpPaper() const {
    const CPrintFormInfo::PaperSize sheet = m_printerPaper ? *m_printerPaper : PaperSizeOfPrintData(ReportPrintData());
    graphics::PdfPaper paper;
    paper.widthMm = sheet.width;
    paper.heightMm = sheet.height;
    paper.edgeMm = 0.0;  // the toolkit prints the whole sheet
    return paper;
}

bool ReportPrintout::PrepareLayout(report::ReportRunWatcher& watcher, bool preview) {
    m_driver.SetWatcher(&watcher);
    const bool laidOut = Paginate(SetUpPaper(), preview);
    m_driver.SetWatcher(nullptr);
    if (laidOut && m_paginated) m_paginated(m_driver.FirstChapterNumber());
    return laidOut;
}

bool ReportPrintout::DrawPageOnPrinter(cairo_t* context, int contextDotsPerInch, int page) {
    report::PrintJob job;
    job.currentPage = page;
    return graphics::DrawPageOnContext(context, contextDotsPerInch, m_paper,
                                       [&](graphics::DrawingSurface& surface) { return m_driver.PrintPage(surface, job); });
}

void ReportPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    // The toolkit takes no job of no pages: a stopped one still counts one (not drawn).
    const int pages = std::max(m_driver.PageCount(), 1);
    *minPage = 1;
    *maxPage = pages;
    *pageFrom = 1;
    *pageTo = pages;
}

bool ReportPrintout::HasPage(int page) {
    return m_prepared && !m_failed && !m_stopped && page >= 1 && page <= m_driver.PageCount();
}

namespace {

// The printer's own drawing context when it is a cairo context (GTK's printing), else null.
cairo_t* PrinterContext([[maybe_unused]] wxDC& dc) {
#if defined(__WXGTK__) && wxUSE_GTKPRINT
    if (wxDynamicCast(dc.GetImpl(), wxGtkPrinterDCImpl) != nullptr) return static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
#endif
    return nullptr;
}

// The picture of a page drawn over the whole device of the DC, pixel for pixel.
void BlitPicture(wxDC& dc, const graphics::Image& picture) {
    if (picture.IsEmpty()) return;
    wxImage image(picture.width, picture.height, const_cast<unsigned char*>(picture.rgb.data()), true);
    double scaleX = 1.0, scaleY = 1.0;
    dc.GetUserScale(&scaleX, &scaleY);
    const wxPoint deviceOrigin = dc.GetDeviceOrigin();
    const wxPoint logicalOrigin = dc.GetLogicalOrigin();
    dc.SetUserScale(1.0, 1.0);
    dc.SetDeviceOrigin(0, 0);
    dc.SetLogicalOrigin(0, 0);
    dc.DrawBitmap(wxBitmap(image), 0, 0);
    dc.SetUserScale(scaleX, scaleY);
    dc.SetDeviceOrigin(deviceOrigin.x, deviceOrigin.y);
    dc.SetLogicalOrigin(logicalOrigin.x, logicalOrigin.y);
}

}  // namespace

bool ReportPrintout::OnPrintPage(int page) {
    if (!HasPage(page) || GetDC() == nullptr) return false;
    wxDC& dc = *GetDC();
    report::PrintJob job;
    job.preview = IsPreview();
    job.currentPage = page;
    const graphics::PageDrawer draw = [&](graphics::DrawingSurface& surface) { return m_driver.PrintPage(surface, job); };
    bool drawn = false;
    if (cairo_t* printer = IsPreview() ? nullptr : PrinterContext(dc)) {
        // On paper as in the PDF export: the same drawing through the same cairo calls.
        drawn = DrawPageOnPrinter(printer, DevicePage().pixelsPerInchX, page);
    } else if (IsPreview()) {
        // The preview's page: the export's drawing as a picture of the preview's size.
        const wxSize size = dc.GetSize();
        BlitPicture(dc, graphics::DrawPagePicture(size.x, size.y, m_paper, draw, &drawn));
    } else {
        // A printer of another toolkit: its own device context, one logical unit a device pixel.
        MapScreenSizeToDevice();
        const report::DevicePage device = DevicePage();
        graphics::WxDrawingSurface surface(dc, graphics::MapMode::Text, device.pixelsPerInchY);
        drawn = draw(surface);
    }
    // A page that could not be drawn ends the job: the pages after it stay blank.
    if (!drawn) m_stopped = true;
    return !m_stopped;
}

void ReportPrintout::OnEndPrinting() { m_driver.EndPrinting(); }

}  // namespace report_print
