// The stirrup selection, decision and display dialogs on the screen: the candidate grid with its
// limits in red, a refused angle told once, the decision dialog opened by "次へ(&N)...", its red Aw,
// "選択に戻る" back to the selection, Enter taking the count typed, and the display's red Aw.

#include "tests/common/ui/dialogs/shear/stirrup_fixture.h"
#include "common/ui/dialogs/shear/view/stirrup_decide_dlg.h"
#include "common/ui/dialogs/shear/view/stirrup_select_dlg.h"
#include "common/ui/dialogs/shear/view/stirrup_view_dlg.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// A text control's content is its value, not its label, so it is read apart from the other
// windows. An id that is not found gives an empty string, so a comparison fails instead of the
// test crashing.
std::string StirrupText(wxWindow& dialog, int id) {
    wxWindow* w = dialog.FindWindow(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) return edit->GetValue().utf8_string();
    return w != nullptr ? w->GetLabel().utf8_string() : std::string();
}
// Drops leading spaces only; a text of nothing but spaces becomes empty.
std::string StirrupTrimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}
bool StirrupIsRed(wxWindow& w) { return w.GetBackgroundColour() == wxColour(255, 0, 0); }

class StirrupDialogs : public shear_test::StirrupDesignFixture {
protected:
    void TearDown() override { guitest::PumpEvents(); }
    guitest::DialogRun run;
};

// The click on the next button opens the first decision over the selection, and cancelling it
// leaves the selection open. The double click opens the second, which is confirmed and ends the
// selection with OK too.
TEST_F(StirrupDialogs, TheSelectionShowsItsLimitsTellsARefusedAngleOnceAndGoesOnToTheDecision) {
    CStirrupSelectDlg select(nullptr);
    ASSERT_NE(select.Presenter().Prepare(design, 0), 0);
    wxTextCtrl& angle = *static_cast<wxTextCtrl*>(select.FindWindow(2017));
    platform::FlexGrid& grid = select.Grid();
    std::vector<std::string> headers;
    bool redLimits = false, widthShown = false;
    std::string awnAt45, legsAt45, awAtOpen;
    bool backInSelection = false;

    // The handlers must be in place before the run, because each decision opens from an action
    // inside the lambda given to run.Run. They are used in order, one per dialog.
    guitest::NestedDialogUser decisions(
        select,
        {
            // First decision: a refused spacing, then double it: Aw falls short and shows red.
            [&](wxDialog& d) {
                EXPECT_EQ(d.GetTitle().utf8_string(), "スターラップの配筋の決定");
                auto& spacing = *static_cast<wxTextCtrl*>(d.FindWindow(2026));
                EXPECT_EQ(spacing.GetValue().utf8_string(), "10.00");
                EXPECT_EQ(StirrupText(d, 2027), "間隔(cm)");
                ASSERT_TRUE(guitest::FocusOn(spacing));
                guitest::TypeInto(spacing, "0");
                // Clicking the count takes the focus from the spacing, which sets off its check.
                // The refused angle gave the first message, so the wait is for the second, and the
                // arrangement must still hold 10.
                guitest::Click(*d.FindWindow(2025));
                guitest::PumpUntil([&] { return run.Messages().size() >= 2; });
                EXPECT_EQ(arrangement.m_dSpacing, 10.0);
                ASSERT_TRUE(guitest::FocusOn(spacing));
                guitest::TypeInto(spacing, "40");
                // Going from 10 to 40 cm takes Awn from 3.5355 to 14.142, while 3 legs give an Aw
                // of only 3 × 1.267 = 3.801, hence the red.
                guitest::Click(*d.FindWindow(2025));
                EXPECT_EQ(StirrupText(d, 2013), "14.142");  // 3.536 × 4
                EXPECT_TRUE(StirrupIsRed(*d.FindWindow(2015)));
                guitest::Click(*d.FindWindow(wxID_CANCEL));  // "選択に戻る"
            },
            // Second decision: the candidate again; a count typed and confirmed with Enter.
            [&](wxDialog& d) {
                EXPECT_EQ(StirrupText(d, 2026), "10.00");  // the candidate overwrote the arrangement
                auto& count = *static_cast<wxTextCtrl*>(d.FindWindow(2025));
                ASSERT_TRUE(guitest::FocusOn(count));
                guitest::TypeInto(count, "5");
                guitest::PressKey(WXK_RETURN);
                guitest::PumpUntil([&] { return !d.IsModal(); });
            },
        });
    const int result = run.Run(select, [&] {
        for (int col = 0; col < grid.Cols(); ++col) headers.push_back(grid.TextMatrix(0, col));
        // Colours are BGR numbers with red in the low byte, so 255 is pure red. In row 3 the limit
        // falls between column 5 (22.50 cm) and column 6 (25.00 cm).
        redLimits = grid.CellForeColorBgr(1, 1) == 255 && grid.CellForeColorBgr(3, 6) == 255 &&
                    grid.CellForeColorBgr(3, 5) != 255;
        widthShown = select.FindWindow(1110)->IsShown();
        awAtOpen = StirrupTrimmed(StirrupText(select, 2015));
        guitest::SaveShot(select, "stirrup_select");
        ASSERT_TRUE(guitest::FocusOn(angle));
        guitest::TypeInto(angle, "0");
        // The click takes the focus from the angle, the 0 is refused, and the focus must be back
        // in the field afterwards.
        guitest::ClickCell(grid, 3, 1);
        ASSERT_TRUE(guitest::PumpUntil([&] { return run.Messages().size() >= 1; }));
        guitest::PumpEvents();
        EXPECT_EQ(wxWindow::FindFocus(), &angle);
        guitest::TypeInto(angle, "45");
        ASSERT_TRUE(guitest::FocusOn(grid));  // leaving the angle for the grid (a second click would be a double click)
        // At 45 degrees Awn falls from 5.0 to 5.0 / √2 = 3.536. One D13 leg has 1.267, so 3.536 /
        // 1.267 = 2.79 rounds up to 3 legs, where 5.0 needed 4. Waiting for this text makes sure
        // that the grid has been refilled.
        guitest::PumpUntil([&] { return grid.TextMatrix(3, 1) == "3 本"; });
        awnAt45 = StirrupTrimmed(StirrupText(select, 2013));
        legsAt45 = grid.TextMatrix(3, 1);
        guitest::Click(*select.FindWindow(wxID_OK));  // "次へ(&N)...": first decision
        backInSelection = select.IsModal();
        guitest::ClickCell(grid, 3, 1, true);  // a double click: second decision
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(decisions.Used(), 2);
    const std::vector<std::string> expected{"間隔",     "10.00 cm", "12.50 cm", "15.00 cm", "20.00 cm",
                                            "22.50 cm", "25.00 cm", "30.00 cm", "50.00 cm"};
    EXPECT_EQ(headers, expected);
    EXPECT_TRUE(redLimits);
    EXPECT_TRUE(widthShown);
    ASSERT_GE(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "0.00 から 90.00 の範囲で入力してください");
    EXPECT_EQ(run.Messages()[1], "0.00 から 1000.00 の範囲で入力してください");
    // The check for at least two protects the indexing above; this one rules out a repeat of
    // either message.
    EXPECT_EQ(run.Messages().size(), 2u);
    EXPECT_EQ(awAtOpen, "5.067");  // the first candidate, D6 at 10 cm: 16 × 0.3167 = 5.0672
    EXPECT_EQ(awnAt45, "3.536");
    EXPECT_EQ(legsAt45, "3 本");
    EXPECT_TRUE(backInSelection);
    EXPECT_EQ(arrangement.m_nSets, 5);
    // The 40 tried in the first decision is gone, since the second started from the candidate
    // again.
    EXPECT_EQ(arrangement.m_dSpacing, 10.0);
    EXPECT_EQ(arrangement.m_strBarName, "D13");
    EXPECT_NEAR(arrangement.m_dAw, 5 * 1.267, 1e-9);
    EXPECT_EQ(arrangement.m_dTheta, 45.0);
}

TEST_F(StirrupDialogs, TheDecisionShowsAwShortOnRedAndEnterTakesTheCountTyped) {
    // The presenter works without its dialog here: it applies the candidate to the design that the
    // decision dialog is then given.
    StirrupSelectPresenter chosen;
    ASSERT_NE(chosen.Prepare(design, 0), 0);
    chosen.Open();
    ASSERT_TRUE(chosen.SelectCell(3, 1));  // D13 at 10 cm: 4 legs, Awn 5.0 cm²
    ASSERT_TRUE(chosen.ApplyCurrent());
    CStirrupDecideDlg decide(nullptr);
    decide.Presenter().SetDesign(&design, 0);
    bool redAfterDoubling = false;
    const int result = run.Run(decide, [&] {
        auto& spacing = *static_cast<wxTextCtrl*>(decide.FindWindow(2026));
        auto& count = *static_cast<wxTextCtrl*>(decide.FindWindow(2025));
        ASSERT_TRUE(guitest::FocusOn(spacing));
        guitest::TypeInto(spacing, "20");
        // Doubling the spacing doubles Awn to 10.0, and 4 × 1.267 = 5.068 falls short. The 8 typed
        // next gives 10.136 and is the fewest that suffices, as 7 legs give 8.869.
        guitest::Click(count);
        redAfterDoubling = StirrupIsRed(*decide.FindWindow(2015));
        guitest::SaveShot(decide, "stirrup_decide");
        ASSERT_TRUE(guitest::FocusOn(count));
        guitest::TypeInto(count, "8");
        guitest::PressKey(WXK_RETURN);
        guitest::PumpUntil([&] { return !decide.IsModal(); });
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(redAfterDoubling);
    EXPECT_EQ(arrangement.m_nSets, 8);
    EXPECT_NEAR(arrangement.m_dAreaByForce, 10.0, 1e-9);
    EXPECT_NEAR(arrangement.m_dAw, 8 * 1.267, 1e-9);
    EXPECT_TRUE(run.Messages().empty());
}

TEST_F(StirrupDialogs, TheDisplayMarksAwBelowAwnRed) {
    // Unit system 1 shows the spacing in mm with one decimal, where the selection test reads cm
    // with two.
    g_UnitSystem = 1;
    CRcShearStArrInfo a;
    // Aw, 2 × 126.7 = 253.4, lies above the minimum area of 100 and below the 300, so the red
    // cannot come from a comparison with the minimum alone.
    a.m_dAreaByForce = 300.0;
    a.m_dMinimumArea = 100.0;
    a.m_dAw = 253.4;
    a.m_dSpacing = 125.0;
    a.m_nSets = 2;
    a.m_strBarName = "D13";
    CStirrupViewDlg view(nullptr);
    view.Presenter().Show(a, 1);
    bool red = false;
    std::string label, spacing;
    const int result = run.Run(view, [&] {
        red = StirrupIsRed(*view.FindWindow(2033));
        label = StirrupText(view, 2027);
        spacing = StirrupText(view, 2037);
        guitest::SaveShot(view, "stirrup_view");
        guitest::Click(*view.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(red);
    EXPECT_EQ(label, "間隔(mm)");
    EXPECT_EQ(spacing, "125.0");
}

}  // namespace
