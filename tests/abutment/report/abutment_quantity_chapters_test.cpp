// Chapters 8 "数量計算" and 9 "概算工費" of the abutment report on the direct one-step fixture
// (fixtures/abutment_report_fixtures.h): every printed cell against the stored value it labels,
// the sums, the units kept gravitational, the formwork rows adding up to their stored cost, and the
// chapter contract (one page, one level-0 entry, the result pane's range, the same page twice, the
// document unchanged).
//
// Printed values of the fixture (its costs worked in abutment_report_fixtures_test.cpp):
//   quantities  concrete 24.6 + 49.9 = 74.5, formwork 59.2 + 33.4 = 92.6, rebar 2.5 + 4.0 = 6.5,
//               rates 0.100 and 0.080, excavation 140.3, slope n 0.5 → "掘削勾配 1:0.50"
//   costs       369 + 699 = 1,068; 296 + 167 = 463; 250 + 384 = 634; 281; total 2,446

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/structure/volume.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/quantities/quantity_chapters.h"
#include "tests/abutment/report/support/chapter_pdf.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/report/format/print_form_info.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/abutment_report_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace abutment_quantity_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::CTarvoVolume;
using abutment_report_fixtures::Fixture;
using Kind = graphics::RecordingSurface::CallKind;

// The cells of every table a writer draws.
struct TableGrab : report::TableObserver {
    struct Grid {
        int rows = 0, columns = 0;
        std::vector<std::vector<std::string>> text;
    };
    void OnLine(int, int, std::string_view) override {}
    void OnTable(const CPrintTable& table, int, int) override {
        Grid grid{table.GetRowCount(), table.GetColumnCount(), {}};
        for (int r = 0; r < grid.rows; ++r) {
            grid.text.emplace_back();
            for (int c = 0; c < grid.columns; ++c) grid.text.back().push_back(table.Cell(r, c).m_strText);
        }
        tables.push_back(grid);
    }
    std::vector<Grid> tables;
};

struct CellCase {
    int row, column;
    const char* text;
};

class AbutmentQuantityChapters : public testing::Test {
protected:
    AbutmentQuantityChapters() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        EXPECT_TRUE(abutment_report_fixtures::Build(Fixture::DirectOneStep, document));
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }
    void Start(std::int32_t mode) {
        document.SetOutputMode(mode);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
        report.Context().Pages().SetPrintSetActive(mode != CTamsoloDoc::kOutputPreview);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
    }
    // The table the chapter prints at the top of a page.
    TableGrab::Grid Table(int chapter) {
        Start(CTamsoloDoc::kOutputPrinting);
        TableGrab grab;
        auto* block = dynamic_cast<report::OneBlockChapter*>(report.Chapter(chapter));
        if (chapter == 8) static_cast<abutment::QuantityChapter*>(block)->SetObserver(&grab);
        if (chapter == 9) static_cast<abutment::CostChapter*>(block)->SetObserver(&grab);
        EXPECT_GT(block->PrintBlock(&surface, 47, 9), 0);
        EXPECT_EQ(grab.tables.size(), 1u);
        return grab.tables.empty() ? TableGrab::Grid{} : grab.tables[0];
    }
    static void ExpectCells(const TableGrab::Grid& grid, const std::vector<CellCase>& cells) {
        for (const CellCase& c : cells) {
            ASSERT_LT(c.row, grid.rows);
            ASSERT_LT(c.column, grid.columns);
            EXPECT_EQ(grid.text[c.row][c.column], c.text) << "cell (" << c.row << ", " << c.column << ")";
        }
    }
    CTarvoVolume& Volume() { return document.GetModel().GetVolume(); }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
};

TEST_F(AbutmentQuantityChapters, TheQuantityTablePrintsEachPartsValueInItsRowAndTheSums) {
    for (const std::int32_t unitSystem : {0, 1}) {
        SCOPED_TRACE(unitSystem);
        g_UnitSystem = unitSystem;  // the units stay gravitational either way
        const TableGrab::Grid grid = Table(8);
        EXPECT_EQ(grid.rows, 11);
        EXPECT_EQ(grid.columns, 6);
        ExpectCells(grid, {
            {0, 0, "項　目"}, {0, 2, "単位"}, {0, 3, "数　量"}, {0, 4, "備　考"},
            {1, 0, "ｺﾝｸﾘｰﾄ"}, {1, 1, "竪壁部"}, {1, 2, "@RU[m][3]"}, {1, 3, "24.6"},
            {2, 1, "底版部"}, {2, 3, "49.9"}, {3, 1, "計"}, {3, 3, "74.5"},
            {4, 0, "普通型枠"}, {4, 2, "@RU[m][2]"}, {4, 3, "59.2"}, {5, 3, "33.4"}, {6, 3, "92.6"},
            {7, 0, "鉄　　筋"}, {7, 2, "tf"}, {7, 3, "2.5"}, {8, 3, "4.0"}, {9, 3, "6.5"},
            {7, 4, "0.100"}, {7, 5, "tf/@RU[m][3]"}, {8, 4, "0.080"}, {8, 5, "tf/@RU[m][3]"}, {9, 4, ""},
            {10, 0, "掘　　削"}, {10, 2, "@RU[m][3]"}, {10, 3, "140.3"}, {10, 4, "掘削勾配 1:0.50"},
        });
    }
}

TEST_F(AbutmentQuantityChapters, TheCostTablePrintsQuantityPriceAndCostOfEachRowAndTheTotalAlone) {
    g_UnitSystem = 1;
    const TableGrab::Grid grid = Table(9);
    EXPECT_EQ(grid.rows, 13);
    EXPECT_EQ(grid.columns, 7);
    ExpectCells(grid, {
        {0, 0, "項　目"}, {0, 2, "数　量"}, {0, 4, "単　価"}, {0, 6, "工費(千円)"},
        {1, 2, "数量"}, {1, 3, "単位"}, {1, 4, "単価"}, {1, 5, "単位"},
        {2, 0, "ｺﾝｸﾘｰﾄ"}, {2, 1, "竪壁部"}, {2, 2, "24.6"}, {2, 3, "@RU[m][3]"}, {2, 4, "15,000"},
        {2, 5, "円/@RU[m][3]"}, {2, 6, "369"},
        {3, 1, "底版部"}, {3, 2, "49.9"}, {3, 4, "14,000"}, {3, 6, "699"},
        {4, 1, "計"}, {4, 2, "74.5"}, {4, 4, "-"}, {4, 5, "-"}, {4, 6, "1,068"},
        {5, 0, "普通型枠"}, {5, 2, "59.2"}, {5, 4, "5,000"}, {5, 5, "円/@RU[m][2]"}, {5, 6, "296"},
        {6, 2, "33.4"}, {6, 6, "167"}, {7, 2, "92.6"}, {7, 6, "463"},
        {8, 0, "鉄　　筋"}, {8, 2, "2.5"}, {8, 3, "tf"}, {8, 4, "100,000"}, {8, 5, "円/tf"}, {8, 6, "250"},
        {9, 2, "4.0"}, {9, 4, "96,000"}, {9, 6, "384"}, {10, 2, "6.5"}, {10, 6, "634"},
        {11, 0, "掘　　削"}, {11, 2, "140.3"}, {11, 3, "@RU[m][3]"}, {11, 4, "2,000"}, {11, 5, "円/@RU[m][3]"},
        {11, 6, "281"},
        {12, 0, "合　計"}, {12, 2, "-"}, {12, 3, "-"}, {12, 4, "-"}, {12, 5, "-"}, {12, 6, "2,446"},
    });
}

// Hand-set quantities where no fixture input gives the value:
//   123.4 m³ × 15,000 円/m³ × 0.001 = 1,851 (concrete of the wall);
//   a price of 1,234,567.4 円/m³ prints "1,234,567";
//   126.5 m² × 1,000 円/m² × 0.001 = 126.5, a tie: the part row prints 127 as the formwork cost
//   counts it, so 127 + 0 = 127 in 計 (printing the unrounded product by "%10.0f" would give "126");
//   everything 0: "0.0" quantities, "0" prices and costs.
TEST_F(AbutmentQuantityChapters, HandSetQuantitiesPrintRoundedAsTheCostCalculationCountsThem) {
    CTarvoVolume& v = Volume();
    v.m_dQuantity[CTarvoVolume::kConcreteRow][CTarvoVolume::kWallPart] = 123.4;
    v.m_dUnitPrice[CTarvoVolume::kConcreteFootingItem] = 1234567.4;
    v.m_dQuantity[CTarvoVolume::kFormworkRow][CTarvoVolume::kWallPart] = 126.5;
    v.m_dQuantity[CTarvoVolume::kFormworkRow][CTarvoVolume::kFootingPart] = 0.0;
    v.m_dUnitPrice[CTarvoVolume::kFormworkItem] = 1000.0;
    v.CalcCost();
    ExpectCells(Table(9), {{2, 6, "1,851"}, {3, 4, "1,234,567"}, {5, 6, "127"}, {6, 6, "0"}, {7, 6, "127"}});

    v = CTarvoVolume();
    v.CalcCost();
    ExpectCells(Table(8), {{1, 3, "0.0"}, {3, 3, "0.0"}, {9, 3, "0.0"}, {7, 4, "0.000"}, {10, 3, "0.0"},
                           {10, 4, "掘削勾配 1:0.00"}});
    ExpectCells(Table(9), {{2, 2, "0.0"}, {2, 4, "0"}, {2, 6, "0"}, {5, 6, "0"}, {7, 6, "0"}, {12, 6, "0"}});
}

// Each chapter: one page record under its index, one level-0 entry; in the result pane the entry
// is there too and carries the item's page range; a page printed twice draws the same; the saved
// document is unchanged by the run.
TEST_F(AbutmentQuantityChapters, EachChapterIsOnePageWithOneEntryAndPrintingChangesNothing) {
    PrintOrder& order = document.GetModel().GetPrintOrder();
    order.Select(8);
    order.Select(9);
    const auto before = abutment_report_fixtures::SavedBytes(document);
    Start(CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(report.PaginatePrintOrder(&surface));
    CPrintPageManageRoot& pages = report.Context().Pages();
    ASSERT_EQ(pages.GetPageCount(), 2);
    ASSERT_EQ(pages.GetContentsCount(), 2);
    for (int n = 0; n < 2; ++n) {
        CPrintPageManageInfo record;
        pages.GetPage(n, record);
        EXPECT_EQ(record.m_nChapterIndex, 8 + n);
        CContentsInfo entry;
        pages.GetContents(n, entry);
        EXPECT_EQ(entry.m_nLevel, 0);
        EXPECT_EQ(entry.m_strTitle, n == 0 ? "数量計算" : "概算工費");

        std::vector<std::vector<graphics::RecordingSurface::Call>> runs;
        for (int pass = 0; pass < 2; ++pass) {
            surface.Clear();
            ASSERT_TRUE(report.Chapter(8 + n)->PrintPage(surface, record));
            runs.push_back(surface.CallsOf(Kind::DrawText));
        }
        ASSERT_FALSE(runs[0].empty());
        ASSERT_EQ(runs[0].size(), runs[1].size());
        for (std::size_t k = 0; k < runs[0].size(); ++k) {
            EXPECT_EQ(runs[0][k].text, runs[1][k].text);
            EXPECT_EQ(runs[0][k].points, runs[1][k].points);
        }
    }
    EXPECT_EQ(abutment_report_fixtures::SavedBytes(document), before);

    Start(CTamsoloDoc::kOutputPreview);
    ASSERT_TRUE(report.PaginateResultItem(9, &surface));
    ASSERT_EQ(pages.GetPageCount(), 1);
    CContentsInfo entry;
    int first = -1;
    ASSERT_TRUE(pages.FindItemFirstPage(9, entry, first));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(entry.m_nLevel, 0);
    EXPECT_EQ(entry.m_nPageCount, 1);
    EXPECT_EQ(entry.m_nNumbers[0], 10);
}

// The smallest page format the report takes (130 mm between the top and bottom margins) with every
// font and the line pitch at their largest: each chapter's table still fits the body, so each
// chapter is one page with its block whole (never clipped); paginating with and without a surface
// cuts the same pages, and printing a page twice draws the same. A format 0.1 mm shorter is
// refused with its message, so no accepted format makes either block taller than the body.
TEST_F(AbutmentQuantityChapters, OnTheSmallestPageFormatEachChapterIsOneWholePage) {
    CPrintFormInfo& format = document.GetModel().GetPrintForm();
    format.m_dTopMargin = format.m_dBottomMargin = (297.0 - 130.0) / 2.0;
    format.m_bodyFont.m_nSize = CPrintFormInfo::kHighestFontSize;
    format.m_dLinePitch = CPrintFormInfo::kHighestPitch;
    for (CUseFontInfo& heading : format.m_headingFonts) heading.m_nSize = CPrintFormInfo::kHighestFontSize;
    PrintOrder& order = document.GetModel().GetPrintOrder();
    order.Select(8);
    order.Select(9);
    CPrintPageManageRoot& pages = report.Context().Pages();
    std::vector<std::vector<CPrintPageManageInfo>> passes;
    for (graphics::DrawingSurface* measuring : {static_cast<graphics::DrawingSurface*>(nullptr),
                                                static_cast<graphics::DrawingSurface*>(&surface)}) {
        Start(CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(report.PaginatePrintOrder(measuring));
        std::vector<CPrintPageManageInfo> cut;
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            cut.push_back(record);
        }
        passes.push_back(cut);
    }
    ASSERT_EQ(pages.GetPageCount(), 2);
    EXPECT_EQ(passes[0], passes[1]);
    const int body = report.Context().Page().GetPageHeight();
    EXPECT_NEAR(body, report.Context().Page().MmToLogical(130.0), 1);  // the corners round apart
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(8 + n);
        auto* chapter = dynamic_cast<report::OneBlockChapter*>(report.Chapter(8 + n));
        ASSERT_NE(chapter, nullptr);
        const int block = chapter->PrintBlock(nullptr, 0, 9 + n);
        EXPECT_GT(block, body / 2) << "the largest fonts make the table fill most of the body";
        EXPECT_LE(block, body);
        CPrintPageManageInfo record;
        pages.GetPage(n, record);
        EXPECT_EQ(record.m_nChapterIndex, 8 + n);
        std::vector<std::vector<graphics::RecordingSurface::Call>> runs;
        for (int pass = 0; pass < 2; ++pass) {
            surface.Clear();
            ASSERT_TRUE(chapter->PrintPage(surface, record));
            EXPECT_TRUE(surface.CallsOf(Kind::SetClipRect).empty()) << "drawn whole";
            runs.push_back(surface.CallsOf(Kind::DrawText));
        }
        ASSERT_FALSE(runs[0].empty());
        ASSERT_EQ(runs[0].size(), runs[1].size());
        for (std::size_t k = 0; k < runs[0].size(); ++k) {
            EXPECT_EQ(runs[0][k].text, runs[1][k].text);
            EXPECT_EQ(runs[0][k].points, runs[1][k].points);
        }
    }

    format.m_dBottomMargin += 0.1;
    messages.Clear();
    document.SetOutputMode(CTamsoloDoc::kOutputPrinting);
    EXPECT_FALSE(report.Context().Page().SetupPrintMetrics(surface, format, nullptr));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "印刷範囲が小さすぎます。ﾏｰｼﾞﾝを小さくするか大きな用紙を使用してください。");
}

// Both chapters of the fixture as a PDF to be looked at (pdftoppm -png -r 80), written by the
// report's own run: only when ZW_REPORT_PDF names a folder, where abutment_quantities.pdf is written.
TEST_F(AbutmentQuantityChapters, BothChaptersAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    const report::ReportPdfResult written = report_test::WriteChapterPdf(document, {8, 9}, folder, "abutment_quantities");
    ASSERT_TRUE(written.written) << written.error;
    EXPECT_EQ(written.pages, 2);
}

}  // namespace
}  // namespace abutment_quantity_test
