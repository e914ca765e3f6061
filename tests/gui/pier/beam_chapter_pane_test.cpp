// The result pane of chapter 3 "梁の設計" in the program: the report's direct SI fixture (cap-beam
// bending and shear checks done) opened from the command line; the user picks the chapter's nodes
// in the result tree and reads the design conditions, the left beam's bending and shear pages and
// the right beam's bending pages.
//
// Shots (ZW_SHOTS; one test a run): beam_bending_pane, beam_shear_pane.

#include <gtest/gtest.h>

#include "gui/common/user_actions.h"
#include "gui/pier/result_pane_fixture.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"

namespace beam_chapter_pane_test {

using namespace pier::ui;

using BeamChapterPane = result_pane_test::ResultPaneTest;

TEST_F(BeamChapterPane, TheConditionsItemShowsTheBeamsDesignConditions) {
    CDisplayViewFormView* view = ShowResultItem(18);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 18);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GE(view->Preview().PageInfo().pageCount, 1);
    EXPECT_GT(InkOf(*view->PageArea()), 500);
}

TEST_F(BeamChapterPane, TheLeftBeamsBendingItemShowsItsBlocks) {
    CDisplayViewFormView* view = ShowResultItem(21);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    // Two directions and the level-2 check, each on pages of their own.
    EXPECT_GE(view->Preview().PageInfo().pageCount, 3);
    EXPECT_GT(InkOf(*view->PageArea()), 1000);
    guitest::SaveShot(*frame_, "beam_bending_pane");
}

TEST_F(BeamChapterPane, TheLeftBeamsShearItemShowsItsBlocks) {
    CDisplayViewFormView* view = ShowResultItem(23);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    EXPECT_GE(view->Preview().PageInfo().pageCount, 2);
    EXPECT_GT(InkOf(*view->PageArea()), 1000);
    guitest::SaveShot(*frame_, "beam_shear_pane");
}

}  // namespace beam_chapter_pane_test
