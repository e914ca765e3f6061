#pragma once
// Report pages of the pier written to a PDF file by a test (common/report/support/pdf_pages.h) on
// the bench's report run; the run's document is /home/sekkei/橋脚/<the file's stem>.zwd.
//
//     PdfPages pdf(bench, folder / "direct_si_ed4.pdf");
//     ASSERT_TRUE(pdf.IsOpen()) << pdf.Error();
//     pdf.BeginPage();  ... draw on pdf.Surface() ...  pdf.EndPage();
//     ASSERT_TRUE(pdf.Close()) << pdf.Error();

#include "tests/common/report/support/pdf_pages.h"
#include "pier/report/support/report_bench.h"

#include <filesystem>

namespace report_test {

class PdfPages : public ReportPdfPages {
public:
    // Opens the file and starts the bench's run on it; the run's document path names the file.
    PdfPages(ReportBench& bench, const std::filesystem::path& path);
};

}  // namespace report_test
