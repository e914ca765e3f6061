#include "tests/common/report/support/pdf_pages.h"

#include "common/report/format/print_form_info.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_info.h"
#include "common/report/pages/print_page_manage_root.h"

#include <gtest/gtest.h>

namespace report_test {

ReportPdfPages::ReportPdfPages(report::ReportPage& page, const CPrintFormInfo& format,
                               const std::filesystem::path& path, const std::string& documentPath)
    : page_(page), pdf_(path.string(), {210.0, 297.0, 600, 5.0}) {
    if (!pdf_.IsOpen()) return;
    open_ = page_.SetupPrintMetrics(pdf_, format, &job_);
    page_.Format().Run().documentPath = documentPath;
}

void ReportPdfPages::BeginPage() {
    pdf_.BeginPage();
    page_.DrawPageFrame(pdf_, false);
    page_.DrawHeaderFooter(pdf_, &job_, page_.PageBox(), false);
    pdf_.SetFont(*page_.BodyFont());
}

void ReportPdfPages::EndPage() {
    pdf_.EndPage();
    ++job_.currentPage;
}

int WritePagesPdf(report::ReportPage& page, const CPrintFormInfo& format, const std::filesystem::path& path,
                  const std::vector<CPrintPageManageInfo>& records, const PagePrinter& print) {
    ReportPdfPages pdf(page, format, path, "/home/sekkei/" + path.stem().string() + ".zwd");
    EXPECT_TRUE(pdf.IsOpen()) << path << ": " << pdf.Error();
    if (!pdf.IsOpen()) return -1;
    for (std::size_t n = 0; n < records.size(); ++n) {
        pdf.BeginPage();
        EXPECT_TRUE(print(pdf.Surface(), records[n])) << path << ", page " << n + 1;
        pdf.EndPage();
    }
    const int pages = pdf.PageCount();
    const bool closed = pdf.Close();
    EXPECT_TRUE(closed) << path << ": " << pdf.Error();
    return closed ? pages : -1;
}

std::vector<CPrintPageManageInfo> PageRecords(const CPrintPageManageRoot& pages) {
    std::vector<CPrintPageManageInfo> records(static_cast<std::size_t>(pages.GetPageCount()));
    for (std::size_t n = 0; n < records.size(); ++n) pages.GetPage(static_cast<int>(n), records[n]);
    return records;
}

}  // namespace report_test
