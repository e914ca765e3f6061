// A report page drawn into a PDF with everything the chapters use: frame, header, footer and page
// number, headings, a formula line, a table with merged, two-line, spread, underlined, vertical,
// shaded and diagonal cells, a bracket column, the nine symbols and a dotted-leader list; the page
// is turned into a picture (zw_report_page/test-page-1.png under the test folder) to be looked at.

#include "common/graphics/pdf/pdf_surface.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "pdf_tools.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

int DrawTable(CPrintTable& table, const report::ReportPage& page, graphics::DrawingSurface& surface, int x, int y) {
    table.Draw(surface, page.PageX(x), page.PageY(y));
    std::array<int, 2> size{};
    return table.GetTotalSize(size)[1];
}

// Columns as wide as their widest text plus 2 mm (at least `least`).
void FitColumns(CPrintTable& table, const report::ReportPage& page, graphics::DrawingSurface& surface, int least) {
    for (int column = 0; column < table.GetColumnCount(); ++column) {
        int widest = least;
        for (int row = 0; row < table.GetRowCount(); ++row) {
            if (table.Cell(row, column).m_nFlags & cell::kMergeRight) continue;
            std::array<int, 2> size{};
            widest = std::max(widest, table.MeasureText(size, surface, row, table.Cell(row, column).m_strText)[0]);
        }
        table.SetColumnWidth(column, widest + page.MmToLogical(2.0));
    }
}

TEST(ReportTestPage, DrawsIntoAPdfAndAPicture) {
    if (!HavePdfTools()) GTEST_SKIP() << "poppler-utils not installed";
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed(messages);
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_report_page";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "test-page.pdf").string();

    CPrintFormInfo format;
    format.m_strHeaderOdd = "橋脚の設計計算書　$S";
    format.m_nHeaderPosition = 0;
    format.m_strFooterOdd = "$f";
    format.m_nFooterPosition = 2;
    format.m_nFrameStyle = 2;
    format.m_nFrameWidth = 3;

    graphics::PdfSurface pdf(path, {210.0, 297.0, 600, 5.0});
    ASSERT_TRUE(pdf.IsOpen());
    report::ReportPage page;
    page.SetDevicePage(report::DevicePage::ForPaper(210.0, 297.0, 600, 5.0));
    report::PrintJob job;
    ASSERT_TRUE(page.SetupPrintMetrics(pdf, format, &job));
    page.Format().Run().chapterNumber = 1;
    page.Format().Run().chapterName = "入力データ";
    page.Format().Run().documentTitle = "橋脚.zwd";
    const int pitch = page.Metrics().linePitch;
    const int x8 = page.MmToLogical(8.0);

    pdf.BeginPage();
    page.DrawPageFrame(pdf, false);
    page.DrawHeaderFooter(pdf, &job, page.PageBox(), false);
    pdf.SetFont(*page.BodyFont());
    int y = page.TopOfPage();
    y += page.PrintChapterTitle(&pdf, y, 1, "入力データ") + pitch;
    y += page.PrintSectionTitle(&pdf, y, 1, 1, "設計条件") + pitch;
    page.PrintMarkupLine(&pdf, x8, y, "滑動照査に用いる有効載荷幅 @RD[B][s]，単位体積重量 γ=24.5 kN/@RU[m][3]，"
                                      "@RD[θ][o]=@RU[tan][-1]@RD[ｋ][h]，@OL[x][y] @MM[][*] 2");
    y += 2 * pitch;
    y += page.PrintSubsectionTitle(&pdf, y, 1, 1, 1, "作用力") + pitch;

    const int row = page.Metrics().bodyFontHeight * 12 / 10;
    CPrintTable forces(5, 5, page.UnitsPerMm(), 1);
    page.SetupReportTable(forces, row);
    forces.SetRowHeight(3, 2 * row);
    forces.SetCell(0, 0, "荷重状態", 0x212);
    forces.SetCell(0, 1, "作用力", 0x112);
    forces.SetCell(0, 2, "", 0x112);
    forces.SetCell(0, 3, "", 0x12);
    forces.SetCell(0, 4, "判定", 0x212);
    forces.SetCell(1, 0, "", 0x12);
    forces.SetCell(1, 1, "V (kN)", 0x12);
    forces.SetCell(1, 2, "H (kN)", 0x12);
    forces.SetCell(1, 3, "M (kN･m)", 0x12);
    forces.SetCell(2, 0, "常時", 0x92);
    forces.SetCell(2, 1, "12345.6", 0x14);
    forces.SetCell(2, 2, "0.0", 0x14);
    forces.SetCell(2, 3, "-456.7", 0x14);
    forces.SetCell(2, 4, "OK", 0x2012);
    forces.SetCell(3, 0, "地震時\n(慣性力 右→)", 0x11);
    forces.SetCell(3, 1, "9876.5", 0x14);
    forces.SetCell(3, 2, "1234.5", 0x14);
    forces.SetCell(3, 3, "@RD[M][o]=98.7", 0x14);
    forces.SetCell(3, 4, "OUT", 0x4012);
    forces.SetCell(4, 0, "", 0x412);
    forces.SetCell(4, 1, "", 0x20012);
    forces.SetCell(4, 2, "", 0x20012);
    forces.SetCell(4, 3, "計算不能", 0x911);
    FitColumns(forces, page, pdf, page.MmToLogical(20.0));
    y += DrawTable(forces, page, pdf, x8, y) + pitch;

    CPrintTable symbols(2, 10, page.UnitsPerMm(), 1);
    page.SetupReportTable(symbols, page.MmToLogical(8.0));
    symbols.m_strFace = "ＭＳ ゴシック";
    symbols.SetCell(0, 0, "形状", 0x12);
    symbols.SetCell(1, 0, "鉛直", 0x52);
    for (int kind = 0; kind < 9; ++kind) {
        symbols.SetCell(0, kind + 1, std::to_string(kind), 0x12);
        symbols.SetCellSymbol(1, kind + 1, kind);
        symbols.SetColumnWidth(kind + 1, page.MmToLogical(12.0));
    }
    symbols.SetColumnWidth(0, page.MmToLogical(12.0));
    y += DrawTable(symbols, page, pdf, x8, y) + pitch;

    CPrintTable contents(4, 3, page.UnitsPerMm(), 0);
    page.SetupReportTable(contents, page.Metrics().bodyFontHeight * 3 / 2);
    const char* entries[] = {"§１. 入力データ", "   1-1. 設計条件", "   1-2. 作用力", "§２. 設計条件"};
    for (int i = 0; i < 4; ++i) {
        contents.SetCell(i, 0, entries[i], 0x11);
        contents.SetCell(i, 1, "", 0x200014);
        contents.SetCell(i, 2, std::to_string(i + 3), 0x14);
    }
    contents.SetColumnWidth(0, page.MmToLogical(50.0));
    contents.SetColumnWidth(1, page.MmToLogical(60.0));
    contents.SetColumnWidth(2, page.MmToLogical(10.0));
    y += DrawTable(contents, page, pdf, x8, y) + pitch;

    CPrintTable bracket(3, 3, page.UnitsPerMm(), 0);
    page.SetupReportTable(bracket, row);
    bracket.SetCell(0, 0, "荷重状態", 0x92);
    bracket.SetColumnWidth(0, page.MmToLogical(40.0));
    bracket.SetCell(0, 1, "", 0x40012);
    bracket.SetColumnWidth(1, page.MmToLogical(4.0));
    bracket.SetCell(0, 2, "常時", 0x11);
    bracket.SetCell(1, 2, "地震時", 0x11);
    bracket.SetCell(2, 2, "風荷重時", 0x11);
    bracket.SetCell(1, 0, "下線付き", 0x2011);
    y += DrawTable(bracket, page, pdf, x8, y);
    pdf.EndPage();
    ASSERT_TRUE(pdf.Close()) << pdf.Error();
    EXPECT_TRUE(messages.Shown().empty());

    std::string output;
    ASSERT_EQ(RunPdfTool({"pdftoppm", "-png", "-r", "80", path, (folder / "test-page").string()}, output), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "test-page-1.png"));
    std::string fonts;
    ASSERT_EQ(RunPdfTool({"pdffonts", path}, fonts), 0);
    EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("IPAGothic"), std::string::npos) << fonts;
}

}  // namespace
