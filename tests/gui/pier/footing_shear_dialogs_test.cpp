// The footing's shear-reinforcement dialogs on the screen: the slab's diagonal tension bars per unit
// width and typed directly, the slab position's stirrup displays, and the footing check's stirrup
// step reaching the stirrup selection through the dialogs the program installs.

#include "../../common/ui/dialogs/shear/stirrup_fixture.h"
#include "gui/common/user_actions.h"
#include "pier/ui/dialogs/footing/view/diagonal_bar_dlg.h"
#include "pier/ui/dialogs/footing/view/footing_check_dialogs_view.h"
#include "pier/ui/dialogs/footing/view/slab_stirrup_dlg.h"
#include "platform/ui/flex_grid.h"
#include "../../pier/ui/dialogs/shear_dialog_cases.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace {

using pier::DiagonalBarPresenter;

// The slab's bars (shear_dialog_cases.h) counted per unit width.
pier::DiagonalBarData SlabBars() {
    pier::DiagonalBarData d = pier_dialog_cases::SlabBars();
    // With this set the area is taken over a unit width of 1000, so 126.7 a bar becomes
    // 1000·126.7·2·1.5/250 = 1520.4; cleared, it is plainly 2·126.7 = 253.4.
    d.perMetre = true;
    return d;
}

// Reads an edit's typed value and falls back to the label for other controls, since wxTextCtrl
// keeps its text apart from the label. An id that is not in the dialog gives an empty string, so
// the comparison fails instead of the test crashing.
std::string FootingValueOf(wxWindow& dialog, int id) {
    wxWindow* w = dialog.FindWindow(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) return edit->GetValue().utf8_string();
    return w != nullptr ? w->GetLabel().utf8_string() : std::string();
}
// The comparison is with pure red exactly; a slightly different shade counts as not red.
bool FootingIsRed(wxWindow& w) { return w.GetBackgroundColour() == wxColour(255, 0, 0); }

class FootingShearDialogs : public shear_test::StirrupDesignFixture {
protected:
    FootingShearDialogs() : StirrupDesignFixture(1) {}
    // Handles the events a closed dialog leaves queued, so that they do not run into the next
    // test.
    void TearDown() override { guitest::PumpEvents(); }
    guitest::DialogRun run;
};

// The script reads the controls while the dialog is modal and the expectations follow after it has
// closed. A wrong value is then reported without breaking off the script and leaving the dialog
// open.
TEST_F(FootingShearDialogs, TheDiagonalBarsPerUnitWidthThenTypedDirectly) {
    pier::CDiagonalBarDlg dialog(nullptr);
    dialog.Presenter().CopyIn(SlabBars(), 1);
    std::string awn, aw, sign, signShort;
    // Each flag starts at the opposite of what is expected, so a script that never ran fails the
    // test.
    bool redShort = false, redDirect = true, countDisabled = false, spacingHidden = false, awEditable = false;
    const int result = run.Run(dialog, [&] {
        awn = FootingValueOf(dialog, DiagonalBarPresenter::kIdAwn);
        aw = FootingValueOf(dialog, DiagonalBarPresenter::kIdAw);
        sign = FootingValueOf(dialog, DiagonalBarPresenter::kIdComparison);
        guitest::SaveShot(dialog, "diagonal_bars");
        // Counted once instead of per unit width: 2 × 126.7 = 253.4 falls short.
        guitest::Click(*dialog.FindWindow(DiagonalBarPresenter::kIdPerMetre));
        signShort = FootingValueOf(dialog, DiagonalBarPresenter::kIdComparison);
        redShort = FootingIsRed(*dialog.FindWindow(DiagonalBarPresenter::kIdAw));
        // Typing the area directly freezes the inputs it was computed from: the count and the
        // per-width box are disabled and the spacing is hidden. The area is no longer marked as
        // short and its edit can be written to.
        guitest::Click(*dialog.FindWindow(DiagonalBarPresenter::kIdDirectInput));
        redDirect = FootingIsRed(*dialog.FindWindow(DiagonalBarPresenter::kIdAw));
        countDisabled = !dialog.FindWindow(DiagonalBarPresenter::kIdCount)->IsEnabled() &&
                        !dialog.FindWindow(DiagonalBarPresenter::kIdPerMetre)->IsEnabled();
        spacingHidden = !dialog.FindWindow(DiagonalBarPresenter::kIdSpacing)->IsShown();
        auto& awEdit = *static_cast<wxTextCtrl*>(dialog.FindWindow(DiagonalBarPresenter::kIdAw));
        awEditable = awEdit.IsEditable();
        // Keys go to the focused window, so the focus must be there first. A failing ASSERT here
        // leaves just the lambda, not the test.
        ASSERT_TRUE(guitest::FocusOn(awEdit));
        guitest::TypeInto(awEdit, "450");
        guitest::PressKey(WXK_RETURN);  // typed and confirmed at once
        // Confirming may take several events; waiting for the end of the modal state keeps the
        // script from returning before the Return key has taken effect.
        guitest::PumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_EQ(result, wxID_OK);
    // sin 45° + cos 45° = 1.41421, so 555.556/1.41421 = 392.837, shown with one decimal.
    EXPECT_EQ(awn, "392.8");  // 100·1000/180/(sin 45° + cos 45°)
    EXPECT_EQ(aw, "1520.4");  // 1000·126.7·2·1.5/250
    // 1520.4 exceeds the required 392.8; counted once, 253.4 does not, which turns the sign round
    // and the area red.
    EXPECT_EQ(sign, ">");
    EXPECT_EQ(signShort, "<");
    EXPECT_TRUE(redShort);
    EXPECT_FALSE(redDirect);
    EXPECT_TRUE(countDisabled);
    EXPECT_TRUE(spacingHidden);
    EXPECT_TRUE(awEditable);
    const pier::DiagonalBarData& back = dialog.Presenter().Data();
    // The dialog was confirmed without leaving the edit, so this proves that confirming itself
    // takes over the typed text.
    EXPECT_EQ(back.aw, 450.0);
    EXPECT_TRUE(back.directInput);
    // The data keep the unrounded requirement, not the 392.8 on the screen.
    EXPECT_NEAR(back.awn, 392.837, 1e-3);
    EXPECT_TRUE(run.Messages().empty());
}

TEST_F(FootingShearDialogs, TheSlabStirrupsWithTheirFaces) {
    pier::CStirrupArrange339Dlg dialog(nullptr);
    std::array<pier::SlabFaceBars, 3> faces{};
    // The area 1013.6 is 1000·126.7·2/250, before the factor 1.5. The other two faces stay
    // value-initialised and stand for faces without bars.
    faces[0] = {true, "D13", 2, 250.0, 45.0, 1013.6, 1.5};
    pier::DiagonalBarData d = SlabBars();
    d.awn = 392.8;
    // 300.0 lies below the required 392.8, so the area has to appear in red.
    d.aw = 300.0;
    dialog.Presenter().Show(d, faces, 0, 1);
    std::string firstFace, bars, missing;
    bool red = false, merged = false;
    const int result = run.Run(dialog, [&] {
        platform::FlexGrid& grid = *dialog.Grid();
        firstFace = grid.TextMatrix(2, 0);
        bars = grid.TextMatrix(2, 1);
        // Row 2 is the first face under two heading rows; row 3 is the second face, which has no
        // bars and shows a dash.
        missing = grid.TextMatrix(3, 4);
        int rows = 0, cols = 0;
        // For the top cell of a merged block the grid returns its span, so two rows here mean that
        // the heading covers both heading rows.
        grid.GetCellSize(0, 1, &rows, &cols);
        merged = rows == 2;
        red = FootingIsRed(*dialog.FindWindow(pier::SlabStirrupPresenter::kIdAw));
        guitest::SaveShot(dialog, "slab_stirrups_faces");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(firstFace, "A-A断面");
    EXPECT_EQ(bars, "D13-2 本");
    EXPECT_EQ(missing, "-");
    EXPECT_TRUE(merged);
    EXPECT_TRUE(red);
}

TEST_F(FootingShearDialogs, TheSlabStirrupsEnteredDirectlyShowOnlyAreasAndAngle) {
    pier::CStirrupArrangeDlg dialog(nullptr);
    pier::DiagonalBarData d = SlabBars();
    d.directInput = true;
    d.awn = 392.8;
    // Exactly equal to the requirement: the limit itself is enough and must not turn red.
    d.aw = 392.8;
    dialog.Presenter().Show(d, {}, 0, 1);
    bool barHidden = false, spacingHidden = false, red = true;
    const int result = run.Run(dialog, [&] {
        barHidden = !dialog.FindWindow(pier::SlabStirrupPresenter::kIdBar)->IsShown();
        spacingHidden = !dialog.FindWindow(pier::SlabStirrupPresenter::kIdSpacing)->IsShown();
        red = FootingIsRed(*dialog.FindWindow(pier::SlabStirrupPresenter::kIdAw));
        guitest::SaveShot(dialog, "slab_stirrups");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(barHidden);
    EXPECT_TRUE(spacingHidden);
    EXPECT_FALSE(red);
}

TEST_F(FootingShearDialogs, TheFootingCheckReachesTheStirrupSelectionThroughTheProgramsDialogs) {
    // The installed dialogs are global to the process, so the earlier ones are kept and put back
    // at the end for the tests that follow.
    pier::calc::FootingCheckDialogs* before = pier::calc::GetFootingCheckDialogs();
    pier::InstallFootingCheckDialogs();
    pier::calc::FootingCheckDialogs* installed = pier::calc::GetFootingCheckDialogs();
    ASSERT_NE(installed, nullptr);
    std::string requirementCaption, title, selectionCaption;
    int cancelled = -1, withoutStirrups = -1;
    // A marker that shows what each answer does to the arrangement: Cancel leaves 3.0, going on
    // without stirrups sets it to 0.
    arrangement.m_dAw = 3.0;
    {
        // The requirement first, titled by the run; Cancel ends the run.
        guitest::ModalDialogScript script;
        script.Then([&](wxDialog& d) {
            requirementCaption = d.GetTitle().utf8_string();
            d.TransferDataToWindow();  // the hook answers before the dialog shows its values
            title = FootingValueOf(d, 1971);
            return static_cast<int>(wxID_CANCEL);
        });
        // The choice holds pointers, so whatever the dialogs decide is written straight into the
        // arrangement checked below.
        pier::calc::StirrupChoice choice{"A-A断面:下側", 0.0, &arrangement, &design};
        cancelled = installed->ConfirmStirrups(choice);
    }
    EXPECT_EQ(arrangement.m_dAw, 3.0);
    {
        // "配筋しない": the run goes on without stirrups.
        guitest::ModalDialogScript script;
        // OK without touching the dialog accepts its preselected option, which is to place no
        // stirrups.
        script.ThenReturn(wxID_OK);
        pier::calc::StirrupChoice choice{"A-A断面:下側", 0.0, &arrangement, &design};
        withoutStirrups = installed->ConfirmStirrups(choice);
    }
    EXPECT_EQ(arrangement.m_dAw, 0.0);
    {
        // "ｽﾀｰﾗｯﾌﾟを配筋する(&A)..." opens the selection under its own caption.
        guitest::ModalDialogScript script;
        // The button's event is sent by hand because the dialog is answered before it is shown.
        // The handler opens the selection as a nested modal dialog, so ProcessEvent returns only
        // after the next script entry has answered that one; the Cancel below then ends the outer
        // dialog.
        script.Then([&](wxDialog& d) {
            wxCommandEvent click(wxEVT_BUTTON, 2006);
            click.SetEventObject(d.FindWindow(2006));
            d.FindWindow(2006)->GetEventHandler()->ProcessEvent(click);
            return static_cast<int>(wxID_CANCEL);
        });
        script.Then([&](wxDialog& d) {
            selectionCaption = d.GetTitle().utf8_string();
            return static_cast<int>(wxID_CANCEL);
        });
        pier::calc::StirrupChoice choice{"A-A断面:下側", 0.0, &arrangement, &design};
        // The return value is left aside, as both dialogs are cancelled and just the caption of
        // the second matters here.
        installed->ConfirmStirrups(choice);
    }
    pier::calc::SetFootingCheckDialogs(before);
    // 0 tells the caller to stop the run, 1 to go on.
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(withoutStirrups, 1);
    EXPECT_EQ(requirementCaption, "せん断力に対する照査");
    EXPECT_EQ(title, "A-A断面:下側");
    EXPECT_EQ(selectionCaption, "スターラップ配筋の選択");
}

}  // namespace
