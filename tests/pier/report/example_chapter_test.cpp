// The example chapter on the recorder: A4 at 600 dpi with 5 mm edges and 30 mm margins (a body of
// 5598 units, rows of 1.2 × 83 = 99 units), its pages measured and then printed one by one.

#include "common/graphics/surface/recording_surface.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/report/example/example_chapter.h"
#include "pier/report/pier_report_context.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace {

using graphics::RecordingSurface;

// The tests lay out one chapter with Paginate, which files page records and contents entries in
// the shared context, and then read those back or hand each record to PrintPage. Every test gets a
// fresh fixture with 120 load cases in direction 0 and 7 in direction 1, enough to run over
// several pages. Paginate has to come before any page is fetched, because the records it leaves
// tell PrintPage where to resume.
class ExampleChapterTest : public testing::Test {
protected:
    ExampleChapterTest() : surface(graphics::MapMode::Text, 600), context(document) {
        for (int direction = 0; direction < 2; ++direction)
            for (int i = 0; i < (direction == 0 ? 120 : 7); ++i) {
                auto calcCase = std::make_unique<pier::CTarvoCalcCaseInfo>();
                calcCase->m_strName = "ケース" + std::to_string(i + 1);
                document.GetModel().AddCalcCase(direction, std::move(calcCase));
            }
        context.Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        EXPECT_TRUE(context.Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
        // The heading number 3 differs from the chapter index 4 passed by the tests, so a mix-up
        // of the two would show.
        context.Pages().m_nChapterCounter = 3;
    }

    // The "(n)" labels of the case rows that page n draws.
    std::vector<std::string> RowsOnPage(pier::ExampleChapter& chapter, int n) {
        CPrintPageManageInfo record;
        EXPECT_TRUE(context.Pages().GetPage(n, record));
        // Drops what was recorded while measuring or printing earlier pages; otherwise their rows
        // would be counted again for this page.
        surface.Clear();
        EXPECT_TRUE(chapter.PrintPage(surface, record));
        std::vector<std::string> rows;
        for (const auto& call : surface.CallsOf(RecordingSurface::CallKind::DrawText))
            if (call.text.starts_with("(")) rows.push_back(call.text);
        return rows;
    }

    // Declaration order matters: installed refers to messages and context is built from document,
    // so each must come after what it uses and be destroyed before it.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface;
    pier::CVelquinDoc document;
    pier::PierReportContext context;
};

TEST_F(ExampleChapterTest, EveryRowIsPrintedOnceOnThePageThatMeasuredIt) {
    pier::ExampleChapter chapter(context, 4);
    ASSERT_TRUE(chapter.Paginate(nullptr));
    const int pages = context.Pages().GetPageCount();
    // A body of 5598 units holds at most 56 rows of 99, so two pages take at most 112 of the 127
    // rows.
    ASSERT_GE(pages, 3);
    std::vector<std::string> all;
    for (int n = 0; n < pages; ++n) {
        const auto rows = RowsOnPage(chapter, n);
        EXPECT_FALSE(rows.empty()) << "page " << n;
        all.insert(all.end(), rows.begin(), rows.end());
    }
    ASSERT_EQ(all.size(), 127u);
    EXPECT_EQ(all.front(), "(1)");
    EXPECT_EQ(all[119], "(120)");
    EXPECT_EQ(all[120], "(1)");  // the perpendicular direction starts again at 1
    CPrintPageManageInfo second;
    context.Pages().GetPage(1, second);
    EXPECT_EQ(second.m_nChapterIndex, 4);
    EXPECT_EQ(second.m_nChapterNumber, 3);
    EXPECT_EQ(second.m_nStartSection, pier::ExampleChapter::kCaseTable);
    // The first page cannot finish the 120 rows of direction 0, so the second resumes inside that
    // direction, at a row above 0.
    EXPECT_EQ(second.Position(1), 0);
    EXPECT_GT(second.Position(2), 0);
}

TEST_F(ExampleChapterTest, TheChapterAndItsSectionGoIntoTheContents) {
    pier::ExampleChapter chapter(context, 4);
    ASSERT_TRUE(chapter.Paginate(nullptr));
    ASSERT_EQ(context.Pages().GetContentsCount(), 2);
    CContentsInfo entry;
    context.Pages().GetContents(0, entry);
    EXPECT_EQ(entry.Format("§?.", true), "§３. 荷重ケース一覧");
    EXPECT_EQ(entry.m_nPageNumber, 1);
    context.Pages().GetContents(1, entry);
    EXPECT_EQ(entry.Format("§?.", true), "   3-1. 荷重ケース");

    // A chapter whose contents stop at the chapter headings lists no section.
    CPrintFormInfo shallow = document.GetModel().GetPrintForm();
    shallow.RemoveAllContentsLevels();
    for (int i = 0; i < 11; ++i) shallow.AddContentsLevel(CContentsLevelInfo(0, 0));
    ASSERT_TRUE(context.Page().SetupPrintMetrics(surface, shallow, nullptr));
    // The first Paginate left its entries and pages in the context; without clearing them the
    // count below would include the old ones.
    context.Pages().RemoveAllContents();
    context.Pages().RemoveAllPages();
    ASSERT_TRUE(chapter.Paginate(nullptr));
    EXPECT_EQ(context.Pages().GetContentsCount(), 1);
}

TEST_F(ExampleChapterTest, InTheResultPaneTheItemGetsItsPageRange) {
    document.SetOutputMode(pier::CVelquinDoc::kOutputResultPane);
    context.SetCurrentResultItem(11);
    context.Pages().SetPrintSetActive(false);
    // Takes page index 0, so the item must start at index 1 and its page count is the total less
    // one.
    context.Pages().AddPage(CPrintPageManageInfo{});  // an item laid out before
    pier::ExampleChapter chapter(context, 4);
    ASSERT_TRUE(chapter.Paginate(nullptr));
    CContentsInfo entry;
    int first = -1;
    ASSERT_TRUE(context.Pages().FindItemFirstPage(11, entry, first));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(entry.m_nPageCount, context.Pages().GetPageCount() - 1);
    EXPECT_EQ(entry.m_nLevel, 1);  // the pane lists the section, not the chapter
}

}  // namespace
