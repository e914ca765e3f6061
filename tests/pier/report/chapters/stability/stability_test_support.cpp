#include "pier/report/chapters/stability/stability_test_support.h"

#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace stability_test {

std::string JoinTexts(const std::vector<DrawCall>& calls) {
    std::string all = "|";
    for (const DrawCall& call : calls) all += call.text + "|";
    return all;
}

std::string DrawnTexts(report_test::ReportBench& bench, const report_test::SectionWriter& writer,
                       const std::string& what, int* height) {
    const int h = report_test::ExpectSectionContract(bench, writer, what);
    if (height != nullptr) *height = h;
    return JoinTexts(bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText));
}

bool Contains(const std::string& all, const std::string& text) { return all.find(text) != std::string::npos; }

pier::ReportPdfResult WriteChapterPdf(pier::CVelquinDoc& document, const std::string& name) {
    PrintOrder& order = document.GetModel().GetPrintOrder();
    order = PrintOrder();
    order.Select(8);
    document.GetModel().GetPrintForm().m_bCoverPage = 0;
    document.GetModel().GetPrintForm().m_bContentsPages = 0;
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_stability_chapter";
    std::filesystem::create_directories(folder);
    return pier::WriteReportPdf(document, folder / (name + ".pdf"), {210.0, 297.0, 300, 0.0},
                                {"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
}

}  // namespace stability_test
