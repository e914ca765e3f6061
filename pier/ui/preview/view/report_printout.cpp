#include "pier/ui/preview/view/report_printout.h"

#include <algorithm>

#include <wx/frame.h>
#include <wx/weakref.h>

#include "common/graphics/wx/wx_drawing_surface.h"
#include "platform/ui/wx_text.h"


namespace pier::ui {


ReportPrintout::ReportPrintout(CVelquinDoc& document, const ReportDocumentNames& names,
                               std::optional<CPrintFormInfo::PaperSize> printerPaper,
                               std::function<void(int)> paginated)
    : wxPrintout(U(names.title.empty() ? names.coverTitle : names.title)), m_driver(document),
      m_paginated(std::move(paginated)) {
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

void ReportPrintout::OnPreparePrinting() {
    m_prepared = true;
    wxDC* dc = GetDC();
    if (dc == nullptr) return StopJob();
    // One logical unit a device pixel, also on the preview's bitmap.
    MapScreenSizeToDevice();
    const report::DevicePage device = DevicePage();
    graphics::WxDrawingSurface surface(*dc, graphics::MapMode::Text, device.pixelsPerInchY);
    report::PrintJob job;
    job.preview = IsPreview();
    if (!m_driver.BeginPrinting(surface, device, job)) return StopJob();
    if (m_paginated) m_paginated(m_driver.FirstChapterNumber());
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

bool ReportPrintout::OnPrintPage(int page) {
    if (!HasPage(page) || GetDC() == nullptr) return false;
    MapScreenSizeToDevice();
    const report::DevicePage device = DevicePage();
    graphics::WxDrawingSurface surface(*GetDC(), graphics::MapMode::Text, device.pixelsPerInchY);
    report::PrintJob job;
    job.preview = IsPreview();
    job.currentPage = page;
    // A page that could not be drawn ends the job: the pages after it stay blank.
    if (!m_driver.PrintPage(surface, job)) m_stopped = true;
    return !m_stopped;
}

void ReportPrintout::OnEndPrinting() { m_driver.EndPrinting(); }

}  // namespace pier::ui
