#pragma once
// Report pages written to a PDF file by a test, to be turned into pictures (pdftoppm -png -r 80) and
// looked at: A4 at 600 dpi with 5 mm edges, a report run set up on the file's surface with the
// document's page format, and every page begun as the print pass begins it (frame, header and
// footer, the body font selected). Each program's tests give it their run's page.
//
//     report_test::ReportPdfPages pdf(context.Page(), model.GetPrintForm(), folder / "direct.pdf",
//                                     "/home/sekkei/橋台/direct.zwd");
//     ASSERT_TRUE(pdf.IsOpen()) << pdf.Error();
//     pdf.BeginPage();  ... draw on pdf.Surface() ...  pdf.EndPage();
//     ASSERT_TRUE(pdf.Close()) << pdf.Error();
//
// Pages a test has paginated go out in one call: WritePagesPdf.

#include "common/graphics/pdf/pdf_surface.h"
#include "common/report/layout/page_device.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CPrintFormInfo;
class CPrintPageManageInfo;
class CPrintPageManageRoot;

namespace report {
class ReportPage;
}

namespace report_test {

class ReportPdfPages {
public:
    // Opens the file and starts the page's run on it; documentPath is what the header prints of
    // the document's file.
    ReportPdfPages(report::ReportPage& page, const CPrintFormInfo& format, const std::filesystem::path& path,
                   const std::string& documentPath);

    bool IsOpen() const { return open_; }
    std::string Error() const { return pdf_.Error(); }
    graphics::PdfSurface& Surface() { return pdf_; }

    void BeginPage();
    // Ends the page; the next one gets the next page number.
    void EndPage();
    int PageCount() const { return pdf_.PageCount(); }
    bool Close() { return pdf_.Close(); }

private:
    report::ReportPage& page_;
    graphics::PdfSurface pdf_;
    report::PrintJob job_;
    bool open_ = false;
};

using PagePrinter = std::function<bool(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record)>;

// The pages of `records`, each begun as above and drawn by `print`, into the file. Every page that
// `print` refuses fails the test; the run's metrics are the PDF's afterwards. The pages written, -1
// when the file could not be opened or written (the test has failed).
int WritePagesPdf(report::ReportPage& page, const CPrintFormInfo& format, const std::filesystem::path& path,
                  const std::vector<CPrintPageManageInfo>& records, const PagePrinter& print);
// The page records of a pagination, in page order.
std::vector<CPrintPageManageInfo> PageRecords(const CPrintPageManageRoot& pages);

}  // namespace report_test
