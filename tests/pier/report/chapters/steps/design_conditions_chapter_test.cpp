// Chapter 1 "設計条件" on the fixtures: the sections numbered as they print, the member blocks by the
// results that exist, the subsection numbers of the footing block, the blocks that begin a page, and
// the run of an arbitrary-load case table that never leaves one or two rows behind.

#include "pier/report/chapters/steps/step_chapter_run.h"

#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/conditions/column_level2_entry.h"
#include "pier/report/chapters/conditions/design_conditions_chapter.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using ConditionsChapter = pier::DesignConditionsChapter;

// The calculation-status bits of the cap beam, the column and the footing (level 1 and 2).
constexpr int kMemberResults = 0x3 | 0x1C | 0x3E0;

class DesignConditionsChapterTest : public testing::Test {
protected:
    void Open(Fixture fixture, double paper = 297.0) { run = std::make_unique<StepChapterRun>(fixture, paper); }
    pier::CTarvoPCalc& Model() { return run->Model(); }
    void Print() {
        std::string failure;
        ASSERT_TRUE(run->Run(MakeDesignConditions, pages, failure)) << failure;
        headings = Headings(pages);
    }
    ConditionsChapter& Printed() { return dynamic_cast<ConditionsChapter&>(*run->chapter); }
    int Number(int step) { return Printed().StepNumbers(step).first; }
    int Sub(int step) { return Printed().StepNumbers(step).second; }
    void RemoveAnyloads() {
        Model().RemoveAllAnyloads();
        for (int d = 0; d < 2; ++d)
            for (std::size_t i = 0; i < Model().GetCalcCaseCount(d); ++i)
                while (Model().GetCalcCase(d, static_cast<std::ptrdiff_t>(i))->RemoveAssignedAnyload(0)) {
                }
    }
    std::vector<std::string> SectionHeadings() const {
        std::vector<std::string> sections;
        for (const std::string& h : headings)
            if (std::count(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(h.find(' ')), '-') == 1)
                sections.push_back(h);
        return sections;
    }

    std::unique_ptr<StepChapterRun> run;
    std::vector<PrintedPage> pages;
    std::vector<std::string> headings;
};

TEST_F(DesignConditionsChapterTest, SectionsTakeTheNextNumberOnlyWhenTheyPrint) {
    Open(Fixture::DirectSi4);
    ASSERT_EQ(Model().GetSoilData().m_nShape, 0);  // no surcharge soil
    RemoveAnyloads();
    Model().SetCalcDone(kMemberResults, 1);
    Print();
    EXPECT_EQ(SectionHeadings(), (std::vector<std::string>{
                                     "1-1 .構造寸法図", "1-2 .単位重量", "1-3 .水平震度",
                                     "1-4 .安定計算用土圧(レベル１地震時)", "1-5 .荷重ケース", "1-6 .上部工反力",
                                     "1-7 .梁の設計", "1-8 .柱の設計", "1-9 .フーチングの設計", "1-10 .安定計算"}));
    EXPECT_EQ(Number(4), -1);
    EXPECT_EQ(Number(8), -1);

    // With arbitrary loads their section takes 7 and the cap beam exactly the next number.
    Open(Fixture::DirectSi4);
    Model().SetCalcDone(kMemberResults, 1);
    Print();
    EXPECT_EQ(Number(8), 7);
    EXPECT_EQ(Number(9), 7);
    EXPECT_EQ(Number(10), 8);
    EXPECT_NE(std::find(headings.begin(), headings.end(), "1-8 .梁の設計"), headings.end());
}

TEST_F(DesignConditionsChapterTest, TheFootingBlockCountsItsSubsectionsAsTheyPrint) {
    Open(Fixture::PileSi4);
    Model().SetCalcDone(kMemberResults, 1);
    Print();
    const bool separateEarth = pier::calc::UsesLevel2EarthPressData(Model()) != 0;
    EXPECT_EQ(Sub(20), 1);
    EXPECT_EQ(Sub(21), 2);
    EXPECT_EQ(Sub(22), 3);
    EXPECT_EQ(Sub(24), separateEarth ? 5 : 4);
    // A pile foundation: the pile layout of both directions, never the stability blocks.
    const auto all = AllTexts(pages);
    EXPECT_EQ(std::count(all.begin(), all.end(), "杭配置"), 1);
    const auto starts = [&](const std::string& prefix) {
        return std::count_if(all.begin(), all.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    };
    EXPECT_GE(starts("■橋軸方向(全"), 1);
    EXPECT_GE(starts("■橋軸直角方向(全"), 1);
    for (int step = 25; step <= 27; ++step) EXPECT_EQ(Number(step), -1);
}

// A pile pier edited in the windows after its footing was calculated: its pile rows taken away (the
// reactions stay stored for the four rows there were), with or without its level-2 cases. The
// chapter prints to its end; the pile reactions, which no longer match the rows, are left out as the
// input data leave them out, and the footing block goes on.
TEST_F(DesignConditionsChapterTest, PileReactionsOfRowsTakenAwayAreLeftOutAndTheChapterPrints) {
    for (const bool withLevel2Cases : {true, false}) {
        SCOPED_TRACE(withLevel2Cases ? "level-2 cases kept" : "no level-2 cases");
        Open(Fixture::PileSi4);
        Model().SetCalcDone(kMemberResults, 1);
        for (int axis = 0; axis < 2; ++axis) Model().GetPileArrangement().SetRowCount(axis, 0);
        if (!withLevel2Cases) Model().GetEqCaseRoot().RemoveAll();
        ASSERT_EQ(pier::calc::IsPileReactionLayoutCurrent(Model(), 0), withLevel2Cases ? 0 : 1);
        Print();
        EXPECT_EQ(Number(21), -1) << "level-1 pile reactions of rows that no longer exist";
        EXPECT_EQ(Number(24), -1) << "level-2 pile reactions";
        const auto all = AllTexts(pages);
        for (const char* title : {"杭反力データ (震度法)", "杭反力データ (レベル２地震時)"})
            EXPECT_EQ(std::find(all.begin(), all.end(), title), all.end()) << title;
        EXPECT_EQ(Sub(20), 1);
        EXPECT_EQ(Sub(22), 2) << "the footing block numbers on without the left-out reactions";
    }
}

TEST_F(DesignConditionsChapterTest, InertiaDataThatDoNotApplyStillTakeTheirSubsection) {
    // Edition 2: the footing's level-2 check does not apply, yet its results are marked done; the
    // inertia step prints nothing (its items measure 0) and the chapter still prints.
    Open(Fixture::DirectGravity2);
    ASSERT_EQ(pier::calc::NeedsFootingLevel2Check(Model(), 0), 0);
    Model().SetCalcDone(0x3E0, 1);
    Print();
    EXPECT_EQ(Sub(22), 2);
    const auto all = AllTexts(pages);
    EXPECT_EQ(std::find(all.begin(), all.end(), "上部構造の慣性力データ"), all.end());
}

TEST_F(DesignConditionsChapterTest, WithoutResultsTheChapterEndsWithTheArbitraryLoads) {
    Open(Fixture::DirectSi4);
    Model().ClearCalcDone(0x7FFF);
    Print();
    for (int step = 10; step < ConditionsChapter::kStepCount; ++step) EXPECT_EQ(Number(step), -1) << step;
    EXPECT_EQ(SectionHeadings().back(), "1-7 .任意荷重");
}

TEST_F(DesignConditionsChapterTest, TheFootingAndStabilityBlocksBeginAPage) {
    // Even on a page tall enough for everything.
    Open(Fixture::DirectSi4, 5000.0);
    Model().SetCalcDone(kMemberResults, 1);
    Print();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].record.m_nStartSection, 20);
    EXPECT_EQ(pages[1].record.Position(3), 0);
    EXPECT_EQ(pages[2].record.m_nStartSection, 25);
    EXPECT_TRUE(PageHas(pages[1], "1-" + std::to_string(Number(20)) + " .フーチングの設計"));
    EXPECT_TRUE(PageHas(pages[2], "1-" + std::to_string(Number(25)) + " .安定計算"));
}

TEST_F(DesignConditionsChapterTest, ACaseTableNeverLeavesOneOrTwoRowsForTheNextPage) {
    Open(Fixture::DirectSi4);
    CTarvoCalcCaseBase* calcCase = Model().GetCalcCase(0, 0);
    ASSERT_NE(calcCase, nullptr);
    ASSERT_GE(calcCase->GetAssignCount(), 1);
    CAssignAnyloadInfo slot;
    calcCase->GetAssignedAnyload(0, slot);
    while (calcCase->GetAssignCount() < 9) ASSERT_TRUE(calcCase->InsertAssignedAnyload(calcCase->GetAssignCount(), slot));
    pier::DesignConditionSections sections(run->bench.context);
    const int rows = sections.AnyloadCaseRowCount(0, 0);
    ASSERT_GE(rows, 9);
    const report::ReportPage& page = run->bench.context.Page();
    const int pitch = run->bench.Pitch();
    int runs = 0, breaks = 0;
    for (int y = page.TopOfPage() + pitch; y < page.GetPageHeight(); y += pitch / 2) {
        for (const int first : {0, 3}) {
            const pier::RowRun r = sections.NextAnyloadCaseRun(y, 0, 0, first, false);
            ASSERT_NE(r.kind, pier::RowRun::Kind::Error);
            if (r.kind == pier::RowRun::Kind::PageFull) {
                ++breaks;
                // Not even the shortest run allowed fits: two rows, leaving none or three and more.
                for (int last = first + 1; last < rows; ++last) {
                    const int rest = rows - 1 - last;
                    if (rest == 1 || rest == 2) continue;
                    EXPECT_GT(sections.PrintAnyloadCaseItem(nullptr, y, 0, 0, 0, 0, first, last, false),
                              page.GetRoomBelow(y));
                }
                continue;
            }
            ++runs;
            ASSERT_EQ(r.first, first);
            const int rest = rows - 1 - r.last;
            EXPECT_TRUE(rest == 0 || rest >= 3) << "y " << y << " rest " << rest;
            EXPECT_GE(r.last - r.first + 1, 2);
            EXPECT_LE(r.height, page.GetRoomBelow(y));
        }
    }
    EXPECT_GT(runs, 0);
    EXPECT_GT(breaks, 0);
}

TEST_F(DesignConditionsChapterTest, TheColumnLevel2DataPrintThroughTheColumnChaptersWriter) {
    Open(Fixture::DirectSi4);
    Model().SetCalcDone(0x10, 1);  // a level-2 column result
    // Without the column chapter's writer (which the column chapter installs) the step prints nothing.
    const pier::ColumnLevel2DataWriter chapters = pier::SetColumnLevel2DataWriter({});
    Print();
    const int section = Number(18);
    EXPECT_EQ(section, Number(16));
    const auto before = AllTexts(pages);
    // The writer installed: its five items, one line each, under the column's section number.
    std::vector<std::string> asked;
    const pier::ColumnLevel2DataWriter previous = pier::SetColumnLevel2DataWriter(
        [&](pier::PierReportContext& context, graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
            int item, bool) {
            const std::string text = "level-2 item " + std::to_string(item) + " of " + std::to_string(chapterNo) + "-" +
                                     std::to_string(sectionNo);
            if (surface) {
                asked.push_back(text);
                context.Page().TextOutAt(surface, 0, y, text);
            }
            return context.Page().Metrics().linePitch;
        });
    Print();
    pier::SetColumnLevel2DataWriter(previous);
    ASSERT_EQ(asked.size(), 5u);
    for (int item = 0; item < 5; ++item)
        EXPECT_EQ(asked[static_cast<std::size_t>(item)],
                  "level-2 item " + std::to_string(item) + " of 1-" + std::to_string(section));
    EXPECT_EQ(AllTexts(pages).size(), before.size() + 5);
    EXPECT_EQ(pier::PrintColumnLevel2DataItem(run->bench.context, nullptr, 0, 1, 1, 5, true), -1);
    EXPECT_EQ(pier::PrintColumnLevel2DataItem(run->bench.context, nullptr, 0, 1, 1, 0, true), 0);
    pier::SetColumnLevel2DataWriter(chapters);
}

}  // namespace
}  // namespace report_test
