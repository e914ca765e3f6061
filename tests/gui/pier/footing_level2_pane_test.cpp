// The result pane of chapter 7 "フーチングの設計(レベル２地震時)" in the program: the pile pier of the
// report's fixtures, whose level-2 footing checks and slab check are computed, opened from the
// command line; the user picks the slab check of section A-A, then that of D-D, then the bending
// check of A-A in the result tree and sees their pages.
//
// Shots (ZW_SHOTS; one test a run): footing2_pane_slab.

#include <gtest/gtest.h>

#include "gui/common/user_actions.h"
#include "gui/pier/result_pane_fixture.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"

namespace footing_level2_pane_test {

using namespace pier::ui;

class FootingLevel2Pane : public result_pane_test::ResultPaneTest {
protected:
    FootingLevel2Pane() : ResultPaneTest("pile_si_ed4") {}
};

TEST_F(FootingLevel2Pane, EachSlabAndCheckSectionShowsItsPages) {
    CDisplayViewFormView* view = ShowResultItem(55);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 55);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    // The heading with the slab's plan and the formula, the two shares, the result table.
    EXPECT_GE(view->Preview().PageInfo().pageCount, 3);
    // The top of its first page: the titles and the slab's plan, thin lines mostly.
    EXPECT_GT(InkOf(*view->PageArea()), 1000) << InkOf(*view->PageArea());
    guitest::SaveShot(*frame_, "footing2_pane_slab");

    view = ShowResultItem(58);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 58);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GE(view->Preview().PageInfo().pageCount, 3);

    view = ShowResultItem(47);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GE(view->Preview().PageInfo().pageCount, 2);
    EXPECT_GT(InkOf(*view->PageArea()), 500);
}

}  // namespace footing_level2_pane_test
