// Chapter 0 "入力データ" on the fixtures: which blocks a pile or a direct foundation and the older
// editions print, how their headings are numbered when blocks are left out, and the records it
// cannot print.

#include "pier/report/chapters/steps/step_chapter_run.h"

#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/input/input_data_chapter.h"

#include <algorithm>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using InputChapter = pier::InputDataChapter;

// A test calls Open, changes the model if it needs to, then calls Print. Number, Sub and HeadingOf
// describe the latest Print, which makes the chapter anew from the model as it then stands, so one
// test may change the model and print again.
class InputDataChapterTest : public testing::Test {
protected:
    void Open(Fixture fixture) { run = std::make_unique<StepChapterRun>(fixture); }
    pier::CTarvoPCalc& Model() { return run->Model(); }
    void Print() {
        // ASSERT_TRUE returns from the enclosing function without a value, so Print has to be void
        // and leaves its results in pages and headings.
        std::string failure;
        ASSERT_TRUE(run->Run(MakeInputData, pages, failure)) << failure;
        headings = Headings(pages);
    }
    // Valid only after Print, since the chapter is null until a run has made it. A chapter of
    // another type makes the reference cast throw.
    InputChapter& Printed() { return dynamic_cast<InputChapter&>(*run->chapter); }
    bool HasHeading(const std::string& heading) const {
        return std::find(headings.begin(), headings.end(), heading) != headings.end();
    }
    // The heading whose title is `title` ("1-16 .フーチングの設計(レベル１地震時)"), or "".
    std::string HeadingOf(const std::string& title) const {
        // The character before the title must be the dot that ends the number, so a title cannot
        // match the tail of a longer one: "荷重" does not find "1-11 .任意荷重". The first match in page
        // order is returned.
        for (const std::string& h : headings)
            if (h.size() >= title.size() && h.compare(h.size() - title.size(), title.size(), title) == 0 &&
                h[h.size() - title.size() - 1] == '.')
                return h;
        return "";
    }
    // The first number counts the block within the chapter, the second the subsection within the
    // block. A step that is left out has -1 as its first number.
    int Number(int step) { return Printed().StepNumbers(step).first; }
    int Sub(int step) { return Printed().StepNumbers(step).second; }

    std::unique_ptr<StepChapterRun> run;
    std::vector<PrintedPage> pages;
    std::vector<std::string> headings;
};

TEST_F(InputDataChapterTest, APileFoundationPrintsItsPilesAndNoStabilityData) {
    Open(Fixture::PileSi4);
    Print();
    // The block numbers are read from the chapter and the expected headings built from them. With
    // footing1 = 16 the headings are 1-16, the piles 1-16-3, level 2 gets 17, and the two closing
    // blocks 18 and 19.
    const int footing1 = Number(35), footing2 = Number(39);
    EXPECT_EQ(HeadingOf("フーチングの設計(レベル１地震時)"), "1-" + std::to_string(footing1) + " .フーチングの設計(レベル１地震時)");
    // The pile layout follows the footing's materials as its third subsection.
    EXPECT_EQ(HeadingOf("杭配置/杭傾斜角"), "1-" + std::to_string(footing1) + "-3 .杭配置/杭傾斜角");
    EXPECT_EQ(footing2, footing1 + 1);
    for (int step = 43; step <= 46; ++step) EXPECT_EQ(Number(step), -1) << step;
    EXPECT_EQ(HeadingOf("安定計算"), "");
    // "数量計算" right after the level-2 footing block.
    EXPECT_EQ(HeadingOf("数量計算"), "1-" + std::to_string(footing2 + 1) + " .数量計算");
    EXPECT_EQ(HeadingOf("概算工費"), "1-" + std::to_string(footing2 + 2) + " .概算工費");
}

TEST_F(InputDataChapterTest, ADirectFoundationListsItsLevel2ReactionsOnlyWhenEntered) {
    Open(Fixture::DirectSi4);
    pier::CFootingOption options;
    Model().GetFootingOption(options);
    for (const int entered : {0, 1}) {
        SCOPED_TRACE(entered);
        options.Set(pier::kFootFoundationReaction, entered);
        // The option is changed in a local object, so it has to be set back into the model before
        // Print can see it.
        Model().SetFootingOption(options);
        Print();
        EXPECT_EQ(HeadingOf("杭配置/杭傾斜角"), "");
        EXPECT_EQ(Number(42) > 0, entered == 1);
        EXPECT_EQ(HeadingOf("基礎反力") != "", entered == 1);
        // The stability block follows the level-2 footing block either way.
        EXPECT_EQ(HeadingOf("安定計算"), "1-" + std::to_string(Number(39) + 1) + " .安定計算");
    }
}

TEST_F(InputDataChapterTest, OlderEditionsHaveNoLevel2FootingBlockNorNaturalPeriod) {
    Open(Fixture::DirectGravity2);
    // The expectations below hold only for editions up to 2, so a fixture of a later edition stops
    // the test here.
    ASSERT_LE(g_CodeEdition, 2);
    Print();
    for (int step = 39; step <= 42; ++step) EXPECT_EQ(Number(step), -1) << step;
    EXPECT_EQ(Number(32), -1);
    EXPECT_EQ(HeadingOf("フーチングの設計(レベル２地震時)"), "");
    EXPECT_EQ(HeadingOf("橋の固有周期"), "");
    // No number is used for them: the stability heading follows the level-1 footing block.
    EXPECT_EQ(HeadingOf("安定計算"), "1-" + std::to_string(Number(35) + 1) + " .安定計算");
}

TEST_F(InputDataChapterTest, WithoutArbitraryLoadsTheHeadingStandsOnceWithItsNote) {
    Open(Fixture::DirectSi4);
    Model().RemoveAllAnyloads();
    // Assignments are held by the calculation cases of both directions, apart from the loads.
    // Removing index 0 until the call returns false empties each case without knowing how many it
    // had.
    for (int d = 0; d < 2; ++d)
        for (std::size_t i = 0; i < Model().GetCalcCaseCount(d); ++i)
            while (Model().GetCalcCase(d, static_cast<std::ptrdiff_t>(i))->RemoveAssignedAnyload(0)) {
            }
    Print();
    const auto all = AllTexts(pages);
    // Counted instead of searched for, so that a heading printed a second time fails the test.
    EXPECT_EQ(std::count(headings.begin(), headings.end(), "1-11 .任意荷重"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "※任意荷重は設定されていません。"), 1);
    EXPECT_EQ(HeadingOf("任意荷重の割当"), "");
    // The omitted assignment block uses up no number: 12 comes directly after 11.
    EXPECT_EQ(HeadingOf("躯体の構造寸法"), "1-12 .躯体の構造寸法");
}

TEST_F(InputDataChapterTest, SubHeadingsCountWithinEachMemberBlock) {
    Open(Fixture::DirectSi4);
    // Both passes use the same model, so the second one shows that the level-2 subsection goes
    // away again when the flag is cleared.
    for (const int level2 : {1, 0}) {
        SCOPED_TRACE(level2);
        Model().GetBeamInfo().m_bLevel2 = level2;
        Print();
        const int beam = Number(17);
        EXPECT_EQ(HeadingOf("梁の設計"), "1-" + std::to_string(beam) + " .梁の設計");
        EXPECT_EQ(HeadingOf("レベル２地震時データ") != "", level2 == 1);
        if (level2 == 1) EXPECT_EQ(HeadingOf("レベル２地震時データ"), "1-" + std::to_string(beam) + "-5 .レベル２地震時データ");
        else EXPECT_EQ(Number(23), -1);
        // The column block takes the next number either way and starts its sub-headings at 1.
        EXPECT_EQ(Number(24), beam + 1);
        // Looked up with its full number, because HeadingOf would return the first block's heading
        // if several blocks had a subsection of this title.
        EXPECT_TRUE(HasHeading("1-" + std::to_string(beam + 1) + "-1 .オプション"));
        EXPECT_EQ(Sub(25), 2);
        EXPECT_EQ(HeadingOf("柱の計算範囲"), "1-" + std::to_string(beam + 1) + "-4 .柱の計算範囲");
        // Every block restarts at 1.
        for (const int first : {17, 24, 29, 35, 39, 43}) EXPECT_EQ(Sub(first), 1) << first;
    }
}

TEST_F(InputDataChapterTest, ARecordPastTheLastStepPrintsNothing) {
    Open(Fixture::DirectSi4);
    Print();
    InputChapter& chapter = Printed();
    // Copied from a page that did print, so the start section is the only thing that differs from
    // a valid record.
    CPrintPageManageInfo record = pages.front().record;
    for (const int start : {49, 60}) {
        record.m_nStartSection = start;
        // The recorder keeps its calls until cleared, and those of the last printed page would
        // otherwise be counted here.
        run->bench.surface.Clear();
        EXPECT_TRUE(chapter.PrintPage(run->bench.surface, record));
        EXPECT_TRUE(run->bench.surface.DrawingCalls().empty());
    }
    // A negative start is refused with false, unlike a start past the end, which succeeds and
    // draws nothing.
    record.m_nStartSection = -1;
    EXPECT_FALSE(chapter.PrintPage(run->bench.surface, record));
}

}  // namespace
}  // namespace report_test
