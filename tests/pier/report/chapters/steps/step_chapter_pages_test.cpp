// The chapters "入力データ" and "設計条件" cut into pages: whatever the paper, the pages together
// print what one page tall enough for the whole chapter prints, under the same heading numbers; a
// page that begins inside a block resumes where the last one stopped, without blank lines above.
//
// Paper 210 mm wide; A4 (297 mm) and a shorter sheet (230 mm) break at other units; the tall sheet
// is 5000 mm.

#include "pier/report/chapters/steps/step_chapter_run.h"

#include "common/report/layout/report_page.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

struct ChapterCase {
    int chapter;
    StepChapterRun::Factory make;
};

const ChapterCase kChapters[] = {{0, MakeInputData}, {1, MakeDesignConditions}};

TEST(StepChapterPages, PagesTogetherPrintWhatOneTallPagePrints) {
    for (const Fixture fixture : report_fixtures::kAllFixtures)
        for (const ChapterCase& chapter : kChapters)
            for (const bool detailed : {true, false})
                for (const double paper : {297.0, 230.0})
                for (const bool members : {false, true}) {
                    SCOPED_TRACE(std::string(report_fixtures::FixtureName(fixture)) + " chapter " +
                                 std::to_string(chapter.chapter) + (detailed ? " detailed" : " summary") + " paper " +
                                 std::to_string(paper) + (members ? " with member results" : ""));
                    std::vector<PrintedPage> cut, whole;
                    std::string failure;
                    StepChapterRun run(fixture, paper);
                    StepChapterRun tall(fixture, 5000.0);
                    for (StepChapterRun* r : {&run, &tall}) {
                        r->SetDetail(chapter.chapter, detailed);
                        // The cap beam's, the column's and the footing's results, for their blocks.
                        if (members) r->Model().SetCalcDone(0x3 | 0x1C | 0x3E0, 1);
                    }
                    ASSERT_TRUE(run.Run(chapter.make, cut, failure)) << failure;
                    ASSERT_TRUE(tall.Run(chapter.make, whole, failure)) << failure;

                    // The tall page holds the chapter (the footing and stability blocks of 設計条件
                    // begin a page).
                    ASSERT_LE(whole.size(), 3u);
                    ASSERT_GT(cut.size(), whole.size());
                    EXPECT_EQ(Headings(cut), Headings(whole));
                    // Every text once, in order; the pages add only the head rows of tables that go on.
                    EXPECT_TRUE(IsSubsequence(AllTexts(whole), AllTexts(cut)));
                    const int top = run.bench.context.Page().TopOfPage();
                    const int pitch = run.bench.Pitch();
                    for (std::size_t n = 0; n < cut.size(); ++n) {
                        SCOPED_TRACE("page " + std::to_string(n + 1));
                        EXPECT_FALSE(cut[n].texts.empty());
                        // No blank lines above the first unit of a page.
                        EXPECT_LT(cut[n].firstY, top + pitch) << "step " << cut[n].record.m_nStartSection;
                        EXPECT_EQ(cut[n].record.m_nChapterIndex, chapter.chapter);
                        if (n > 0) { EXPECT_GE(cut[n].record.m_nStartSection, cut[n - 1].record.m_nStartSection); }
                    }
                }
}

TEST(StepChapterPages, EachChapterHasOneContentsEntryOfLevelZero) {
    for (const ChapterCase& chapter : kChapters) {
        StepChapterRun run(Fixture::PileSi4);
        std::vector<PrintedPage> pages;
        std::string failure;
        ASSERT_TRUE(run.Run(chapter.make, pages, failure)) << failure;
        CPrintPageManageRoot& root = run.bench.context.Pages();
        ASSERT_EQ(root.GetContentsCount(), 1);
        CContentsInfo entry;
        root.GetContents(0, entry);
        EXPECT_EQ(entry.m_nLevel, 0);
        EXPECT_EQ(entry.m_strTitle, chapter.chapter == 0 ? "入力データ" : "設計条件");
        EXPECT_EQ(entry.m_nNumbers[0], pages.front().record.m_nChapterNumber);
    }
}

}  // namespace
}  // namespace report_test
