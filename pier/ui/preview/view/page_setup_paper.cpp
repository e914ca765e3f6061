#include "pier/ui/preview/view/page_setup_paper.h"

#include <utility>

#include <wx/cmndata.h>
#include <wx/docview.h>
#include <wx/paper.h>

#include "common/report/layout/printer_page_metrics.h"

namespace pier::ui {

namespace {

constexpr double kA4Width = 210.0, kA4Height = 297.0;

// The resolution the toolkit prints and previews at for the data's print quality.
int DotsPerInchOf(const wxPrintData& data) {
    const wxPrintQuality quality = data.GetQuality();
    if (quality > 0) return quality;
    switch (quality) {
    case wxPRINT_QUALITY_HIGH: return 1200;
    case wxPRINT_QUALITY_LOW: return 300;
    case wxPRINT_QUALITY_DRAFT: return 150;
    default: return 600;
    }
}

}  // namespace

PrinterPaper PaperOfPrintData(const wxPrintData& data) {
    double width = kA4Width, height = kA4Height;
    const wxPrintPaperType* type =
        wxThePrintPaperDatabase != nullptr ? wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()) : nullptr;
    if (type != nullptr) {
        width = type->GetWidth() / 10.0;  // tenths of a millimetre
        height = type->GetHeight() / 10.0;
    }
    if (data.GetOrientation() == wxLANDSCAPE) std::swap(width, height);
    // The sheet as the device measures it, its printable area the whole sheet.
    const report::DevicePage device = report::DevicePage::ForPaper(width, height, DotsPerInchOf(data), 0.0);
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

void InstallPageSetupPaperSource() {
    SetPrinterPaperSource([]() -> std::optional<PrinterPaper> { return PaperOfPrintData(ReportPrintData()); });
}

}  // namespace pier::ui
