// The result pane of chapter 5 "柱の設計(レベル２地震時)" in the program: a pier with its column's
// level-2 check done (the report's fixture document) opened from the command line; the user picks
// "6-1.設計条件" and "6-2.橋軸方向の照査" in the result tree and reads their pages.
//
// Shots (ZW_SHOTS; one test a run): column_level2_pane_conditions, column_level2_pane_axis.

#include <gtest/gtest.h>

#include "gui/common/user_actions.h"
#include "gui/pier/result_pane_fixture.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"

namespace column_level2_pane_test {

using namespace pier::ui;

using ColumnLevel2Pane = result_pane_test::ResultPaneTest;

TEST_F(ColumnLevel2Pane, TheDesignConditionsShowTheirPages) {
    CDisplayViewFormView* view = ShowResultItem(29);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 29);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GE(view->Preview().PageInfo().pageCount, 2);  // materials and conditions, the inertia figure
    EXPECT_GT(InkOf(*view->PageArea()), 2000);
    guitest::SaveShot(*frame_, "column_level2_pane_conditions");
}

TEST_F(ColumnLevel2Pane, TheBridgeAxisShowsItsBlocksInFull) {
    CDisplayViewFormView* view = ShowResultItem(30);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 30);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    // Every block in full in the pane: its tables and write-up, a page each at least, for two sides
    // and two motion types, and each side's summaries.
    EXPECT_GE(view->Preview().PageInfo().pageCount, 2 * 2 * 6 + 2);
    EXPECT_GT(InkOf(*view->PageArea()), 2000);
    guitest::SaveShot(*frame_, "column_level2_pane_axis");
}

}  // namespace column_level2_pane_test
