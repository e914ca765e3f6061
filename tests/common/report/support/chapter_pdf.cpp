#include "tests/common/report/support/chapter_pdf.h"

#include "common/report/order/print_order.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace report_test {

report::ReportPdfResult WriteChapterPdf(report::ReportRunDriver& driver, PrintOrder& order,
                                        const std::vector<int>& chapters, const std::string& folder,
                                        const std::string& name, std::optional<bool> detailed,
                                        const report::ReportDocumentNames& names) {
    for (const int chapter : order.Chapters()) order.Deselect(chapter);
    for (const int chapter : chapters) order.Select(chapter);
    if (detailed)
        for (const int chapter : chapters) order.GetRecord(chapter)->m_bDetail = *detailed ? 1 : 0;
    CPrintFormInfo& format = driver.Program().PrintForm();
    format.m_bCoverPage = 0;
    format.m_bContentsPages = 0;

    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / folder;
    std::filesystem::create_directories(dir);
    driver.SetDocumentNames(names);
    return report::WriteReportPdf(driver, dir / (name + ".pdf"), {210.0, 297.0, 300, 0.0});
}

}  // namespace report_test
