#include "pier/report/support/chapter_pdf.h"

#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace report_test {

pier::ReportPdfResult WriteChapterPdf(pier::CVelquinDoc& document, const std::vector<int>& chapters,
                                      const std::string& folder, const std::string& name,
                                      std::optional<bool> detailed, const std::string& documentFile) {
    PrintOrder& order = document.GetModel().GetPrintOrder();
    order = PrintOrder();
    for (const int chapter : chapters) order.Select(chapter);
    if (detailed)
        for (const int chapter : chapters) order.GetRecord(chapter)->m_bDetail = *detailed ? 1 : 0;
    CPrintFormInfo& format = document.GetModel().GetPrintForm();
    format.m_bCoverPage = 0;
    format.m_bContentsPages = 0;

    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / folder;
    std::filesystem::create_directories(dir);
    const std::string file = (documentFile.empty() ? name : documentFile) + ".zwd";
    return pier::WriteReportPdf(document, dir / (name + ".pdf"), {210.0, 297.0, 300, 0.0},
                                {"/home/sekkei/" + file, file, "P1橋脚"});
}

}  // namespace report_test
