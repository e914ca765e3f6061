// The ink the result pane shows is its page's own: the same result item shows the same ink whichever
// page was shown before it, in the same window, after the document was opened again in it, or in a
// second program window. The pane tests of a GUI process run one after another, each on a window of
// its own, and each reads the ink of its page; what an earlier page or window showed must not reach
// a later reading.

#include <gtest/gtest.h>

#include "gui/common/user_actions.h"
#include "gui/pier/result_pane_fixture.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/preview/view/display_view_form_view.h"
#include "platform/ui/wx_text.h"

namespace result_pane_ink_test {

using namespace pier::ui;

class ResultPaneInk : public result_pane_test::ResultPaneTest {
protected:
    // The design conditions: the chapter title and the thin lines of the structure figure at the top
    // of the page; the footing's design conditions (level 1): a page of text, darker.
    static constexpr int kConditions = 1, kFooting = 32;

    int Ink(int item) {
        CDisplayViewFormView* view = ShowResultItem(item);
        return view != nullptr ? InkOf(*view->PageArea()) : -1;
    }
};

TEST_F(ResultPaneInk, EachPageShowsItsOwnInkWhateverWasShownBefore) {
    const int conditions = Ink(kConditions);
    const int footing = Ink(kFooting);
    EXPECT_GT(conditions, 500);
    EXPECT_GT(footing, 2000);
    EXPECT_EQ(Ink(kConditions), conditions);

    // The user quits and starts the program on the document again, then picks the two items the
    // other way round.
    CloseProgram();
    OpenProgram();
    ASSERT_TRUE(frame_);
    EXPECT_EQ(Ink(kFooting), footing);
    EXPECT_EQ(Ink(kConditions), conditions);
}

TEST_F(ResultPaneInk, TheDocumentOpenedAgainInTheWindowShowsTheSameInk) {
    const int footing = Ink(kFooting);
    const int conditions = Ink(kConditions);
    EXPECT_LT(conditions, footing);  // the figure's thin lines against a page of text
    // File > Open on the same document, in the window that shows it.
    ASSERT_NE(frame_->DocManager().CreateDocument(U(DocumentPath()), wxDOC_SILENT), nullptr);
    guitest::PumpEvents();
    EXPECT_EQ(Ink(kConditions), conditions);
    EXPECT_EQ(Ink(kFooting), footing);
}

}  // namespace result_pane_ink_test
