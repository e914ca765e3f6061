#include "pier/report/support/pdf_pages.h"

#include "common/report/layout/report_page.h"

namespace report_test {

PdfPages::PdfPages(ReportBench& bench, const std::filesystem::path& path)
    : bench_(bench), pdf_(path.string(), {210.0, 297.0, 600, 5.0}) {
    if (!pdf_.IsOpen()) return;
    report::ReportPage& page = bench_.context.Page();
    open_ = page.SetupPrintMetrics(pdf_, bench_.document.GetModel().GetPrintForm(), &job_);
    page.Format().Run().documentPath = "/home/sekkei/橋脚/" + path.stem().string() + ".zwd";
}

void PdfPages::BeginPage() {
    const report::ReportPage& page = bench_.context.Page();
    pdf_.BeginPage();
    page.DrawPageFrame(pdf_, false);
    page.DrawHeaderFooter(pdf_, &job_, page.PageBox(), false);
    pdf_.SetFont(*page.BodyFont());
}

void PdfPages::EndPage() {
    pdf_.EndPage();
    ++job_.currentPage;
}

}  // namespace report_test
