// Chapter 6 "フーチングの設計(レベル１地震時)" on the fixtures: one page run per printed check
// position, the numbering of the two checks, the summary form, the results-only print state, the
// result-pane items and a chapter printed page by page against the same chapter on one tall page.

#include "pier/report/chapters/steps/step_chapter_run.h"

#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/footing/footing_level1_chapter.h"
#include "pier/report/pier_report_context.h"
#include "common/model/soil/water_level_info.h"
#include "common/rc/positions/rc_position.h"
#include "common/report/pages/contents_info.h"
#include "common/report/pages/print_page_manage_root.h"

#include <algorithm>
#include <regex>

namespace footing_level1_chapter_test {

using report_fixtures::Fixture;
using report_test::PrintedPage;
using report_test::StepChapterRun;

std::unique_ptr<report::ChapterWriter> MakeChapter(pier::PierReportContext& context) {
    return std::make_unique<pier::FootingLevel1Chapter>(context);
}

class FootingLevel1ChapterTest : public testing::TestWithParam<Fixture> {
protected:
    // The run before goes first: its globals scope restores what it found before the next one opens.
    void Open(Fixture fixture, double paper = 297.0) {
        run.reset();
        run = std::make_unique<StepChapterRun>(fixture, paper);
    }
    pier::CTarvoPCalc& Model() { return run->Model(); }
    void Print() {
        std::string failure;
        ASSERT_TRUE(run->Run(MakeChapter, pages, failure)) << failure;
        headings = report_test::Headings(pages);
    }
    // Every position of a kind gets the print setting.
    void SetPrintMode(int kind, int mode) {
        for (int section = 0; section < 4; ++section)
            for (int side = 0; side < 2; ++side)
                for (int p = 0; p < pier::calc::GetFootingCheckRootCount(Model(), kind, section, side, 1); ++p)
                    pier::calc::GetFootingCheckPosition(Model(), kind, section, side, p, 1)->m_nPrintMode = mode;
    }
    // Positions that print, of one kind or both (-1).
    int PrintedPositions(int kind = -1) {
        int n = 0;
        for (int k = 0; k < 2; ++k)
            for (int section = 0; section < 4; ++section)
                for (int side = 0; side < 2; ++side)
                    for (int p = 0; p < pier::calc::GetFootingCheckRootCount(Model(), k, section, side, 1); ++p)
                        n += (kind < 0 || kind == k) &&
                                     pier::calc::GetFootingCheckPosition(Model(), k, section, side, p, 1)->m_nPrintMode != 0
                                 ? 1
                                 : 0;
        return n;
    }
    int Count(const std::string& text) const {
        const auto all = report_test::AllTexts(pages);
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    int CountMatching(const std::regex& pattern) const {
        int n = 0;
        for (const std::string& t : report_test::AllTexts(pages)) n += std::regex_match(t, pattern) ? 1 : 0;
        return n;
    }

    std::unique_ptr<StepChapterRun> run;
    std::vector<PrintedPage> pages;
    std::vector<std::string> headings;
};

// The fixtures compute one position per section and side of both checks (16 lists).
constexpr int kPrintedLists = 16;

TEST_P(FootingLevel1ChapterTest, DetailedFormOpensEveryPositionOnItsOwnPage) {
    Open(GetParam());
    Print();
    ASSERT_GE(headings.size(), 3u);
    EXPECT_EQ(headings[0], "1-1 .設計条件");
    EXPECT_EQ(headings[1], "1-2 .曲げモーメントに対する照査");
    EXPECT_EQ(headings[2], "1-2-1 .A-A断面 (橋軸方向 起点側)[上側鉄筋]");
    EXPECT_NE(std::find(headings.begin(), headings.end(), "1-3 .せん断力に対する照査"), headings.end());
    EXPECT_NE(std::find(headings.begin(), headings.end(), "1-3-8 .D-D断面 (直角方向 右側)[下側鉄筋]"), headings.end());
    // Each list's title opens a page (after the kind's own section title on the first of a kind).
    int opened = 0;
    static const std::regex subsection(R"(^1-[23]-[1-8] \..+)");
    for (const PrintedPage& page : pages) {
        const auto at = std::find_if(page.texts.begin(), page.texts.end(),
                                     [](const std::string& t) { return std::regex_match(t, subsection); });
        if (at == page.texts.end()) continue;
        ++opened;
        EXPECT_LE(at - page.texts.begin(), 1) << *at;
    }
    EXPECT_EQ(opened, kPrintedLists);
    // In full: the forces before the stress block under running numbers. Every position begins with
    // its line and the self weight (1); the fixtures' footings stand in water (2); section B-B (on
    // the step's toe side) carries the step earth pressure (3), the reactions (4), an arbitrary load
    // (5), then the totals (6).
    EXPECT_EQ(Count("(1)躯体自重による作用力"), PrintedPositions());
    EXPECT_EQ(CountMatching(std::regex("^照査位置 [0-9]+ : 柱中心から [0-9.]+ m \\(柱端から [0-9.]+ m\\)$")),
              PrintedPositions());
    EXPECT_EQ(Count("(2)浮力による作用力"), PrintedPositions());
    EXPECT_EQ(CountMatching(std::regex(R"(^\([456]\)作用力の集計$)")), PrintedPositions());
    EXPECT_EQ(CountMatching(std::regex(R"(^\([567]\)応力計算結果$)")), PrintedPositions());
    EXPECT_EQ(CountMatching(std::regex(R"(^\([34]\)(地盤|杭)反力による作用力$)")), PrintedPositions());
    EXPECT_GT(Count("(3)段差背面土圧による作用力"), 0);
    EXPECT_EQ(Count("(5)任意荷重による作用力"), Count("(7)応力計算結果"));
    EXPECT_EQ(Count("(6)作用力の集計"), Count("(7)応力計算結果"));
    EXPECT_GT(Count("(5)任意荷重による作用力"), 0);
    // Every shear position in full carries its write-up.
    EXPECT_EQ(Count("■せん断応力度の照査は次式にて行う。"), PrintedPositions(1));
}

// A kind that is counted but prints nothing takes no number: without water the cases still hold
// their buoyancy force (the count gives 22 items) but no item shows, so the reactions follow the self
// weight as (2) and no number is skipped.
TEST_P(FootingLevel1ChapterTest, AKindThatPrintsNothingTakesNoNumber) {
    Open(GetParam());
    pier::FootingForceItems forces(run->bench.context);
    ASSERT_GT(forces.GetFootingForceItemCount(0, 0, 0, 0, pier::FootingForceItems::kBuoyancy, 1), 0);
    for (int w = 0; w < 2; ++w) {
        CWaterLevelInfo water;
        Model().GetWaterLevel(water, w);
        water.m_dHw = 0.0;
        Model().SetWaterLevel(water, w);
    }
    Print();
    EXPECT_EQ(CountMatching(std::regex(R"(^\([0-9]+\)浮力による作用力$)")), 0);
    EXPECT_EQ(CountMatching(std::regex(R"(^\(2\)(段差背面土圧|地盤反力|杭反力)による作用力$)")), PrintedPositions());
    EXPECT_EQ(CountMatching(std::regex(R"(^\([456]\)応力計算結果$)")), PrintedPositions());
}

TEST_P(FootingLevel1ChapterTest, SummaryFormHasOnlyTheStressBlocksAndTables) {
    Open(GetParam());
    run->SetDetail(6, false);
    Print();
    EXPECT_EQ(Count("1-1 .設計条件"), 0);
    EXPECT_EQ(Count("(1)作用力の集計"), 0);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].texts.front(), "§1.フーチングの設計(レベル１地震時)");
    EXPECT_EQ(Count("§1.フーチングの設計(レベル１地震時)"), 1);
    // Without the design conditions bending is section 1, shear section 2.
    EXPECT_EQ(Count("1-1 .曲げモーメントに対する照査"), 1);
    EXPECT_EQ(Count("1-2 .せん断力に対する照査"), 1);
    EXPECT_EQ(CountMatching(std::regex("^照査位置 [0-9]+ : 柱中心から [0-9.]+ m \\(柱端から [0-9.]+ m\\)$")),
              PrintedPositions());
    // No contents entries below the chapter's own.
    for (int i = 0; i < run->bench.context.Pages().GetContentsCount(); ++i) {
        CContentsInfo entry;
        ASSERT_TRUE(run->bench.context.Pages().GetContents(i, entry));
        EXPECT_LE(entry.m_nLevel, 0);
    }
}

TEST_P(FootingLevel1ChapterTest, ResultsOnlyPositionsPrintTheirLineWithoutForces) {
    Open(GetParam());
    SetPrintMode(0, 1);
    Print();
    EXPECT_EQ(CountMatching(std::regex(R"(^\([456]\)作用力の集計$)")), PrintedPositions(1));  // shear only
    // Bending from its stress block, shear from its self weight.
    EXPECT_EQ(CountMatching(std::regex("^照査位置 [0-9]+ : 柱中心から .*")), PrintedPositions(0) + PrintedPositions(1));
    EXPECT_EQ(Count("1-2-1 .A-A断面 (橋軸方向 起点側)[上側鉄筋]"), 1);
    // Shear positions printed with their results only have no write-up.
    SetPrintMode(1, 1);
    Print();
    EXPECT_EQ(Count("■せん断応力度の照査は次式にて行う。"), 0);
    EXPECT_EQ(Count("(1)作用力の集計"), 0);
}

TEST_P(FootingLevel1ChapterTest, ShearTakesTheFirstCheckNumberWithoutPrintedBending) {
    Open(GetParam());
    SetPrintMode(0, 0);
    Print();
    EXPECT_EQ(Count("1-2 .せん断力に対する照査"), 1);
    EXPECT_EQ(Count("1-2 .曲げモーメントに対する照査"), 0);
    run->SetDetail(6, false);
    Print();
    EXPECT_EQ(Count("1-1 .せん断力に対する照査"), 1);
    // The only kind carries the chapter title on its first page.
    EXPECT_EQ(Count("§1.フーチングの設計(レベル１地震時)"), 1);
}

TEST_P(FootingLevel1ChapterTest, PagesOfA4PrintWhatOneTallPagePrints) {
    Open(GetParam(), 3000.0);
    Print();
    const auto tall = report_test::AllTexts(pages);
    const std::size_t tallPages = pages.size();
    Open(GetParam());
    Print();
    EXPECT_GT(pages.size(), tallPages);
    // The same texts in the same order; a table split over pages repeats its header row.
    const auto a4 = report_test::AllTexts(pages);
    EXPECT_TRUE(report_test::IsSubsequence(tall, a4));
    EXPECT_EQ(std::count(a4.begin(), a4.end(), "合計"), std::count(tall.begin(), tall.end(), "合計"));
}

TEST_P(FootingLevel1ChapterTest, ResultItemsShowTheirOwnSection) {
    const auto itemTexts = [&](int item) {
        Open(GetParam());
        run->bench.document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
        run->bench.context.SetCurrentResultItem(item);
        Print();
        return report_test::AllTexts(pages);
    };
    const auto conditions = itemTexts(6);
    EXPECT_NE(std::find(conditions.begin(), conditions.end(), "1-1 .設計条件"), conditions.end());
    EXPECT_EQ(std::count(conditions.begin(), conditions.end(), "1-2 .曲げモーメントに対する照査"), 0);
    EXPECT_EQ(itemTexts(32), conditions);

    const auto bendingA = itemTexts(33);
    EXPECT_EQ(itemTexts(35), bendingA);
    EXPECT_NE(std::find(bendingA.begin(), bendingA.end(), "1-2-1 .A-A断面 (橋軸方向 起点側)[上側鉄筋]"), bendingA.end());
    EXPECT_EQ(std::count(bendingA.begin(), bendingA.end(), "1-1 .設計条件"), 0);

    const auto shearA = itemTexts(34);
    EXPECT_EQ(itemTexts(39), shearA);
    EXPECT_NE(std::find(shearA.begin(), shearA.end(), "1-3 .せん断力に対する照査"), shearA.end());
    // In the pane the subsection number of section D-D starts from its index 3.
    const auto shearD = itemTexts(42);
    const std::regex headingD(R"(^[0-9]+-3-4 \.D-D断面 \(直角方向 右側\)\[上側鉄筋\]$)");
    EXPECT_NE(std::find_if(shearD.begin(), shearD.end(),
                           [&](const std::string& t) { return std::regex_match(t, headingD); }),
              shearD.end());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FootingLevel1ChapterTest, testing::Values(Fixture::DirectSi4, Fixture::PileSi4));

TEST(FootingLevel1ResultItems, ItemsSelectTheirKindAndSection) {
    struct Case {
        int item, kind, section;
    };
    for (const Case c : {Case{33, 0, 0}, Case{35, 0, 0}, Case{38, 0, 3}, Case{34, 1, 0}, Case{39, 1, 0},
                         Case{42, 1, 3}}) {
        int kind = -1, section = -1;
        ASSERT_TRUE(pier::FootingLevel1Chapter::ItemSelects(c.item, kind, section)) << c.item;
        EXPECT_EQ(kind, c.kind) << c.item;
        EXPECT_EQ(section, c.section) << c.item;
    }
    int kind = -1, section = -1;
    for (int item : {6, 32, 31, 43}) EXPECT_FALSE(pier::FootingLevel1Chapter::ItemSelects(item, kind, section)) << item;
}

}  // namespace footing_level1_chapter_test
