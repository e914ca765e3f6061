// The print-order dialog without its window: the chain built by the check boxes (linked at the end,
// a head or last chapter taken out), the list's lines, the print-kind controls that follow the
// selected line, and what OK hands back.

#include "common/ui/dialogs/print_order/print_order_presenter.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintOrderDialog, CheckedChaptersAreListedInTheOrderTheyWereChecked) {
    PrintOrderPresenter dialog;
    dialog.CopyIn(PrintOrder());
    EXPECT_TRUE(dialog.ListLines().empty());
    EXPECT_EQ(dialog.CheckText(0), "入力ﾃﾞｰﾀ");
    EXPECT_EQ(dialog.CheckText(6), "ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)");
    for (int chapter : {8, 0, 2}) dialog.OnChapterCheck(chapter, true);
    EXPECT_EQ(dialog.ListLines(), (std::vector<std::string>{"(1)安定計算", "(2)入力ﾃﾞｰﾀ", "(3)底版中心作用力"}));
    EXPECT_EQ(dialog.Result().Chapters(), (std::vector<int>{8, 0, 2}));
    EXPECT_EQ(dialog.Result().GetHead(), 8);
    for (int chapter = 0; chapter < PrintOrder::kChapterCount; ++chapter)
        EXPECT_EQ(dialog.IsChecked(chapter), chapter == 8 || chapter == 0 || chapter == 2) << chapter;
}

TEST(PrintOrderDialog, UncheckingTheHeadOrTheLastKeepsTheChainWhole) {
    PrintOrderPresenter dialog;
    dialog.CopyIn(PrintOrder());
    for (int chapter : {8, 0, 2, 5}) dialog.OnChapterCheck(chapter, true);
    dialog.OnChapterCheck(8, false);  // the head: its successor takes its place
    EXPECT_EQ(dialog.Result().GetHead(), 0);
    EXPECT_EQ(dialog.Result().Chapters(), (std::vector<int>{0, 2, 5}));
    dialog.OnChapterCheck(5, false);  // the last: its predecessor ends the chain
    EXPECT_EQ(dialog.Result().Chapters(), (std::vector<int>{0, 2}));
    EXPECT_EQ(dialog.Result().GetRecord(2)->m_nNext, -1);
    dialog.OnChapterCheck(0, false);
    dialog.OnChapterCheck(8, true);  // back in, at the end
    EXPECT_EQ(dialog.ListLines(), (std::vector<std::string>{"(1)底版中心作用力", "(2)安定計算"}));
    dialog.OnChapterCheck(2, false);
    dialog.OnChapterCheck(8, false);
    EXPECT_EQ(dialog.Result().GetHead(), -1);
    EXPECT_TRUE(dialog.ListLines().empty());
    EXPECT_FALSE(dialog.IsChecked(8));
}

TEST(PrintOrderDialog, ThePrintKindFollowsTheSelectedLine) {
    PrintOrderPresenter dialog;
    PrintOrder order;
    order.Select(3);
    order.GetRecord(3)->m_bDetail = 0;
    dialog.CopyIn(order);
    for (int chapter : {9, 10, 0}) dialog.OnChapterCheck(chapter, true);
    EXPECT_EQ(dialog.SelectedChapter(), -1);
    EXPECT_FALSE(dialog.PrintKindEnabled());
    EXPECT_EQ(dialog.PrintKind(), -1);
    dialog.OnDetailPrint();  // no line selected: nothing
    EXPECT_EQ(dialog.Result().IsDetailed(3), 0);

    const struct {
        int line, chapter;
        bool enabled;
        int kind;
    } cases[] = {{0, 3, true, 0}, {1, 9, false, 0}, {2, 10, false, 0}, {3, 0, true, 1}, {-1, 3, true, 0}, {7, -1, false, -1}};
    for (const auto& c : cases) {
        dialog.OnSelchangePrintList(c.line);
        EXPECT_EQ(dialog.SelectedChapter(), c.chapter) << c.line;
        EXPECT_EQ(dialog.PrintKindEnabled(), c.enabled) << c.line;
        EXPECT_EQ(dialog.PrintKind(), c.kind) << c.line;
    }
    dialog.OnSelchangePrintList(0);
    dialog.OnDetailPrint();
    EXPECT_EQ(dialog.PrintKind(), 1);
    dialog.OnSelchangePrintList(3);
    dialog.OnSummaryPrint();
    EXPECT_EQ(dialog.Result().IsDetailed(3), 1);
    EXPECT_EQ(dialog.Result().IsDetailed(0), 0);
    // A click on a check box drops the selection.
    dialog.OnChapterCheck(5, true);
    EXPECT_EQ(dialog.SelectedChapter(), -1);
}

}  // namespace
