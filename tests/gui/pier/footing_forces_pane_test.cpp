// The result pane of chapter 2 "底版中心作用力" in the program: a direct pier with its stability
// calculated (the report's fixture document) opened from the command line; the user picks "3-1.躯体
// 自重による作用力" and "3-4.段差背面土圧による作用力" in the result tree and sees their pages; the
// surcharge soil, which the pier has none of, shows no page.
//
// Shots (ZW_SHOTS; one test a run): forces_pane_self_weight, forces_pane_step_earth.

#include <gtest/gtest.h>

#include "gui/common/user_actions.h"
#include "gui/pier/result_pane_fixture.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"

namespace footing_forces_pane_test {

using namespace pier::ui;

using FootingForcesPane = result_pane_test::ResultPaneTest;

TEST_F(FootingForcesPane, TheSelfWeightShowsItsPages) {
    CDisplayViewFormView* view = ShowResultItem(11);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 11);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GE(view->Preview().PageInfo().pageCount, 4);  // both directions, a page each at least
    EXPECT_GT(InkOf(*view->PageArea()), 2000);
    guitest::SaveShot(*frame_, "forces_pane_self_weight");

    // No surcharge soil on this pier: its item has no page.
    view = ShowResultItem(12);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 0);
}

TEST_F(FootingForcesPane, TheEarthPressureBehindTheStepShowsItsPages) {
    CDisplayViewFormView* view = ShowResultItem(14);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 14);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GE(view->Preview().PageInfo().pageCount, 4);  // the general part and three combinations
    // The top of its first page: the heading and the figure of the step, thin lines mostly.
    EXPECT_GT(InkOf(*view->PageArea()), 500) << InkOf(*view->PageArea());
    guitest::SaveShot(*frame_, "forces_pane_step_earth");
}

}  // namespace footing_forces_pane_test
