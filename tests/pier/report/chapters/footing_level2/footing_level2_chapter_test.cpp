// Chapter 7 "フーチングの設計(レベル２地震時)" on the fixtures: the check part as the level-1 chapter
// lays it out with the level-2 tables, the case columns per line kept in the page records and used
// by the print, the slab part of a pile foundation (only above edition 2, by its check flags, in the
// summary only when the slab check is done), the result-pane items, narrow and short pages.

#include "pier/report/chapters/steps/step_chapter_run.h"
#include "pier/report/support/table_dump.h"

#include "common/model/globals.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/report/layout/page_device.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_root.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/slab_check.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing_level2/footing_level2_chapter.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>
#include <regex>

namespace footing_level2_chapter_test {

using report_fixtures::Fixture;
using report_test::PrintedPage;
using report_test::StepChapterRun;
using Chapter = pier::FootingLevel2Chapter;

std::unique_ptr<report::ChapterWriter> MakeChapter(pier::PierReportContext& context) {
    return std::make_unique<Chapter>(context);
}

class FootingLevel2ChapterTest : public testing::Test {
protected:
    void Open(Fixture fixture, double paper = 297.0) {
        run.reset();
        run = std::make_unique<StepChapterRun>(fixture, paper);
    }
    pier::CTarvoPCalc& Model() { return run->Model(); }
    bool Print() {
        std::string failure;
        const bool ok = run->Run(MakeChapter, pages, failure);
        all = report_test::AllTexts(pages);
        return ok;
    }
    void ShowItem(int item) {
        run->bench.document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
        run->bench.context.SetCurrentResultItem(item);
    }
    int Count(const std::string& text) const { return static_cast<int>(std::count(all.begin(), all.end(), text)); }
    bool Has(const std::string& text) const { return Count(text) > 0; }
    std::vector<const PrintedPage*> SlabPages() const {
        std::vector<const PrintedPage*> found;
        for (const PrintedPage& page : pages)
            if (page.record.m_nStartSection >= Chapter::kFirstSlabStep) found.push_back(&page);
        return found;
    }
    int SlabTitles() const {
        // Built once: a pattern built for each of the thousands of texts took a minute a call.
        static const std::regex title(R"(^1-[0-9]-[1-4] \.[A-D]-[A-D]断面 \(.+ .+側\)$)");
        int n = 0;
        for (const std::string& t : all) n += std::regex_match(t, title) ? 1 : 0;
        return n;
    }
    // The slab check of the bars entered apart: Aw 1000 mm² at θ = 45° for every slab.
    void EnterSlabBars(bool perMetre, bool countOnly) {
        pier::CFootingOption options;
        Model().GetFootingOption(options);
        options.Set(pier::kFootSlabBarSource, 1);
        Model().SetFootingOption(options);
        for (int s = 0; s < 4; ++s) {
            pier::CFootingSlabRoot* root = Model().GetFootingSlabRoot(s);
            if (root == nullptr) continue;
            root->m_strName = "D16";
            root->m_nSettings[2] = perMetre ? 1 : 0;
            root->m_nSettings[3] = countOnly ? 1 : 0;
            root->m_dAw = 1000.0;
            root->m_dTheta = 45.0;
            root->CalcDiagonalBars();
        }
    }

    // A table writer of slab A-A drawn on the bench at (1 mm, 2 mm), what it printed in the dump.
    graphics::Point TableStart() const { return {run->bench.Mm(1.0), run->bench.Mm(2.0)}; }
    using SlabTable = int (pier::FootingSlabSections::*)(graphics::DrawingSurface*, graphics::Point&, int) const;
    int DrawSlabTable(report_test::TableDump& dump, SlabTable table) {
        pier::FootingSlabSections slabs(run->bench.context);
        slabs.SetObservers(&dump);
        graphics::Point at = TableStart();
        return (slabs.*table)(&run->bench.surface, at, 0);
    }

    std::unique_ptr<StepChapterRun> run;
    std::vector<PrintedPage> pages;
    std::vector<std::string> all;
};

// The forces before a position's stress block take running numbers, a kind only when it prints, and
// the stress block the next: "(k)応力計算結果" after k − 1 numbered force headings of its position.
TEST_F(FootingLevel2ChapterTest, TheStressBlockTakesTheNumberAfterThePrintedForces) {
    static const std::regex force(R"(^\(([0-9]+)\)(.+による作用力|作用力の集計)$)");
    static const std::regex stress(R"(^\(([0-9]+)\)応力計算結果$)");
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::PileSi4}) {
        Open(fixture);
        ASSERT_TRUE(Print());
        int forces = 0, blocks = 0, numbered = 0;
        std::smatch m;
        for (const std::string& t : all) {
            if (std::regex_match(t, m, force)) {
                EXPECT_EQ(std::stoi(m[1]), ++forces) << t;
                ++numbered;
            } else if (std::regex_match(t, m, stress)) {
                EXPECT_EQ(std::stoi(m[1]), forces + 1) << t;
                forces = 0;
                ++blocks;
            }
        }
        EXPECT_GE(blocks, 16) << report_fixtures::FixtureName(fixture);  // one position per list
        EXPECT_GT(numbered, 0) << "the fixtures' arbitrary loads print at level 2";
    }
}

// The pile fixtures check all four sides as a slab.
TEST_F(FootingLevel2ChapterTest, APileFootingAddsItsSlabsAfterTheTwoChecks) {
    Open(Fixture::PileSi4);
    ASSERT_TRUE(Print());
    const auto headings = report_test::Headings(pages);
    ASSERT_FALSE(headings.empty());
    EXPECT_EQ(headings[0], "1-1 .設計条件");
    EXPECT_EQ(Count("1-2 .曲げモーメントに対する照査"), 1);
    EXPECT_EQ(Count("1-3 .せん断力に対する照査"), 1);
    // The first slab carries the section title; the chapter title stands once, with the design
    // conditions.
    EXPECT_EQ(Count("1-4 .版としての照査"), 1);
    EXPECT_EQ(Count("§1.フーチングの設計(レベル２地震時)"), 1);
    EXPECT_EQ(Count("1-4-1 .A-A断面 (橋軸方向 起点側)"), 1);
    EXPECT_EQ(Count("1-4-4 .D-D断面 (橋軸直角方向 右側)"), 1);
    EXPECT_LT(report_test::PageOf(pages, "1-3 .せん断力に対する照査"), report_test::PageOf(pages, "1-4 .版としての照査"));
    // Every slab opens its page and writes its blocks once.
    int opened = 0;
    for (const PrintedPage* page : SlabPages()) opened += page->record.Position(3) == 0 ? 1 : 0;
    EXPECT_EQ(opened, 4);
    EXPECT_EQ(Count("■せん断耐力の照査は次式にて行う。"), 4);
    EXPECT_EQ(Count("■コンクリートが負担するせん断耐力"), 4);
    EXPECT_EQ(Count("■計算に考慮する斜引張鉄筋の設置範囲"), 4);
    EXPECT_EQ(Count("■照査結果"), 4);
    // The slab totals' heading stands once, before case 0 of the first slab; every case of every
    // slab has its case line.
    EXPECT_EQ(Count("■作用力の集計(上側引張を＋とする)"), 1);
    static const std::regex caseLine(R"(^[0-9]+ ｹｰｽ \[慣性力方向:.+\] \[浮力.+\] \[地震動.+\] \[土質常数.+\]$)");
    int caseLines = 0, cases = 0;
    for (const std::string& t : all) caseLines += std::regex_match(t, caseLine) ? 1 : 0;
    for (int s = 0; s < 4; ++s) cases += pier::GetFootingSlabCaseCount(Model(), s);
    EXPECT_GE(caseLines, cases);
    EXPECT_GT(cases, 0);
}

// Measured as drawn: the pages of A4 print what one tall page prints (the head rows of a table that
// goes on repeated).
TEST_F(FootingLevel2ChapterTest, PagesOfA4PrintWhatOneTallPagePrints) {
    for (Fixture fixture : {Fixture::PileGravity4, Fixture::DirectSi4}) {
        Open(fixture, 3000.0);
        ASSERT_TRUE(Print());
        const auto tall = all;
        const std::size_t tallPages = pages.size();
        Open(fixture);
        ASSERT_TRUE(Print());
        EXPECT_GT(pages.size(), tallPages);
        EXPECT_TRUE(report_test::IsSubsequence(tall, all)) << report_fixtures::FixtureName(fixture);
    }
}

TEST_F(FootingLevel2ChapterTest, ASlabWhoseCheckIsOffIsLeftOutWithoutTakingANumber) {
    Open(Fixture::PileGravity4);
    Model().GetFootingSlabRoot(0)->SetEnabled(0, 0);
    ASSERT_EQ(Model().GetFootingSlabFlag(0), 0);
    ASSERT_TRUE(Print());
    EXPECT_EQ(Count("1-4 .版としての照査"), 1);
    EXPECT_FALSE(Has("1-4-1 .A-A断面 (橋軸方向 起点側)"));
    EXPECT_EQ(Count("1-4-1 .B-B断面 (橋軸方向 終点側)"), 1);
    EXPECT_EQ(SlabTitles(), 3);
}

TEST_F(FootingLevel2ChapterTest, NoSlabPartForADirectFootingNorUpToEditionTwo) {
    struct Case {
        Fixture fixture;
        int edition;
    };
    for (const Case c : {Case{Fixture::DirectSi4, -1}, Case{Fixture::DirectGravity2, -1}, Case{Fixture::PileSi4, 2}}) {
        Open(c.fixture);
        if (c.edition >= 0) g_CodeEdition = c.edition;
        ASSERT_TRUE(Print()) << report_fixtures::FixtureName(c.fixture);
        EXPECT_TRUE(SlabPages().empty()) << report_fixtures::FixtureName(c.fixture);
        EXPECT_FALSE(Has("■照査結果"));
    }
    // Edition 3 has it.
    Open(Fixture::PileSi4);
    g_CodeEdition = 3;
    ASSERT_TRUE(Print());
    EXPECT_EQ(SlabTitles(), 4);
}

TEST_F(FootingLevel2ChapterTest, TheSummaryPrintsSlabsOnlyWhenTheSlabCheckIsDone) {
    Open(Fixture::PileSi4);
    run->SetDetail(7, false);
    ASSERT_NE(Model().IsCalcDone(0x200, 0), 0);
    ASSERT_TRUE(Print());
    EXPECT_FALSE(Has("1-1 .設計条件"));
    // The heading block and the result table, nothing between.
    EXPECT_EQ(SlabTitles(), 4);
    EXPECT_EQ(Count("■照査結果"), 4);
    EXPECT_FALSE(Has("■せん断耐力の照査は次式にて行う。"));
    EXPECT_FALSE(Has("■コンクリートが負担するせん断耐力"));
    for (const PrintedPage* page : SlabPages()) EXPECT_TRUE(page->record.Position(3) == 0 || page->record.Position(3) == 8);

    // Not done (the flags switched on again after the reset that clearing does): no slab pages.
    Model().ClearCalcDone(0x200);
    for (int s = 0; s < 4; ++s) Model().GetFootingSlabRoot(s)->SetEnabled(1, 0);
    ASSERT_EQ(Model().IsCalcDone(0x200, 0), 0);
    ASSERT_TRUE(Print());
    EXPECT_TRUE(SlabPages().empty());
    // The detailed print follows the check flags alone.
    run->SetDetail(7, true);
    ASSERT_TRUE(Print());
    EXPECT_EQ(SlabTitles(), 4);
}

TEST_F(FootingLevel2ChapterTest, WithoutPrintableCheckPositionsTheFirstSlabCarriesTheChapterTitle) {
    Open(Fixture::PileSi4);
    run->SetDetail(7, false);
    for (int kind = 0; kind < 2; ++kind)
        for (int section = 0; section < 4; ++section)
            for (int side = 0; side < 2; ++side)
                for (int p = 0; p < pier::calc::GetFootingCheckRootCount(Model(), kind, section, side, 0); ++p)
                    pier::calc::GetFootingCheckPosition(Model(), kind, section, side, p, 0)->m_nPrintMode = 0;
    ASSERT_TRUE(Print());
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].texts.front(), "§1.フーチングの設計(レベル２地震時)");
    EXPECT_EQ(Count("§1.フーチングの設計(レベル２地震時)"), 1);
    EXPECT_EQ(Count("1-1 .版としての照査"), 1);
}

TEST_F(FootingLevel2ChapterTest, EveryPageOfAKindOrOfTheSlabsKeepsItsColumnsPerLine) {
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::PileGravity4}) {
        Open(fixture);
        ASSERT_TRUE(Print());
        // By hand from the body width W and the blank b of the bench (A4, 5 mm edges):
        // bending (W − 30b − 1 mm)/14b, shear (W − 39b − 1 mm)/11b, slab (W − 34b − 1 mm)/12b.
        const report::ReportPage& page = run->bench.context.Page();
        const int w = page.GetPageWidth(), b = page.Metrics().blankWidth, mm = page.MmToLogical(1.0);
        const int expected[3] = {(w - 30 * b - mm) / (14 * b), (w - 39 * b - mm) / (11 * b), (w - 34 * b - mm) / (12 * b)};
        ASSERT_GT(expected[2], 0);
        int checked[3] = {0, 0, 0};
        for (const PrintedPage& p : pages) {
            const int step = p.record.m_nStartSection;
            if (step < Chapter::kFirstCheckStep) {
                EXPECT_EQ(p.record.Extra(3), 0);
                continue;
            }
            const int group = step >= Chapter::kFirstSlabStep ? 2 : (step - Chapter::kFirstCheckStep) / 8;
            EXPECT_EQ(p.record.Extra(3), expected[group]) << "step " << step;
            ++checked[group];
        }
        EXPECT_GT(checked[0], 0);
        EXPECT_GT(checked[1], 0);
        EXPECT_EQ(checked[2] > 0, fixture == Fixture::PileGravity4);
    }
}

TEST_F(FootingLevel2ChapterTest, ThePrintCutsTheTablesByTheRecordsColumnsPerLine) {
    Open(Fixture::PileSi4);
    ASSERT_TRUE(Print());
    // The page of slab A-A's result table, printed with its record and with one column per line.
    const PrintedPage* tablePage = nullptr;
    for (const PrintedPage* page : SlabPages())
        if (report_test::PageHas(*page, "■照査結果") && tablePage == nullptr) tablePage = page;
    ASSERT_NE(tablePage, nullptr);
    auto* chapter = dynamic_cast<Chapter*>(run->chapter.get());
    ASSERT_NE(chapter, nullptr);
    report_test::TableDump dump;
    chapter->SetObserver(&dump);
    const auto resultTables = [&](int columnsPerLine) {
        CPrintPageManageInfo record = tablePage->record;
        record.Extra(3) = columnsPerLine;
        dump.Clear();
        run->bench.surface.Clear();
        EXPECT_TRUE(chapter->PrintPage(run->bench.surface, record));
        std::vector<int> columns;
        for (const auto& table : dump.Tables())
            if (table.rows == pier::FootingSlabSections::kResultRows && table.Text(4, 0) == "設計せん断力")
                columns.push_back(table.columns);
        return columns;
    };
    const int cases = pier::GetFootingSlabCaseCount(Model(), 0);
    ASSERT_GE(cases, 2);
    const auto own = resultTables(tablePage->record.Extra(3));
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.front(), 3 + std::min(cases, tablePage->record.Extra(3)));
    // One case a line: each table of the page has one case column.
    const auto single = resultTables(1);
    ASSERT_FALSE(single.empty());
    for (int columns : single) EXPECT_EQ(columns, 4);
}

TEST_F(FootingLevel2ChapterTest, ANarrowPageTakesOneCaseColumnPerLineAndEnds) {
    EXPECT_EQ(pier::FootingSlabSections::SlabColumnsPerLine(1000, 10, 0), 5);  // (1000 − 340)/120 = 5.5
    EXPECT_EQ(pier::FootingSlabSections::SlabColumnsPerLine(300, 10, 0), 1);   // no room: still one
    EXPECT_EQ(pier::FootingSlabSections::SlabColumnsPerLine(300, 0, 0), 1);
    // A body font of 30 points: 200 mm of body hold fewer blanks than the captions of any table.
    Open(Fixture::PileSi4);
    Model().GetPrintForm().m_bodyFont.m_nSize = 300;
    run->bench.StartRun();
    const report::ReportPage& page = run->bench.context.Page();
    ASSERT_LT(page.GetPageWidth() - 34 * page.Metrics().blankWidth, 12 * page.Metrics().blankWidth);
    ASSERT_TRUE(Print());
    EXPECT_EQ(SlabTitles(), 4);
    int tables = 0;
    for (const PrintedPage& p : pages) {
        if (p.record.m_nStartSection >= Chapter::kFirstCheckStep) {
            EXPECT_EQ(p.record.Extra(3), 1);
        }
        tables += report_test::PageHas(p, "■照査結果") ? 1 : 0;
    }
    EXPECT_EQ(tables, 4);
}

TEST_F(FootingLevel2ChapterTest, ABlockTallerThanAnEmptyPageGetsAPageOfItsOwn) {
    // Lines of 72 points: the slab's tables of 12 rows are taller than the body of A4.
    Open(Fixture::PileSi4);
    Model().GetPrintForm().m_dLinePitch = 72.0;
    run->bench.StartRun();
    const report::ReportPage& page = run->bench.context.Page();
    ASSERT_GT(12 * page.Metrics().linePitch * 12 / 10, page.GetRoomBelow(page.TopOfPage()));
    ASSERT_TRUE(Print());
    EXPECT_EQ(SlabTitles(), 4);
    EXPECT_EQ(Count("■コンクリートが負担するせん断耐力"), 4);
    EXPECT_EQ(Count("■照査結果"), 4);
    // Such a block opens its page alone.
    for (const PrintedPage& p : pages)
        if (report_test::PageHas(p, "■コンクリートが負担するせん断耐力")) {
            EXPECT_EQ(p.texts.front(), "■コンクリートが負担するせん断耐力");
        }
}

// Whether some text is the heading "<chapter>-<rest>", whatever the chapter number of the run.
bool HasHeading(const std::vector<std::string>& texts, const std::string& rest) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
        const auto dash = t.find('-');
        return dash != std::string::npos && dash > 0 && t.substr(dash + 1) == rest &&
               std::all_of(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(dash), [](char c) { return c >= '0' && c <= '9'; });
    });
}

TEST_F(FootingLevel2ChapterTest, ResultItemsShowTheirOwnPart) {
    const auto itemTexts = [&](int item) {
        Open(Fixture::PileSi4);
        ShowItem(item);
        EXPECT_TRUE(Print()) << item;
        return all;
    };
    const auto conditions = itemTexts(7);
    EXPECT_EQ(itemTexts(43), conditions);
    EXPECT_TRUE(HasHeading(conditions, "1 .設計条件"));
    EXPECT_FALSE(HasHeading(conditions, "4 .版としての照査"));

    // Bending numbered 2, shear 3, the slab check 4; the subsection number from the section index.
    const auto bendingA = itemTexts(44);
    EXPECT_EQ(itemTexts(47), bendingA);
    EXPECT_TRUE(HasHeading(bendingA, "2-1 .A-A断面 (橋軸方向 起点側)[上側鉄筋]"));
    EXPECT_FALSE(HasHeading(bendingA, "1 .設計条件"));
    const auto shearA = itemTexts(45);
    EXPECT_EQ(itemTexts(51), shearA);
    EXPECT_TRUE(HasHeading(shearA, "3 .せん断力に対する照査"));
    EXPECT_TRUE(HasHeading(itemTexts(54), "3-4 .D-D断面 (直角方向 右側)[上側鉄筋]"));

    const auto slabA = itemTexts(46);
    EXPECT_EQ(itemTexts(55), slabA);
    EXPECT_TRUE(HasHeading(slabA, "4 .版としての照査"));
    EXPECT_TRUE(HasHeading(slabA, "4-1 .A-A断面 (橋軸方向 起点側)"));
    const auto slabD = itemTexts(58);
    EXPECT_TRUE(HasHeading(slabD, "4-4 .D-D断面 (橋軸直角方向 右側)"));
    EXPECT_FALSE(HasHeading(slabD, "4-1 .A-A断面 (橋軸方向 起点側)"));
    EXPECT_FALSE(HasHeading(slabD, "2 .曲げモーメントに対する照査"));

    // A slab whose check is off: the item fails and has no pages.
    Open(Fixture::PileSi4);
    Model().GetFootingSlabRoot(2)->SetEnabled(0, 0);
    ShowItem(57);
    EXPECT_FALSE(Print());
    EXPECT_TRUE(pages.empty());
}

// Bars entered apart: the used-bar row and the one-line Ss; Ss worked by hand:
// Aw·σsy·(sin 45° + cos 45°)/1000 = 1000 × 345 × 1.4142136 / 1000 = 487.904 → "487.9" kN.
TEST_F(FootingLevel2ChapterTest, BarsEnteredApartShowTheirRowAndTheShareFormula) {
    struct Case {
        bool perMetre;
        bool countOnly;
        std::regex usedBar;
    };
    const Case cases[] = {
        {false, true, std::regex(R"(^D16 - [0-9.]+ 本$)")},
        {true, true, std::regex(R"(^D16 - [0-9.]+ 本/m$)")},
        {true, false, std::regex(R"(^D16 - [0-9.]+ 本 ＠ [0-9.]+ mm/m$)")},
    };
    for (const Case& c : cases) {
        Open(Fixture::PileSi4);
        EnterSlabBars(c.perMetre, c.countOnly);
        report_test::TableDump dump;
        ASSERT_GT(DrawSlabTable(dump, &pier::FootingSlabSections::PrintSlabDiagonalBarTable), 0);
        ASSERT_EQ(dump.Tables().size(), 2u);
        const auto& list = dump.Tables()[0];
        EXPECT_EQ(list.rows, 5);
        EXPECT_EQ(list.Text(3, 0), "使用鉄筋");
        EXPECT_TRUE(std::regex_match(list.Text(3, 1), c.usedBar)) << list.Text(3, 1);
        EXPECT_EQ(list.Text(1, 5), "");  // no "(必要鉄筋量計算用)"
        const auto& line = dump.Tables()[1];
        ASSERT_EQ(line.rows, 1);
        EXPECT_EQ(line.Text(0, 0), "@RD[Ｓ][s]");
        EXPECT_EQ(line.Text(0, 2), "1000.0 @MM[][*] 345.000 / 1000");
        EXPECT_EQ(line.Text(0, 4), "487.9");
    }
}

TEST_F(FootingLevel2ChapterTest, BarsFromTheBeamCheckShowTheFaceTable) {
    Open(Fixture::PileSi4);
    report_test::TableDump dump;
    ASSERT_GT(DrawSlabTable(dump, &pier::FootingSlabSections::PrintSlabDiagonalBarTable), 0);
    ASSERT_EQ(dump.Tables().size(), 2u);
    EXPECT_EQ(dump.Tables()[0].rows, 4);
    EXPECT_EQ(dump.Tables()[0].Text(1, 5), "(必要鉄筋量計算用)");
    const auto& faces = dump.Tables()[1];
    ASSERT_EQ(faces.rows, 5);
    ASSERT_EQ(faces.columns, 8);
    // Faces (C), (L), (R) of slab A-A lie on A-A, D-D and C-C.
    EXPECT_EQ(faces.Text(1, 0), "A-A断面");
    EXPECT_EQ(faces.Text(2, 0), "D-D断面");
    EXPECT_EQ(faces.Text(3, 0), "C-C断面");
    EXPECT_EQ(faces.Text(4, 0), "合計");
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(faces.Text(4, c), "-");
    // A face without diagonal bars is "-" throughout.
    for (int r = 1; r <= 3; ++r) {
        const bool dashed = faces.Text(r, 1) == "-";
        for (int c = 2; c < 8; ++c) EXPECT_EQ(faces.Text(r, c) == "-", dashed) << r << "," << c;
    }
}

// The result table: 12 rows; a case the check skipped shows "-" for Sd and the verdict; Ps is the
// sum of the printed ΣSc and Ss, Ss worked by hand as above.
TEST_F(FootingLevel2ChapterTest, TheResultTableDashesACaseNotComputed) {
    Open(Fixture::PileSi4);
    EnterSlabBars(false, true);
    ASSERT_EQ(pier::calc::CheckFootingSlab(Model(), 0, *Model().GetFootingSlabRoot(0)), 1);
    pier::CFootingSlabRoot& root = *Model().GetFootingSlabRoot(0);
    ASSERT_GE(root.GetResultCount(), 2u);
    CRcResultBase* skipped = root.GetResult(1, 1);
    skipped->SetCalculated(0);
    skipped->SetMoment(50.0);  // a positive moment: no shear toward the column face
    report_test::TableDump dump;
    pier::FootingSlabSections slabs(run->bench.context);
    slabs.SetObservers(&dump);
    graphics::Point at = TableStart();
    ASSERT_GT(slabs.PrintSlabCheckResultTable(&run->bench.surface, at, 0, 0, 1), 0);
    const auto& table = dump.Only();
    ASSERT_EQ(table.rows, 12);
    ASSERT_EQ(table.columns, 5);
    EXPECT_EQ(table.Text(0, 3), "1");
    EXPECT_EQ(table.Text(4, 0), "設計せん断力");
    EXPECT_EQ(table.Text(11, 0), "判定");
    EXPECT_EQ(table.Text(4, 4), "-");
    EXPECT_EQ(table.Text(11, 4), "-");
    EXPECT_NE(table.Text(4, 3), "-");
    EXPECT_TRUE(table.Text(11, 3) == "OK" || table.Text(11, 3) == "OUT");
    EXPECT_EQ(table.Text(9, 3), "487.9");
    EXPECT_NEAR(std::stod(table.Text(10, 3)), std::stod(table.Text(8, 3)) + 487.9, 0.11);
}

}  // namespace footing_level2_chapter_test
