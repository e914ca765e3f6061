// The result pane of chapter 6 "フーチングの設計(レベル１地震時)" in the program: the direct pier of
// the report's fixtures, whose footing checks are computed, opened from the command line; the user
// picks the design conditions, the bending check of section A-A and that of section D-D in the result
// tree and sees their pages; the shear item of A-A shows its own pages.
//
// Shots (ZW_SHOTS; one test a run): footing1_pane_conditions, footing1_pane_bending.

#include <gtest/gtest.h>

#include "gui/common/user_actions.h"
#include "gui/pier/result_pane_fixture.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"

namespace footing_level1_pane_test {

using namespace pier::ui;

using FootingLevel1Pane = result_pane_test::ResultPaneTest;

TEST_F(FootingLevel1Pane, TheDesignConditionsShowTheirPage) {
    CDisplayViewFormView* view = ShowResultItem(32);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 32);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_EQ(view->Preview().PageInfo().pageCount, 1);
    EXPECT_GT(InkOf(*view->PageArea()), 2000);
    guitest::SaveShot(*frame_, "footing1_pane_conditions");
}

TEST_F(FootingLevel1Pane, EachCheckSectionShowsItsPages) {
    CDisplayViewFormView* view = ShowResultItem(35);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    // Both sides of A-A, each position over at least two pages (forces, then results).
    EXPECT_GE(view->Preview().PageInfo().pageCount, 4);
    // The top of its first page: the headings and the sketch of the section, thin lines mostly.
    EXPECT_GT(InkOf(*view->PageArea()), 500) << InkOf(*view->PageArea());
    guitest::SaveShot(*frame_, "footing1_pane_bending");

    view = ShowResultItem(38);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 38);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);

    view = ShowResultItem(39);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GE(view->Preview().PageInfo().pageCount, 2);

    // Back to the design conditions: the pane lays out the item picked again, its one page.
    view = ShowResultItem(32);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().pageCount, 1);
}

}  // namespace footing_level1_pane_test
