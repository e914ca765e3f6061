#pragma once
// Report pages written to a PDF file by a test, to be turned into pictures (pdftoppm -png -r 80) and
// looked at: A4 at 600 dpi with 5 mm edges, the bench's report run set up on the file's surface, and
// every page begun as the print pass begins it (frame, header and footer, the body font selected).
//
//     PdfPages pdf(bench, folder / "direct_si_ed4.pdf");
//     ASSERT_TRUE(pdf.IsOpen()) << pdf.Error();
//     pdf.BeginPage();  ... draw on pdf.Surface() ...  pdf.EndPage();
//     ASSERT_TRUE(pdf.Close()) << pdf.Error();

#include "common/graphics/pdf/pdf_surface.h"
#include "common/report/layout/page_device.h"
#include "pier/report/support/report_bench.h"

#include <filesystem>
#include <string>

namespace report_test {

class PdfPages {
public:
    // Opens the file and starts the bench's run on it; the run's document path names the file.
    PdfPages(ReportBench& bench, const std::filesystem::path& path);

    bool IsOpen() const { return open_; }
    std::string Error() const { return pdf_.Error(); }
    graphics::PdfSurface& Surface() { return pdf_; }

    void BeginPage();
    // Ends the page; the next one gets the next page number.
    void EndPage();
    int PageCount() const { return pdf_.PageCount(); }
    bool Close() { return pdf_.Close(); }

private:
    ReportBench& bench_;
    graphics::PdfSurface pdf_;
    report::PrintJob job_;
    bool open_ = false;
};

}  // namespace report_test
