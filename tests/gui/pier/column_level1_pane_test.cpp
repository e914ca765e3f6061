// The result pane of chapter 4 "柱の設計(レベル１地震時)" in the program: the report's fixture document
// (a direct pier with its column checked at level 1) opened from the command line; the user picks the
// chapter's items in the result tree and reads their pages: the forces at the column base, the
// bending check and the shear check, each opening with its figure. (The chapter node is a group of
// the tree, which shows no pages; the chapter draws its design conditions for it all the same, as
// the driver's tests show.)
//
// Shots (ZW_SHOTS; one test a run): column1_pane_bending, column1_pane_shear.

#include <gtest/gtest.h>

#include "gui/common/user_actions.h"
#include "gui/pier/result_pane_fixture.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"

namespace column_level1_pane_test {

using namespace pier::ui;

using ColumnLevel1Pane = result_pane_test::ResultPaneTest;

TEST_F(ColumnLevel1Pane, TheForcesShowTheirPages) {
    CDisplayViewFormView* view = ShowResultItem(26);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    // Both directions: the reactions, the self weight, the loads and the totals, a page each at least.
    EXPECT_GE(view->Preview().PageInfo().pageCount, 6);
    EXPECT_GT(InkOf(*view->PageArea()), 1000);
}

TEST_F(ColumnLevel1Pane, TheBendingCheckOpensWithItsFigure) {
    CDisplayViewFormView* view = ShowResultItem(27);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GT(InkOf(*view->PageArea()), 500);
    guitest::SaveShot(*frame_, "column1_pane_bending");
}

TEST_F(ColumnLevel1Pane, TheShearCheckOpensWithItsFigure) {
    CDisplayViewFormView* view = ShowResultItem(28);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GT(InkOf(*view->PageArea()), 500);
    guitest::SaveShot(*frame_, "column1_pane_shear");
}

}  // namespace column_level1_pane_test
