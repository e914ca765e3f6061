// The ink the result pane shows is its page's own: the same result item shows the same ink in a
// second program window as in the first, whichever page the first window showed last. The pane
// tests of a GUI process run one after another, each on a window of its own, and each reads the ink
// of its page; what an earlier window showed must not reach a later one's reading.

#include <gtest/gtest.h>

#include "gui/pier/result_pane_fixture.h"
#include "pier/ui/preview/view/display_view_form_view.h"

namespace result_pane_ink_test {

using namespace pier::ui;

using ResultPaneInk = result_pane_test::ResultPaneTest;

TEST_F(ResultPaneInk, EachPageShowsItsOwnInkWhateverWasShownBefore) {
    // The design conditions: the chapter title and the thin lines of the structure figure at the
    // top of the page; the footing's design conditions (level 1): a page of text, darker.
    const auto ink = [this](int item) {
        CDisplayViewFormView* view = ShowResultItem(item);
        return view != nullptr ? InkOf(*view->PageArea()) : -1;
    };
    const int conditions = ink(1);
    const int footing = ink(32);
    EXPECT_GT(conditions, 500);
    EXPECT_GT(footing, 2000);

    // The user quits and starts the program on the document again, then picks the two items the
    // other way round.
    CloseProgram();
    OpenProgram();
    ASSERT_TRUE(frame_);
    EXPECT_EQ(ink(32), footing);
    EXPECT_EQ(ink(1), conditions);
}

}  // namespace result_pane_ink_test
