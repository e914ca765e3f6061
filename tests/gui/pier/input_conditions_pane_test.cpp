// The result pane of chapters 0 "入力データ" and 1 "設計条件" in the program: a direct pier with its
// stability calculated (the report's fixture document) opened from the command line; the user picks
// the two chapter nodes in the result tree and sees their pages, leafs through them, and the pane
// shows the page the chosen page number asks for.
//
// Shots (ZW_SHOTS; one test a run): input_data_pane, design_conditions_pane.

#include <gtest/gtest.h>

#include "gui/common/user_actions.h"
#include "gui/pier/result_pane_fixture.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"

namespace input_conditions_pane_test {

using namespace pier::ui;

using InputConditionsPane = result_pane_test::ResultPaneTest;

TEST_F(InputConditionsPane, TheInputDataShowsTheWholeChapter) {
    CDisplayViewFormView* view = ShowResultItem(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 0);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    // The whole input of the pier: many pages (the report's own test counts 20 on A4).
    EXPECT_GE(view->Preview().PageInfo().pageCount, 10);
    EXPECT_GT(InkOf(*view->PageArea()), 2000);
    guitest::SaveShot(*frame_, "input_data_pane");
}

TEST_F(InputConditionsPane, TheDesignConditionsShowTheStructureFigureFirst) {
    CDisplayViewFormView* view = ShowResultItem(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame_->TabFrame()->Navigation().CurrentResultItem(), 1);
    EXPECT_EQ(view->Preview().PageInfo().hasPages, 1);
    // The conditions up to the arbitrary loads, and the stability block on a page of its own.
    EXPECT_GE(view->Preview().PageInfo().pageCount, 3);
    // The top of its first page: the chapter title, "構造寸法図" and the thin lines of the figure.
    EXPECT_GT(InkOf(*view->PageArea()), 500);
    guitest::SaveShot(*frame_, "design_conditions_pane");
}

}  // namespace input_conditions_pane_test
