// Chapter 5 "柱の設計(レベル２地震時)" on the fixtures: the items of a result block as the chapter's
// item table sets them (one matrix over edition, print mode, coefficient setting, isolation, the
// residual check, failure mode and μR), the block heading and the running title numbers, the page
// heading by edition, the sections and contents entries, the result-pane items, the design data
// tables, the inertia figure's box near the page bottom, and a page too small for a block.

#include "pier/report/chapters/steps/step_chapter_run.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_root.h"
#include "common/report/text/report_text.h"
#include "pier/calc/checks/column_level2_status.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/column_level2/column_level2_chapter.h"
#include "pier/report/chapters/conditions/column_level2_entry.h"
#include "common/report/order/print_order.h"
#include "pier/report/driver/chapter_table.h"
#include "pier/report/support/chapter_pdf.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "pier/report/pier_report_context.h"
#include "pier/report/tables/rc/column_hoop_tables.h"
#include "common/rc/check/rc_shear_arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace column_level2_chapter_test {

using report_fixtures::Fixture;
using report_test::PrintedPage;
using report_test::StepChapterRun;
using namespace pier;
using Kind = graphics::RecordingSurface::CallKind;

std::unique_ptr<report::ChapterWriter> MakeChapter(PierReportContext& context) {
    return std::make_unique<ColumnLevel2Chapter>(context);
}

// ---- the item table of a result block ----

struct BlockSetting {
    int edition;
    int mode;
    int dKind;  // the direction's level-2 coefficient setting
    bool isolated;
    bool residual;
    int failure;
    double muR;
};

// The chapter's item table, row by row: when item k belongs to a block.
bool TableShows(int k, const BlockSetting& b) {
    const bool computed = b.dKind != 1 && b.dKind != 3;
    const bool detail = b.mode == 2;
    const int e = b.edition;
    switch (k) {
    case 8: case 9: return e >= 3;
    case 11: case 12: case 14: case 28: return detail;
    case 17: case 19: return e < 3 && computed;
    case 18: return detail && e < 3 && computed;
    case 21: return e == 4 && computed;
    case 22: case 23: return e < 4 && b.isolated && computed;
    case 24: return e < 4 && !b.isolated && computed;
    case 29: return e < 3 && b.failure == 0;
    case 31: case 32: case 33: case 34: return e >= 3 && b.residual;
    case 35: return e >= 3 && b.residual && b.muR > 1.000001;
    default: return true;  // 10, 13, 15, 16, 20, 25, 26, 27, 30
    }
}

// Blank lines above item k (the table's column), mode 1 / mode 2.
int TableBlankLines(int k, int mode) {
    static const std::set<int> two{8, 9, 10, 11, 15, 16, 17, 20, 25, 31};
    if (k == 13) return mode == 1 ? 2 : 1;
    return two.count(k) ? 2 : 1;
}

TEST(ColumnLevel2Items, EveryItemAppearsExactlyAsTheItemTableSays) {
    report_test::ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
    CColumnLevel2Result& r = *column.GetLevel2Result(0, 0, 0);
    ASSERT_TRUE(r.m_bPresent);
    ColumnLevel2Block block(bench.context);
    const Level2Headings numbers{5, 2, 1};
    const int pitch = bench.Pitch();
    int checked = 0;
    for (int e = 0; e <= 4; ++e)
        for (int mode = 1; mode <= 2; ++mode)
            for (int dKind = 0; dKind <= 4; ++dKind)  // 4: any other setting
                for (bool isolated : {false, true})
                    for (bool residual : {false, true})
                        for (int failure : {0, 2})
                            for (double muR : {1.000001, 1.5}) {
                                const BlockSetting b{e, mode, dKind, isolated, residual, failure, muR};
                                g_CodeEdition = e;
                                column.m_eqBasic.m_nKhcInputAxis = dKind;
                                column.m_eqBasic.m_bIsolation = isolated;
                                column.m_eqBasic.m_bResidualCheck = residual;
                                r.m_bResidualChecked = residual;
                                r.m_nFailureMode = failure;
                                r.m_dMuR = muR;
                                for (int k = 8; k <= 35; ++k) {
                                    int n1 = 1, n2 = 1;
                                    const int alone = block.PrintColumnLevel2CheckItem(nullptr, 0, numbers, &n1, {0, 0, 0},
                                                                                       k, 1, mode);
                                    const int after = block.PrintColumnLevel2CheckItem(nullptr, 0, numbers, &n2, {0, 0, 0},
                                                                                       k, 0, mode);
                                    SCOPED_TRACE(testing::Message() << "E " << e << " mode " << mode << " kind " << dKind
                                                                    << " iso " << isolated << " res " << residual
                                                                    << " fail " << failure << " muR " << muR << " k " << k);
                                    ASSERT_GE(alone, 0);
                                    EXPECT_EQ(alone > 0, TableShows(k, b));
                                    if (alone > 0) EXPECT_EQ(after - alone, TableBlankLines(k, mode) * pitch);
                                    else EXPECT_EQ(after, 0);
                                    // A numbered title raises the running number, nothing else does.
                                    const bool titled = alone > 0 && !ColumnLevel2Block::ItemTitle(k, mode, e).empty();
                                    EXPECT_EQ(n1, titled ? 2 : 1);
                                    ++checked;
                                }
                            }
    EXPECT_EQ(checked, 5 * 2 * 5 * 2 * 2 * 2 * 2 * 28);
    int n = 1;
    for (int k : {7, 36, -1}) EXPECT_EQ(block.PrintColumnLevel2CheckItem(nullptr, 0, numbers, &n, {0, 0, 0}, k, 1, 1), -1);
    // A block without a result has no items.
    r.SetResultPresent(0);
    EXPECT_EQ(block.PrintColumnLevel2CheckItem(nullptr, 0, numbers, &n, {0, 0, 0}, 10, 1, 2), 0);
}

TEST(ColumnLevel2Items, EveryItemDrawsTheHeightItMeasuresWithItsHeadingAndTitle) {
    for (Fixture fixture : report_fixtures::kAllFixtures) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        report_test::ReportBench bench;
        bench.Open(fixture);
        ColumnLevel2Block block(bench.context);
        for (int mode = 1; mode <= 2; ++mode)
            for (int k = 8; k <= 35; ++k)
                for (int first : {0, 1}) {
                    if (!block.IsItemShown({0, 0, 0}, k, mode)) continue;
                    EXPECT_GT(report_test::ExpectSectionContract(
                                  bench,
                                  [&](graphics::DrawingSurface* s, int y) {
                                      int n = 3;
                                      return block.PrintColumnLevel2CheckItem(s, y, {5, 2, 1}, &n, {0, 0, 0}, k, first,
                                                                              mode);
                                  },
                                  "item " + std::to_string(k)),
                              0);
                }
    }
}

// Texts drawn on the bench's recorder.
std::vector<std::string> Drawn(report_test::ReportBench& bench) {
    std::vector<std::string> texts;
    for (const auto& call : bench.surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool HasPrefix(const std::vector<std::string>& texts, const std::string& prefix) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
}

// Draws the block's items in a row as the chapter walks them, the running number handed on.
std::vector<std::string> DrawBlock(report_test::ReportBench& bench, ColumnLevel2Block& block, const Level2Block& at,
                                   int mode, int* number) {
    bench.surface.Clear();
    bench.surface.SetFont(*bench.context.Page().BodyFont());
    int y = 0;
    for (int k = 8; k <= 35; ++k) {
        const int h = block.PrintColumnLevel2CheckItem(&bench.surface, y, {5, 2, 3}, number, at, k, y == 0, mode);
        EXPECT_GE(h, 0) << k;
        y += std::max(h, 0);
    }
    return Drawn(bench);
}

TEST(ColumnLevel2Items, TheBlockHeadingAndTheRunningNumbersOfTheTitles) {
    report_test::ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
    ASSERT_TRUE(column.GetLevel2Direction(0)->HasLevel2Result(0, 1));
    column.m_eqBasic.m_nKhcInputAxis = 0;
    column.m_eqBasic.m_bResidualCheck = 0;
    ColumnLevel2Block block(bench.context);
    const std::string inertia = report::FormatText("5-2-3 .慣性力方向 [%s - %s]", GetDirectionName(0, 1),
                                                   GetDirectionSideName(0, 0));

    g_CodeEdition = 4;
    column.GetLevel2Result(0, 0, 0)->SetPrintMode(1);
    int number = 1;
    auto texts = DrawBlock(bench, block, {0, 0, 0}, 1, &number);
    EXPECT_TRUE(Has(texts, inertia)) << testing::PrintToString(texts);
    EXPECT_TRUE(Has(texts, std::string("5-2-3-1. 地震動  ") + GetSeismicTypeName(0, 0)));
    // Mode 1 at H14: 8, 9, 10, 13, 15, 16, 20, 25 carry the titles 1) to 8).
    for (const char* title : {"1)骨格曲線における降伏曲率および降伏変位の計算", "2)終局時の水平変位の計算",
                              "3)Ｐ－δ関係", "4)せん断耐力の計算", "5)破壊形態の判定",
                              "7)レベル２地震時の設計水平震度の計算", "8)地震時保有水平耐力の判定"})
        EXPECT_TRUE(Has(texts, title)) << title;
    EXPECT_TRUE(HasPrefix(texts, "6)許容塑性率")) << testing::PrintToString(texts);
    EXPECT_EQ(number, 9);

    // The type-II block after a printed type-I block of the side: block number 2, no inertia heading.
    number = 1;
    texts = DrawBlock(bench, block, {0, 0, 1}, 1, &number);
    EXPECT_FALSE(HasPrefix(texts, "5-2-3 ."));
    EXPECT_TRUE(Has(texts, std::string("5-2-3-2. 地震動  ") + GetSeismicTypeName(1, 0)));
    // ... and when type I is not printed, it is block 1 under its own inertia heading.
    column.GetLevel2Result(0, 0, 0)->SetPrintMode(0);
    number = 1;
    texts = DrawBlock(bench, block, {0, 0, 1}, 1, &number);
    EXPECT_TRUE(Has(texts, inertia));
    EXPECT_TRUE(Has(texts, std::string("5-2-3-1. 地震動  ") + GetSeismicTypeName(1, 0)));

    // Below H8: item 10 opens the block, no motion line, the older titles.
    g_CodeEdition = 2;
    number = 1;
    texts = DrawBlock(bench, block, {0, 0, 0}, 1, &number);
    EXPECT_TRUE(Has(texts, inertia));
    EXPECT_FALSE(HasPrefix(texts, "5-2-3-1."));
    EXPECT_TRUE(Has(texts, "1)Ｐ－δ関係"));
    // 10, 13, 15, 16 take 1) to 4).
    EXPECT_TRUE(Has(texts, "5)等価固有周期の計算"));
    EXPECT_TRUE(Has(texts, "6)等価水平震度の計算"));
    // A bare title when the running number is below 1.
    number = 0;
    texts = DrawBlock(bench, block, {0, 0, 0}, 1, &number);
    EXPECT_TRUE(Has(texts, "Ｐ－δ関係"));
    EXPECT_EQ(number, 0);
}

// ---- the chapter ----

class ColumnLevel2ChapterTest : public testing::Test {
protected:
    void Open(Fixture fixture, double paper = 297.0) { run = std::make_unique<StepChapterRun>(fixture, paper); }
    CTarvoPCalc& Model() { return run->Model(); }
    void Print() {
        std::string failure;
        ASSERT_TRUE(run->Run(MakeChapter, pages, failure)) << failure;
    }
    std::vector<CContentsInfo> Contents() {
        std::vector<CContentsInfo> entries;
        const CPrintPageManageRoot& root = run->bench.context.Pages();
        for (int n = 0; n < root.GetContentsCount(); ++n) {
            CContentsInfo entry;
            root.GetContents(n, entry);
            entries.push_back(entry);
        }
        return entries;
    }
    std::vector<std::string> Titles(int level) {
        std::vector<std::string> titles;
        for (const CContentsInfo& entry : Contents())
            if (entry.m_nLevel == level) titles.push_back(entry.m_strTitle);
        return titles;
    }
    void SetAllPrintModes(int mode) {
        for (int d = 0; d < 2; ++d)
            for (int s = 0; s < 2; ++s)
                for (int t = 0; t < 2; ++t) Model().GetColumnInfo().GetLevel2Result(d, s, t)->SetPrintMode(mode);
    }

    std::unique_ptr<StepChapterRun> run;
    std::vector<PrintedPage> pages;
};

TEST_F(ColumnLevel2ChapterTest, ThePageHeadingFollowsTheEditionAndTheContentsKeepTheChapterName) {
    for (int e : {4, 3}) {
        SCOPED_TRACE(e);
        Open(Fixture::DirectSi4);
        g_CodeEdition = e;
        Print();
        ASSERT_FALSE(pages.empty());
        const auto headings = report_test::Headings(pages);
        ASSERT_GE(headings.size(), 1u);
        EXPECT_EQ(headings[0], "1-1 .設計条件");
        EXPECT_EQ(pages[0].texts[0], e == 4 ? "§1.柱の設計(レベル２地震時)" : "§1.柱の設計(地震時保有水平耐力法による照査)");
        const auto chapters = Titles(0);
        ASSERT_EQ(chapters.size(), 1u);
        EXPECT_EQ(chapters[0], "柱の設計(レベル２地震時)");
    }
}

TEST_F(ColumnLevel2ChapterTest, DirectionsWithResultsTakeTheNextSectionNumbersAndEachBlockItsPages) {
    Open(Fixture::DirectSi4);
    g_CodeEdition = 4;
    SetAllPrintModes(1);
    ASSERT_TRUE(calc::HasColumnLevel2Result(Model(), 0));
    ASSERT_TRUE(calc::HasColumnLevel2Result(Model(), 1));
    Print();
    const std::string axis = report::FormatText("%sの照査", GetDirectionName(0, 1));
    const std::string perp = report::FormatText("%sの照査", GetDirectionName(1, 1));
    EXPECT_EQ(Titles(1), (std::vector<std::string>{"設計条件", axis, perp}));
    const auto contents = Contents();
    EXPECT_EQ(contents[2].m_nNumbers[1], 2);
    EXPECT_EQ(contents[3].m_nNumbers[1], 3);
    // Every block of the fixture opens a page with its inertia heading or its motion line.
    int blocks = 0;
    for (const PrintedPage& page : pages)
        if (page.record.m_nStartSection >= ColumnLevel2Chapter::kDirection &&
            report_test::PageHas(page, "1)骨格曲線における降伏曲率および降伏変位の計算"))
            ++blocks;
    EXPECT_EQ(blocks, 8);
    // Without a perpendicular result the chapter has one direction section, without an entry.
    for (int s = 0; s < 2; ++s)
        for (int t = 0; t < 2; ++t) Model().GetColumnInfo().GetLevel2Result(1, s, t)->SetResultPresent(0);
    Print();
    EXPECT_EQ(Titles(1), (std::vector<std::string>{"設計条件", axis}));
}

TEST_F(ColumnLevel2ChapterTest, SummaryPrintKeepsTheDesignConditionsToTheirFixedSteps) {
    Open(Fixture::DirectSi4);
    g_CodeEdition = 4;
    run->SetDetail(5, false);
    Model().GetColumnInfo().m_eqBasic.m_bIsolation = 1;
    Print();
    const auto& chapter = dynamic_cast<ColumnLevel2Chapter&>(*run->chapter);
    for (int step : {4, 5, 6, 7}) EXPECT_FALSE(chapter.IsStepPrinted(step)) << step;
    for (int step : {0, 1, 3}) EXPECT_TRUE(chapter.IsStepPrinted(step)) << step;
    const auto texts = report_test::AllTexts(pages);
    EXPECT_FALSE(Has(texts, "橋の減衰定数 ｈ"));
    run->SetDetail(5, true);
    Print();
    EXPECT_TRUE(Has(report_test::AllTexts(pages), "計算方向"));
}

TEST_F(ColumnLevel2ChapterTest, ResultPaneItemsLayOutTheirSections) {
    Open(Fixture::DirectSi4);
    g_CodeEdition = 4;
    PierReportContext& context = run->bench.context;
    run->bench.document.SetOutputMode(CVelquinDoc::kOutputResultPane);
    CPrintPageManageRoot& root = context.Pages();
    root.SetPrintSetActive(false);
    const auto layOut = [&](int item) {
        root.RemoveAllPages();
        root.RemoveAllContents();
        context.SetCurrentResultItem(item);
        ColumnLevel2Chapter chapter(context);
        EXPECT_TRUE(chapter.Paginate(nullptr));
        std::set<int> steps;
        for (int n = 0; n < root.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            root.GetPage(n, record);
            steps.insert(record.m_nStartSection);
        }
        return steps;
    };
    for (int item : {5, 29}) {
        const std::set<int> steps = layOut(item);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(*steps.begin(), ColumnLevel2Chapter::kDesignConditions) << item;
        EXPECT_LT(*steps.rbegin(), ColumnLevel2Chapter::kDirection) << item;
    }
    EXPECT_EQ(layOut(30), (std::set<int>{ColumnLevel2Chapter::kDirection}));
    EXPECT_EQ(layOut(31), (std::set<int>{ColumnLevel2Chapter::kDirection + 1}));
    // The item's entry carries its page range.
    bool stamped = false;
    for (const CContentsInfo& e : Contents())
        if (e.m_nResultItem == 31 && e.m_nPageCount > 0) stamped = true;
    EXPECT_TRUE(stamped);
    EXPECT_TRUE(layOut(28).empty());
    // Item 31 without perpendicular results: nothing laid out, no range stamped.
    for (int s = 0; s < 2; ++s)
        for (int t = 0; t < 2; ++t) Model().GetColumnInfo().GetLevel2Result(1, s, t)->SetResultPresent(0);
    EXPECT_TRUE(layOut(31).empty());
    EXPECT_TRUE(Contents().empty());
}

TEST_F(ColumnLevel2ChapterTest, APageTooShortForABlockStillEnds) {
    // The shortest paper the page format takes (its body just above 130 mm): a unit taller than the
    // body would take a page of its own, drawn clipped; the chapter ends with every block laid out.
    Open(Fixture::DirectSi4, 200.0);
    g_CodeEdition = 4;
    SetAllPrintModes(1);
    Print();
    EXPECT_GT(pages.size(), 20u);
    EXPECT_LT(pages.size(), 2000u);
}

TEST_F(ColumnLevel2ChapterTest, TheLevel2SectionsStandInTheDesignConditionsFaceByFace) {
    // A4 short enough that the bar positions of the base section run over pages.
    Open(Fixture::DirectSi4, 200.0);
    g_CodeEdition = 4;
    Print();
    const auto& chapter = dynamic_cast<ColumnLevel2Chapter&>(*run->chapter);
    EXPECT_TRUE(chapter.IsStepPrinted(ColumnLevel2Chapter::kSections));
    const auto texts = report_test::AllTexts(pages);
    // The figure's heading, then faces 0..3 in order, each named by the side it holds.
    std::vector<std::string> order{"配筋断面", "■柱基部", "[終点側]", "[起点側]", "[左側]", "[右側]", "帯鉄筋"};
    EXPECT_TRUE(report_test::IsSubsequence(order, texts)) << testing::PrintToString(texts);
    // Every bar of every face once, whatever the pages: only faces 0 and 1 hold -700 mm (their bars
    // stand 200 mm apart from -900 mm), only faces 2 and 3 -1200 mm; each face's caption once.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("-700.0")), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("-1200.0")), 2);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("[左側(1) ～", 0) == 0; }), 2);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("[起点側(1) ～", 0) == 0; }), 2);
    // A page that opens inside a bar-position table begins with its head rows ("段", "1 段", "No."),
    // without the caption; the rows go on from where the page before stopped.
    bool continued = false;
    for (const PrintedPage& page : pages)
        if (page.record.m_nStartSection == ColumnLevel2Chapter::kSections && page.texts.size() > 4 &&
            page.texts[0] == "段" && page.texts[2] == "No.") {
            continued = true;
            EXPECT_NE(page.texts[3], "1");
        }
    EXPECT_TRUE(continued);

    // Without level-2 sections the step is left out.
    while (Model().GetColumnInfo().GetLevel2SectionCount() > 0) Model().GetColumnInfo().RemoveLevel2Section(0);
    Print();
    EXPECT_FALSE(dynamic_cast<ColumnLevel2Chapter&>(*run->chapter).IsStepPrinted(ColumnLevel2Chapter::kSections));
    EXPECT_EQ(report_test::PageOf(pages, "配筋断面"), -1);
}

TEST_F(ColumnLevel2ChapterTest, ABarRowTallerThanThePageStillEnds) {
    // The shortest paper with a body font of 150 points: table rows 1.2 × 52.9 mm high, so one
    // bar-position row under its caption and its two head rows is taller than the page body; it
    // takes a page of its own, drawn clipped, each further row too, and the chapter ends with every
    // bar printed once.
    Open(Fixture::DirectSi4, 200.0);
    g_CodeEdition = 4;
    SetAllPrintModes(0);
    Model().GetPrintForm().m_bodyFont.m_nSize = 1500;
    run->bench.StartRun();
    ColumnLevel2SectionLayout layout(run->bench.context);
    ASSERT_GT(layout.PrintColumnLevel2BarPositions(nullptr, 0, 0, 0, 0, 0, 1), run->bench.context.Page().GetPageHeight());
    Print();
    EXPECT_LT(pages.size(), 2000u);
    const auto texts = report_test::AllTexts(pages);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("配筋断面")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("-700.0")), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("-1200.0")), 2);
}

TEST_F(ColumnLevel2ChapterTest, TheProgramTableMakesThisChapter) {
    Open(Fixture::DirectSi4);
    const ChapterFactory& make = GetChapterFactory(5);
    ASSERT_TRUE(make);
    auto chapter = make(run->bench.context);
    EXPECT_NE(dynamic_cast<ColumnLevel2Chapter*>(chapter.get()), nullptr);
    EXPECT_EQ(chapter->ChapterTitle(), "柱の設計(レベル２地震時)");
}

// ---- the design data ----

// The shared hoop table measured alone.
struct ColumnHoopTablesProbe : ColumnHoopTables {
    using ColumnHoopTables::ColumnHoopTables;
    int Height(const std::vector<HoopRow>& rows, int first, int last, bool ties) const {
        graphics::Point p{0, 0};
        return PrintHoopTable(nullptr, p, rows, first, last, ties);
    }
};

TEST(ColumnLevel2Data, TablesHaveTheirRowsByEditionAndSwitches) {
    report_test::ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    ColumnLevel2DataSections data(bench.context);
    CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
    const int row = bench.context.Page().Metrics().bodyFontHeight * 12 / 10;
    const int pitch = bench.Pitch();
    graphics::Point p = bench.Start();

    column.m_eqBasic.m_nEccentricMoment = 0;
    EXPECT_EQ(data.PrintLoadCaseReferenceTable(nullptr, p), 5 * row);
    column.m_eqBasic.m_nEccentricMoment = 1;  // the Me row and its note
    EXPECT_EQ(data.PrintLoadCaseReferenceTable(nullptr, p), 6 * row + pitch);
    EXPECT_EQ(data.PrintColumnLevel2LoadCaseReference(nullptr, 0, 0), 6 * row + pitch + 4 * pitch);
    EXPECT_EQ(data.PrintColumnLevel2LoadCaseReference(nullptr, 0, 1), 6 * row + pitch + 2 * pitch);

    g_CodeEdition = 4;
    EXPECT_EQ(data.PrintLevel2SeismicCoefficientTable(nullptr, p, 1), 4 * row);
    g_CodeEdition = 2;
    EXPECT_EQ(data.PrintLevel2SeismicCoefficientTable(nullptr, p, 1), 3 * row);
    EXPECT_EQ(data.PrintColumnLevel2NaturalPeriod(nullptr, 0, 1), 0);  // never below H8

    column.m_eqBasic.m_bIsolation = 0;
    EXPECT_EQ(data.PrintColumnLevel2Damping(nullptr, 0, 1), 0);
    column.m_eqBasic.m_bIsolation = 1;
    EXPECT_EQ(data.PrintColumnLevel2Damping(nullptr, 0, 1), 2 * row + 2 * pitch);

    // Entered coefficients only with setting 1 or 2; the stored results' always.
    column.m_eqBasic.m_nKhcInputAxis = 0;
    column.m_eqBasic.m_nKhcInputPerp = 3;
    EXPECT_EQ(data.PrintColumnLevel2SeismicCoefficients(nullptr, 0, 1, 0), 0);
    EXPECT_EQ(data.PrintColumnLevel2SeismicCoefficients(nullptr, 0, 1, 1), 3 * row + 2 * pitch);
    column.m_eqBasic.m_nKhcInputPerp = 2;
    EXPECT_EQ(data.PrintColumnLevel2SeismicCoefficients(nullptr, 0, 1, 0), 3 * row + 2 * pitch);
}

TEST(ColumnLevel2Data, TheCoefficientTableShowsEnteredOrStoredValues) {
    report_test::ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    g_CodeEdition = 4;
    ColumnLevel2DataSections data(bench.context);
    CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
    column.m_eqBasic.m_nKhcInputAxis = 1;
    column.m_eqBasic.m_nKhcInputPerp = 0;
    column.m_eqDir[0].m_dKhInput[1][0] = 0.735;  // "%10.2f" → 0.73 or 0.74 by rounding: take 0.7349
    column.m_eqDir[0].m_dKhInput[1][0] = 0.7349;
    column.m_eqDir[0].m_results[0][1].m_dKhUsed = 1.25;
    graphics::Point p = bench.Start();
    bench.surface.Clear();
    bench.surface.SetFont(*bench.context.Page().BodyFont());
    data.PrintLevel2SeismicCoefficientTable(&bench.surface, p, 0);
    auto texts = Drawn(bench);
    EXPECT_TRUE(Has(texts, "0.73"));
    // The perpendicular direction computes its coefficients: four dashes.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("-")), 4);
    bench.surface.Clear();
    p = bench.Start();
    data.PrintLevel2SeismicCoefficientTable(&bench.surface, p, 1);
    texts = Drawn(bench);
    EXPECT_TRUE(Has(texts, "1.25"));
}

TEST(ColumnLevel2Data, TheInertiaFigureShrinksToSixtyMillimetresThenMovesOn) {
    report_test::ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    ColumnLevel2DataSections data(bench.context);
    const report::ReportPage& page = bench.context.Page();
    const int bottom = page.GetPageHeight();
    const auto at = [&](double roomMm) { return bottom - bench.Mm(roomMm); };
    // Room below y of 150 mm: the box begins 5 mm down with 145 mm left, 100 mm high → 105 mm.
    EXPECT_EQ(data.PrintColumnLevel2InertiaFigure(nullptr, at(150)), bench.Mm(100) + bench.Mm(5));
    // 85 mm of room: 80 mm below the box's top, all of it → 85 mm (fits).
    const graphics::Rect box = data.InertiaFigureBox(at(85));
    EXPECT_EQ(box.bottom, bottom);
    EXPECT_NEAR(data.PrintColumnLevel2InertiaFigure(nullptr, at(85)), bench.Mm(85), 2);
    // 60 mm of room: the box stays 60 mm high → 65 mm, more than the room: the flow moves it on.
    EXPECT_EQ(data.PrintColumnLevel2InertiaFigure(nullptr, at(60)), bench.Mm(60) + bench.Mm(5));
    // Width: 140 mm centred in a body wider than that.
    const graphics::Rect wide = data.InertiaFigureBox(0);
    EXPECT_EQ(wide.right - wide.left, std::min(bench.Mm(140), page.GetPageWidth()));
    EXPECT_NEAR(wide.left, page.GetPageWidth() - wide.right, 1);
    EXPECT_EQ(report_test::ExpectSectionContract(
                  bench, [&](graphics::DrawingSurface* s, int y) { return data.PrintColumnLevel2InertiaFigure(s, y); },
                  "inertia figure"),
              bench.Mm(105));
}

TEST(ColumnLevel2Data, EveryWriterDrawsTheHeightItMeasures) {
    for (Fixture fixture : report_fixtures::kAllFixtures) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        report_test::ReportBench bench;
        bench.Open(fixture);
        CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
        column.m_eqBasic.m_bIsolation = 1;
        column.m_eqBasic.m_nEccentricMoment = 1;
        column.m_eqBasic.m_nKhcInputAxis = 2;
        ColumnLevel2DataSections data(bench.context);
        for (int first : {0, 1}) {
            const std::vector<std::pair<std::string, report_test::SectionWriter>> writers{
                {"conditions", [&](graphics::DrawingSurface* s, int y) { return data.PrintColumnLevel2DesignConditions(s, y, 5, 1, first, 0); }},
                {"data title", [&](graphics::DrawingSurface* s, int y) { return data.PrintColumnLevel2DesignConditions(s, y, 2, 8, first, 1); }},
                {"calc", [&](graphics::DrawingSurface* s, int y) { return data.PrintColumnLevel2CalcConditions(s, y); }},
                {"load cases", [&](graphics::DrawingSurface* s, int y) { return data.PrintColumnLevel2LoadCaseReference(s, y, first); }},
                {"damping", [&](graphics::DrawingSurface* s, int y) { return data.PrintColumnLevel2Damping(s, y, first); }},
                {"coefficients", [&](graphics::DrawingSurface* s, int y) { return data.PrintColumnLevel2SeismicCoefficients(s, y, first, 0); }},
                {"period", [&](graphics::DrawingSurface* s, int y) { return data.PrintColumnLevel2NaturalPeriod(s, y, first); }},
            };
            for (const auto& [name, writer] : writers) EXPECT_GE(report_test::ExpectSectionContract(bench, writer, name), 0);
        }
    }
}

TEST(ColumnLevel2Data, TheHoopsOfTheLevel2PositionsOpenWithTheirTitlesOnTheFirstChunkOnly) {
    report_test::ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    ColumnLevel2DataSections data(bench.context);
    // A second range above the fixture's one, from 3 m.
    CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
    ASSERT_EQ(data.Level2HoopCount(0), 1);
    auto upper = std::make_unique<CRcShearConfinedArrInfo>();
    upper->m_dStoredValue = 3.0;
    upper->m_strBarName = "D16";
    upper->m_nSets = 2;
    column.InsertLevel2Tie(0, std::move(upper), 1);
    ASSERT_EQ(data.Level2HoopCount(0), 2);
    const int pitch = bench.Pitch();
    // The table's own part: from the shared hoop table, measured alone.
    ColumnHoopTablesProbe probe(bench.context);
    const int table = probe.Height(Level2HoopRows(bench.document.GetModel(), 0), 0, -1,
                                   bench.document.GetModel().GetColumnInfo().UsesLateralTies() != 0);
    // Not first on the page: 2 blank lines, "帯鉄筋" (2), "■橋軸方向" (2).
    EXPECT_EQ(data.PrintColumnLevel2Hoops(nullptr, 0, 0, 0, -1, 0), 6 * pitch + table);
    EXPECT_EQ(data.PrintColumnLevel2Hoops(nullptr, 0, 0, 0, -1, 1), 4 * pitch + table);
    // The perpendicular direction has no "帯鉄筋" title; a continuation no title at all.
    if (data.Level2HoopCount(1) > 0) {
        const int across = probe.Height(Level2HoopRows(bench.document.GetModel(), 1), 0, -1,
                                        bench.document.GetModel().GetColumnInfo().UsesLateralTies() != 0);
        EXPECT_EQ(data.PrintColumnLevel2Hoops(nullptr, 0, 1, 0, -1, 1), 2 * pitch + across);
    }
    const int rest = probe.Height(Level2HoopRows(bench.document.GetModel(), 0), 1, -1,
                                  bench.document.GetModel().GetColumnInfo().UsesLateralTies() != 0);
    EXPECT_EQ(data.PrintColumnLevel2Hoops(nullptr, 0, 0, 1, -1, 0), rest);
    EXPECT_EQ(report_test::ExpectSectionContract(
                  bench, [&](graphics::DrawingSurface* s, int y) { return data.PrintColumnLevel2Hoops(s, y, 0, 0, -1, 0); },
                  "hoops"),
              6 * pitch + table);
}

TEST(ColumnLevel2Data, TheDesignConditionsChapterPrintsTheDataThroughThisChapter) {
    report_test::ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    g_CodeEdition = 4;
    ColumnLevel2DataSections data(bench.context);
    // Installed with the chapter: item 0 is the data title alone (no chapter heading).
    const int title = PrintColumnLevel2DataItem(bench.context, nullptr, 0, 2, 8, 0, true);
    EXPECT_EQ(title, data.PrintColumnLevel2DesignConditions(nullptr, 0, 2, 8, 1, 1));
    bench.surface.Clear();
    PrintColumnLevel2DataItem(bench.context, &bench.surface, 0, 2, 8, 0, true);
    auto texts = Drawn(bench);
    EXPECT_TRUE(Has(texts, "レベル２地震時に対する照査に用いるデータ諸元"));
    EXPECT_FALSE(HasPrefix(texts, "2 ."));
    // Item 4 shows the stored results' coefficients even when no direction enters them.
    CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
    column.m_eqBasic.m_nKhcInputAxis = 0;
    column.m_eqBasic.m_nKhcInputPerp = 0;
    EXPECT_GT(PrintColumnLevel2DataItem(bench.context, nullptr, 0, 2, 8, 4, true), 0);
    EXPECT_EQ(PrintColumnLevel2DataItem(bench.context, nullptr, 0, 2, 8, 5, true), -1);
}

}  // namespace column_level2_chapter_test

namespace column_level2_chapter_test {

// The chapter as PDF at editions H14 (DirectSi4) and H2 (DirectGravity2), under the test folder's
// zw_column_level2/<fixture>.pdf, to be turned into pictures (pdftoppm -png -r 80) and looked at.
class ColumnLevel2Pdf : public testing::TestWithParam<Fixture> {};

TEST_P(ColumnLevel2Pdf, TheChapterIsWrittenAsPdf) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    CVelquinDoc document;
    ASSERT_TRUE(report_fixtures::Open(GetParam(), document));
    // One block of each print mode on the bridge axis.
    document.GetModel().GetColumnInfo().GetLevel2Result(0, 0, 0)->SetPrintMode(1);
    const ReportPdfResult written =
        report_test::WriteChapterPdf(document, {5}, "zw_column_level2", report_fixtures::FixtureName(GetParam()));
    ASSERT_TRUE(written.written) << written.error;
    EXPECT_GT(written.pages, 3);
    EXPECT_TRUE(messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ColumnLevel2Pdf, testing::Values(Fixture::DirectSi4, Fixture::DirectGravity2),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace column_level2_chapter_test
