// Chapter 4 "柱の設計(レベル１地震時)" on the fixtures: its fixed section numbers (the forces count in
// summary print too), what summary print and a direction without results leave out, the pages each
// check section begins, the check tables cut into blocks of case columns, the governing-case table,
// and the record every page resumes from printing what the whole chapter printed there.

#include "pier/report/chapters/steps/step_chapter_run.h"


#include "common/report/layout/report_page.h"
#include "pier/calc/print/column_report_queries.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_moment_positions.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/column/column_level1_chapter.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>

namespace report_test {
namespace column_level1_test {

using report_fixtures::Fixture;
using pier::ColumnLevel1Chapter;

std::unique_ptr<report::ChapterWriter> MakeColumnChapter(pier::PierReportContext& context) {
    return std::make_unique<ColumnLevel1Chapter>(context, 4);
}

class ColumnLevel1ChapterTest : public testing::Test {
protected:
    // The last run ends first: its globals go back before the next document sets its own.
    void Open(Fixture fixture, double paper = 297.0) {
        run.reset();
        run = std::make_unique<StepChapterRun>(fixture, paper);
    }
    pier::CTarvoPCalc& Model() { return run->Model(); }
    void Print() {
        std::string failure;
        ASSERT_TRUE(run->Run(MakeColumnChapter, pages, failure)) << failure;
        headings = Headings(pages);
    }
    ColumnLevel1Chapter& Printed() { return dynamic_cast<ColumnLevel1Chapter&>(*run->chapter); }
    std::vector<std::string> SectionHeadings() const {
        std::vector<std::string> sections;
        for (const std::string& h : headings)
            if (std::count(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(h.find(' ')), '-') == 1)
                sections.push_back(h);
        return sections;
    }
    bool HasHeading(const std::string& text) const {
        return std::find(headings.begin(), headings.end(), text) != headings.end();
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const PrintedPage& page : pages) n += static_cast<int>(std::count(page.texts.begin(), page.texts.end(), text));
        return n;
    }

    std::unique_ptr<StepChapterRun> run;
    std::vector<PrintedPage> pages;
    std::vector<std::string> headings;
};

TEST_F(ColumnLevel1ChapterTest, SectionsKeepTheirNumbersInDetailedAndSummaryPrint) {
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::PileGravity4}) {
        Open(fixture);
        ASSERT_GT(pier::calc::GetColumnBaseResultCount(Model(), 0), 0);
        Print();
        EXPECT_EQ(SectionHeadings(), (std::vector<std::string>{"1-1 .設計条件", "1-2 .柱基部の作用力",
                                                                "1-3 .曲げモーメントに対する照査",
                                                                "1-4 .せん断力に対する照査"}));
        EXPECT_TRUE(HasHeading("1-2-1 .上部工反力による作用力"));
        EXPECT_TRUE(HasHeading("1-3-1 .橋軸方向の照査"));

        // Summary print: no forces, and the bending check is still section 3.
        Open(fixture);
        run->SetDetail(4, false);
        Print();
        EXPECT_EQ(SectionHeadings(), (std::vector<std::string>{"1-1 .設計条件", "1-3 .曲げモーメントに対する照査",
                                                                "1-4 .せん断力に対する照査"}));

        // Shear not computed: no section 4.
        Open(fixture);
        Model().SetCalcDone(0x8, 0);
        Print();
        EXPECT_EQ(SectionHeadings(), (std::vector<std::string>{"1-1 .設計条件", "1-2 .柱基部の作用力",
                                                                "1-3 .曲げモーメントに対する照査"}));
    }
}

TEST_F(ColumnLevel1ChapterTest, ADirectionWithoutResultsLeavesOutItsSubsection) {
    Open(Fixture::DirectSi4);
    Print();
    const bool both = pier::calc::GetColumnBaseResultCount(Model(), 1) > 0;
    ASSERT_TRUE(both);
    EXPECT_TRUE(HasHeading("1-3-2 .橋軸直角方向の照査"));

    // Without the bridge-axis results the perpendicular direction opens the section as its
    // subsection 1, under the section's heading.
    Open(Fixture::DirectSi4);
    pier::CPierColumnInfo& column = Model().GetColumnInfo();
    for (std::size_t s = 0; s < column.GetSectionCount(); ++s) column.GetSection(static_cast<int>(s), 1)->DeleteResults(0);
    if (pier::calc::GetColumnBaseResultCount(Model(), 0) != 0) GTEST_SKIP() << "results of the direction stay";
    Print();
    EXPECT_TRUE(HasHeading("1-3 .曲げモーメントに対する照査"));
    EXPECT_TRUE(HasHeading("1-3-1 .橋軸直角方向の照査"));
    EXPECT_FALSE(HasHeading("1-3-2 .橋軸直角方向の照査"));
}

TEST_F(ColumnLevel1ChapterTest, EveryCheckSectionBeginsAPage) {
    Open(Fixture::DirectSi4);
    Print();
    const pier::CPierColumnInfo& column = Model().GetColumnInfo();
    int checked = 0;
    for (int d = 0; d < 2; ++d) {
        const int sections = column.CountChangeSections(d, 1);
        for (int c = 0; c < sections; ++c) {
            const std::string title = Printed().Sections().CheckSectionTitle(d, c);
            ASSERT_FALSE(title.empty());
            ++checked;
        }
    }
    ASSERT_GT(checked, 0);
    // Each check-section title stands first on its page (its record starts at the section's heading
    // unit: element 0 of part 2).
    int opened = 0;
    for (const PrintedPage& page : pages) {
        const auto& r = page.record;
        if (r.m_nStartSection >= ColumnLevel1Chapter::kBending && r.m_nStartSection < ColumnLevel1Chapter::kShear &&
            r.Position(3) == 2 && r.Position(5) == 0) {
            ASSERT_FALSE(page.texts.empty());
            EXPECT_EQ(page.texts.front().rfind("■", 0), 0u) << page.texts.front();
            ++opened;
        }
    }
    EXPECT_EQ(opened, checked);
    EXPECT_EQ(Count("■柱基部"), pier::calc::GetColumnBaseResultCount(Model(), 1) > 0 ? 2 : 1);
}

TEST_F(ColumnLevel1ChapterTest, CheckTablesRunInBlocksOfCaseColumns) {
    Open(Fixture::DirectSi4);
    Print();
    auto& sections = Printed().Sections();
    ASSERT_GT(sections.CheckSectionCaseCount(0, 0), 0);
    // Worked from the rule: (page width − 41 blanks − 1 mm) / 11 blanks, at least 1.
    const report::ReportPage& page = run->bench.context.Page();
    const int blank = page.Metrics().blankWidth;
    const int expected = std::max(1, (page.GetPageWidth() - 41 * blank - page.MmToLogical(1.0)) / (11 * blank));
    EXPECT_EQ(sections.CaseColumnsPerLine(), expected);

    // "最小鉄筋量に対する照査" once per check section, above its first block only.
    int sectionsChecked = 0;
    for (int d = 0; d < 2; ++d)
        if (pier::calc::GetColumnBaseResultCount(Model(), d) > 0)
            sectionsChecked += Model().GetColumnInfo().CountChangeSections(d, 1);
    EXPECT_EQ(Count("最小鉄筋量に対する照査"), sectionsChecked);

    // Each block prints a stress table and a minimum-rebar table, each with its "計算ｹｰｽ名" row.
    const int cases0 = sections.CheckSectionCaseCount(0, 0);
    const int cases1 = sections.CheckSectionCaseCount(1, 0);
    const auto blocks = [](int cases, int perLine) { return (cases + perLine - 1) / perLine; };
    EXPECT_EQ(Count("計算ｹｰｽ名"), 2 * (blocks(cases0, sections.CaseColumnsPerLine()) +
                                        blocks(cases1, sections.CaseColumnsPerLine())));

}

TEST_F(ColumnLevel1ChapterTest, PagesOfA4PrintWhatOneTallPagePrints) {
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::PileGravity4}) {
        Open(fixture, 6000.0);
        Print();
        const std::vector<std::string> whole = AllTexts(pages);
        Open(fixture);
        Print();
        EXPECT_GT(pages.size(), 3u);
        EXPECT_TRUE(IsSubsequence(whole, AllTexts(pages)));
    }
}

TEST_F(ColumnLevel1ChapterTest, GoverningCaseTableHasARowPerSideOnlyForAsymmetricRectangles) {
    Open(Fixture::DirectSi4);
    Print();
    pier::CPierColumnInfo& column = Model().GetColumnInfo();
    auto& sections = Printed().Sections();
    column.m_bSymmetricAxis = 1;
    EXPECT_EQ(sections.GoverningRowCount(0), 1);
    column.m_bSymmetricAxis = 0;
    const pier::CColumnMomentRoot* base = column.FindChangeSection(0, 0, 1);
    ASSERT_NE(base, nullptr);
    ASSERT_NE(base->GetSection(), nullptr);
    const int shape = base->GetSection()->GetShapeKind();
    EXPECT_EQ(sections.GoverningRowCount(0), (shape < 3 || shape > 7) ? 2 : 1);

    // A side without a governing case: " -  ｹｰｽ" and the stars.
    column.m_momentPositions[0][1].m_nFace = -1;
    const auto [number, text] = sections.GoverningCaseTexts(0, 1);
    EXPECT_EQ(number, " -  ｹｰｽ");
    EXPECT_EQ(text, "******************");
}

}  // namespace column_level1_test
}  // namespace report_test

namespace report_test {
namespace column_level1_test {

TEST_F(ColumnLevel1ChapterTest, TheShearCheckPrintsItsSidesWriteUpAndCases) {
    Open(Fixture::DirectSi4);
    Print();
    auto& sections = Printed().Sections();
    // Bridge axis: the start side has no governing case, so the title stands above the end side.
    ASSERT_FALSE(pier::calc::HasColumnShearSide(Model(), 0, 0));
    ASSERT_TRUE(pier::calc::HasColumnShearSide(Model(), 0, 1));
    EXPECT_EQ(sections.ShearCaseTexts(0, 0), (std::pair<std::string, std::string>{" -  ｹｰｽ", "******************"}));
    const std::vector<std::string> texts = AllTexts(pages);
    EXPECT_EQ(Count("抵抗せん断力計算結果"), 2);  // once in each direction
    const auto title = std::find(texts.begin(), texts.end(), "抵抗せん断力計算結果");
    ASSERT_NE(title, texts.end());
    EXPECT_EQ(*(title + 1), "[終点側]");
    // Every shear case of both directions has its case line.
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < sections.ShearCaseCount(d); ++k) EXPECT_EQ(Count(sections.ShearCaseLine(d, k)), 1) << d << k;

    // Summary print: the shear check keeps its opening and case tables only.
    Open(Fixture::DirectSi4);
    run->SetDetail(4, false);
    Print();
    EXPECT_EQ(Count("抵抗せん断力計算結果"), 0);
    EXPECT_EQ(Count("■せん断応力度の照査は次式にて行う。"), 0);
    EXPECT_GT(Count(Printed().Sections().ShearCaseLine(0, 0)), 0);
}

TEST_F(ColumnLevel1ChapterTest, ACaseLineWithoutInertiaLeavesTheInertiaOut) {
    Open(Fixture::DirectSi4);
    pier::CPierColumnInfo& column = Model().GetColumnInfo();
    ASSERT_GT(column.GetShearCaseCount(0), 0u);
    column.GetShearCase(0, 0)->m_nInertiaDirection = 0;
    column.GetShearCase(0, 0)->m_nBuoyancy = 0;
    pier::ColumnLevel1Sections own(run->bench.context);
    const std::string line = own.ShearCaseLine(0, 0);
    EXPECT_EQ(line.find("慣性力"), std::string::npos) << line;
    EXPECT_EQ(line.rfind("(1ｹｰｽ)", 0), 0u) << line;
    EXPECT_NE(line.find(", 浮力無視"), std::string::npos) << line;
    column.GetShearCase(0, 0)->m_nInertiaDirection = 1;
    EXPECT_NE(own.ShearCaseLine(0, 0).find("慣性力←, "), std::string::npos) << own.ShearCaseLine(0, 0);
}

TEST_F(ColumnLevel1ChapterTest, TheWriteUpItemsFollowTheEditionAndTheTies) {
    struct Row {
        Fixture fixture;
        bool effectiveHeightItems;  // 1 and 2: before H8 only
    };
    for (const Row& row : {Row{Fixture::DirectSi4, false}, Row{Fixture::DirectGravity2, true}}) {
        Open(row.fixture);
        pier::ColumnLevel1Sections own(run->bench.context);
        const int y = run->bench.Start().y;
        EXPECT_GT(own.PrintColumnShearWriteUp(nullptr, y, 0, 0, 1), 0);
        EXPECT_EQ(own.PrintColumnShearWriteUp(nullptr, y, 0, 1, 1) > 0, row.effectiveHeightItems);
        EXPECT_EQ(own.PrintColumnShearWriteUp(nullptr, y, 0, 2, 1) > 0, row.effectiveHeightItems);
        EXPECT_EQ(own.PrintColumnShearWriteUp(nullptr, y, 0, 7, 1), -1);
        // Without hoop ties in the direction: no diagonal-bar and capacity items.
        const bool ties = pier::calc::HasColumnTies(Model(), 0);
        for (int item = 4; item <= 6; ++item)
            if (!ties) { EXPECT_EQ(own.PrintColumnShearWriteUp(nullptr, y, 0, item, 1), 0) << item; }
        // A blank line above item 0 unless it opens its page.
        EXPECT_EQ(own.PrintColumnShearWriteUp(nullptr, y, 0, 0, 0) - own.PrintColumnShearWriteUp(nullptr, y, 0, 0, 1),
                  run->bench.Pitch());
    }
}

}  // namespace column_level1_test
}  // namespace report_test
