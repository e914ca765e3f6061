// The level-2 bar layout dialogs on the screen: the plan of the section with its face buttons (722)
// and the face dialog it opens, the face's layers with the bar count edited in the grid and the
// layer count on the spin (723), a layer's bars with the bulk setting and the end-bar ranges (724,
// 736), the bulk setting itself (375) and the anchorage confirmation (788).

#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_fixture.h"
#include "common/ui/dialogs/anchorage/view/anchor_position_dlg.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_bulk_set_dlg.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_detail_dlg.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_face_dlg.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_layer_dlg.h"
#include "gui/common/grid_actions.h"
#include "gui/common/nested_dialogs.h"
#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>

namespace {

using rebardetail::CRebarBulkSetDlg;
using rebardetail::CRebarDetailDlg;
using rebardetail::CRebarFaceDlg;
using rebardetail::CRebarLayerDlg;

// The "..." button at the right end of a detail cell, clicked as the user would.
void ClickCellButton(platform::FlexGrid& grid, int row, int col) {
    // The cell's rectangle is in the grid's unscrolled coordinates, so it goes through the scroll
    // offset and then to screen coordinates, which the simulator needs. Four pixels in from the
    // right edge at half height lands on the button.
    const wxRect cell = grid.CellToRect(row, col);
    int x = 0, y = 0;
    grid.CalcScrolledPosition(cell.GetRight() - 4, cell.y + cell.height / 2, &x, &y);
    wxUIActionSimulator sim;
    sim.MouseMove(grid.ClientToScreen(wxPoint(x, y)));
    // The move is handled before the button goes down, so the grid knows which cell the pointer is
    // over when the click arrives.
    guitest::PumpEvents();
    sim.MouseClick();
    guitest::PumpEvents();
}

class RebarDetailDialogs : public ::testing::Test {
protected:
    // Prepares two independent sets of data: `section` for the plan dialog, and `face` with
    // `layout` and `side` for the face and layer dialogs.
    RebarDetailDialogs() {
        g_UnitSystem = 1;
        LoadSteelBarTable();
        section = std::make_unique<CRcRectangle>(800.0, 1000.0, 0.0, 0.0);
        // Bars are given to faces 0 and 2 alone.
        for (int face : {0, 2}) {
            section->SetLayerCount(face, 1);
            CRcSteelBarInfo& layer = *section->GetBarLayer(face, 0);
            layer.SetBarName(face == 0 ? "D25" : "D16");
            layer.SetCover(face == 0 ? 80.0 : 70.0);
            layer.SetBarArea(face == 0 ? 506.7 : 198.6);
            layer.SetBarCount(face == 0 ? 6 : 4);
            // The layer's area has to agree with its bars: 6 × 506.7 = 3040.2 on face 0 and 4 ×
            // 198.6 = 794.4 on face 2. With one layer per face this is also the face's total.
            layer.SetLayerArea(layer.GetBarArea() * layer.GetBarCount());
            section->SetFaceBarArea(face, layer.GetLayerArea());
        }
        face.face = 0;
        face.faceName = "終点側";
        face.startSideName = "左側";
        face.endSideName = "右側";
        face.length = 1000.0;
        face.across = 800.0;
        // Bar positions are measured from the middle of the face, so a length of 1000 reaches from
        // −500 to 500. The positions set below lie inside that range.
        face.startSpan = face.endSpan = 500.0;
        face.steelGrade = "SD345";
        // Both neighbours point at the same layout, a fixture member that lives as long as `face`.
        face.startNeighbour = &side;
        face.endNeighbour = &side;
        rebar_test::SetLayer(layout, 0, "D25", 60.0, 506.7, {-400.0, -200.0, 0.0, 200.0, 400.0});
        rebar_test::SetLayer(layout, 1, "D22", 140.0, 387.1, {-300.0, 300.0});
        rebar_test::SetLayer(side, 0, "D16", 70.0, 198.6, {-330.0, -110.0, 110.0, 330.0});
    }
    void TearDown() override { guitest::PumpEvents(); }
    // Dereferences the result, so the id has to exist in the dialog. Where existence itself is in
    // question, the tests call FindWindow directly.
    static wxWindow& Window(wxDialog& dialog, int id) { return *dialog.FindWindow(id); }
    // The key goes to whatever has the focus, normally the cell editor left open by EditCell.
    // Pumping afterwards lets the grid take over the entry.
    static void PressEnter() {
        guitest::PressKey(WXK_RETURN);
        guitest::PumpEvents();
    }

    test_support::GlobalsScope globals;
    std::unique_ptr<CRcRectangle> section;
    rebardetail::FaceSetup face;
    CRcSteelBarRectangleLevel2 layout;
    CRcSteelBarRectangleLevel2 side;
    guitest::DialogRun run;
};

TEST_F(RebarDetailDialogs, ThePlansSharedFacesCannotBeOpenedAndAFaceDialogsOkMakesCancelAsk) {
    rebardetail::RebarDetailPresenter presenter;
    // With these flags the buttons 1462 and 1463 are disabled, their faces being shared with the
    // opposite ones. The display-only test passes false and finds 1462 enabled.
    presenter.CopyIn(*section, true, true);
    CRebarDetailDlg dialog(nullptr, presenter);
    guitest::NestedDialogs nested;
    wxString faceCaption;
    // Stands in for the user in the inner dialog: it reads the caption and answers OK without
    // editing anything. That OK alone is enough to make the plan ask on Cancel.
    nested.Answer<CRebarFaceDlg>([&](CRebarFaceDlg& opened) {
        faceCaption = opened.GetTitle();
        return static_cast<int>(wxID_OK);
    });
    // The replies are used in order: No for the first Cancel, which keeps the dialog open, then
    // Yes for the second, which closes it.
    run.AnswerBoxes({wxID_NO, wxID_YES});
    const int result = run.Run(dialog, [&] {
        nested.ComeFirst();
        EXPECT_TRUE(Window(dialog, 1461).IsEnabled());
        EXPECT_FALSE(Window(dialog, 1462).IsEnabled());
        EXPECT_TRUE(Window(dialog, 1464).IsEnabled());
        EXPECT_FALSE(Window(dialog, 1463).IsEnabled());
        EXPECT_NE(dialog.FindWindow(1416), nullptr);
        guitest::SaveShot(dialog, "rebar_detail_722");
        guitest::Click(Window(dialog, 1461));
        guitest::Click(Window(dialog, wxID_CANCEL));  // asked; No keeps the dialog
        EXPECT_TRUE(dialog.IsModal());
        guitest::Click(Window(dialog, wxID_CANCEL));  // Yes closes it
    });
    EXPECT_EQ(nested.Answered(), 1);
    EXPECT_EQ(faceCaption, wxString::FromUTF8("配筋の詳細設定-終点側"));
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(run.Messages(), (std::vector<std::string>(2, "変更を無効にしてよろしいですか")));
}

TEST_F(RebarDetailDialogs, ADisplayOnlyPlanHidesOkAndCloses) {
    rebardetail::RebarDetailPresenter presenter;
    // The last argument makes the plan display-only: OK is hidden, Cancel reads 閉じる, and closing
    // asks nothing.
    presenter.CopyIn(*section, false, false, false);
    CRebarDetailDlg dialog(nullptr, presenter);
    const int result = run.Run(dialog, [&] {
        EXPECT_FALSE(Window(dialog, wxID_OK).IsShown());
        EXPECT_EQ(Window(dialog, wxID_CANCEL).GetLabel(), wxString::FromUTF8("閉じる"));
        EXPECT_TRUE(Window(dialog, 1462).IsEnabled());
        guitest::SaveShot(dialog, "rebar_detail_722_display");
        guitest::Click(Window(dialog, wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(run.Messages().empty());
}

// Opened free (from the level-2 check), the bar count is typed into the grid: six bars spread at
// 1000 / 7 apart; a count of the spin adds a row and makes Cancel ask.
TEST_F(RebarDetailDialogs, AFreeFaceTakesABarCountInTheGridAndALayerCountOnTheSpin) {
    rebardetail::RebarFacePresenter presenter;
    presenter.CopyIn(face, layout);
    CRebarFaceDlg dialog(nullptr, presenter);
    // One reply is enough, for the question on Cancel. The other message of this test reports an
    // error and offers no choice.
    run.AnswerBoxes({wxID_NO});
    int rowsBefore = 0;
    int rowsAfter = 0;
    const int result = run.Run(dialog, [&] {
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("配筋の詳細設定-終点側"));
        EXPECT_TRUE(Window(dialog, 1478).IsEnabled());
        // Row 0 is the heading, so row 1 is the first layer. Column 3 holds the bar count, column
        // 4 the steel area and column 5 the detail button.
        EXPECT_EQ(dialog.Grid().TextMatrix(1, 5), "配筋設定");
        guitest::SaveShot(dialog, "rebar_face_723_free");
        ASSERT_TRUE(guitest::EditCell(dialog.Grid(), 1, 3, "6"));
        PressEnter();
        // The area follows from the new count, 6 × 506.7 = 3040.2. Waiting for it makes sure the
        // entry has been taken over before the spin changes the grid.
        guitest::PumpUntil([&] { return dialog.Grid().TextMatrix(1, 4) == "3040.2"; });
        // The heading counts as a row: a layer count of 4 gives 5 rows, and 5 gives 6 in a later
        // test. Before the spin there are 4 although the fixture fills two layers, so the number
        // of rows is not simply the filled layers plus one.
        rowsBefore = dialog.Grid().Rows();
        // SetValue does not raise a spin event, so the event is sent by hand. The control is set
        // first so that its value and the event's position agree when the handler runs.
        static_cast<wxSpinButton&>(Window(dialog, 1478)).SetValue(4);
        wxSpinEvent spin(wxEVT_SPIN, 1478);
        spin.SetPosition(4);
        spin.SetEventObject(dialog.FindWindow(1478));
        dialog.FindWindow(1478)->GetEventHandler()->ProcessEvent(spin);
        guitest::PumpEvents();
        rowsAfter = dialog.Grid().Rows();
        EXPECT_EQ(static_cast<wxTextCtrl&>(Window(dialog, 1477)).GetValue(), "4");
        guitest::Click(Window(dialog, wxID_CANCEL));
        EXPECT_TRUE(dialog.IsModal());
        guitest::Click(Window(dialog, wxID_OK));  // the third layer has no bar size
        EXPECT_TRUE(dialog.IsModal());
        // Back to the two layers that have a bar size, so that the next OK gets past the check
        // that refused the third.
        static_cast<wxSpinButton&>(Window(dialog, 1478)).SetValue(2);
        wxSpinEvent back(wxEVT_SPIN, 1478);
        back.SetPosition(2);
        dialog.FindWindow(1478)->GetEventHandler()->ProcessEvent(back);
        guitest::PumpEvents();
        guitest::Click(Window(dialog, wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(rowsBefore, 4);
    EXPECT_EQ(rowsAfter, 5);
    EXPECT_EQ(run.Messages(),
              (std::vector<std::string>{"変更を無効にしてよろしいですか", "3 段 : 鉄筋径が設定されていません"}));
    const CRcSteelBarSuitePosition& bars = *presenter.Result().GetLayer(0);
    ASSERT_EQ(bars.GetBarCount(), 6);
    // The pitch 1000 / 7 = 142.857 is used as 142.9, and the first bar, at −500 + 142.857, as
    // −357.1. The last bar is then at −357.1 + 5 × 142.9 = 357.4, so the row is not quite
    // symmetrical.
    EXPECT_NEAR(bars.GetBarPosition(0), -357.1, 1e-9);
    EXPECT_NEAR(bars.GetBarPosition(5), 357.4, 1e-9);
    EXPECT_EQ(presenter.Result().GetLayerCount(), 2);
}

TEST_F(RebarDetailDialogs, AFixedFaceEditsOnlyThroughTheDetailButton) {
    // Fixing the face disables the layer spin and closes the cells to typing; the detail button in
    // column 5 keeps working.
    face.fixed = true;
    face.use736 = true;
    rebardetail::RebarFacePresenter presenter;
    presenter.CopyIn(face, layout);
    CRebarFaceDlg dialog(nullptr, presenter);
    guitest::NestedDialogs nested;
    wxString layerCaption;
    nested.Answer<CRebarLayerDlg>([&](CRebarLayerDlg& opened) {
        layerCaption = opened.GetTitle();
        return static_cast<int>(wxID_CANCEL);
    });
    bool anyEditor = false;
    const int result = run.Run(dialog, [&] {
        nested.ComeFirst();
        EXPECT_FALSE(Window(dialog, 1478).IsEnabled());
        EXPECT_EQ(dialog.Grid().CellBackColorBgr(1, 2), platform::kFlexColourDerived);
        guitest::SaveShot(dialog, "rebar_face_723_fixed");
        for (int col = 1; col <= 3; ++col) {
            // Tries to open an editor in the size, cover and count columns in turn. The flag
            // collects the outcome, so one cell that opens is enough to fail the test.
            dialog.Grid().SetGridCursor(1, col);
            dialog.Grid().EnableCellEditControl();
            anyEditor = anyEditor || dialog.Grid().IsEditing();
        }
        // The "..." button at the right end of the detail cell.
        platform::FlexGrid& grid = dialog.Grid();
        // Row 2 is the second layer, which the caption of the opened dialog confirms with "2 段目".
        ClickCellButton(grid, 2, 5);
        // The simulated click arrives through the event queue, so the inner dialog may not have
        // been answered yet when ClickCellButton returns.
        EXPECT_TRUE(guitest::PumpUntil([&] { return nested.Answered() == 1; }));
        guitest::Click(Window(dialog, wxID_CANCEL));
    });
    EXPECT_FALSE(anyEditor);
    EXPECT_EQ(layerCaption, wxString::FromUTF8("終点側- 2 段目"));
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(run.Messages().empty());  // the layer dialog's Cancel changed nothing
}

// After the layer count changed (the grid laid out anew, its heading row and column kept in place)
// the detail button still opens the layer.
TEST_F(RebarDetailDialogs, TheDetailButtonWorksAfterALayerCountChange) {
    rebardetail::RebarFacePresenter presenter;
    presenter.CopyIn(face, layout);
    CRebarFaceDlg dialog(nullptr, presenter);
    guitest::NestedDialogs nested;
    nested.Answer<CRebarLayerDlg>([](CRebarLayerDlg&) { return static_cast<int>(wxID_CANCEL); });
    // The changed layer count makes Cancel ask, although the inner dialog is cancelled; Yes lets
    // the dialog close.
    run.AnswerBoxes({wxID_YES});
    const int result = run.Run(dialog, [&] {
        nested.ComeFirst();
        static_cast<wxSpinButton&>(Window(dialog, 1478)).SetValue(5);
        wxSpinEvent spin(wxEVT_SPIN, 1478);
        spin.SetPosition(5);
        dialog.FindWindow(1478)->GetEventHandler()->ProcessEvent(spin);
        guitest::PumpEvents();
        EXPECT_EQ(dialog.Grid().Rows(), 6);
        // The cell's rectangle is worked out inside this call, after the grid has been laid out
        // for six rows, so the click follows the new layout.
        ClickCellButton(dialog.Grid(), 2, 5);
        EXPECT_TRUE(guitest::PumpUntil([&] { return nested.Answered() == 1; }));
        guitest::Click(Window(dialog, wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(RebarDetailDialogs, Dialog736MovesABarRunsTheBulkSettingAndKeepsItsRanges) {
    rebardetail::RebarLayerPresenter presenter;
    // The 0 is the layer's index, shown as "1 段目" in the caption. The last flag allows editing;
    // the display-only test passes false there.
    rebardetail::LayerSetup setup{1000.0, "左側", "右側", "終点側", 0, true, true};
    presenter.CopyIn(setup, *layout.GetLayer(0));
    CRebarLayerDlg dialog(nullptr, presenter);
    guitest::NestedDialogs nested;
    nested.Answer<CRebarBulkSetDlg>([](CRebarBulkSetDlg& bulk) {
        // Sets the inner dialog's state as if the user had typed it: five bars in all, bars 4 to 5
        // affected, interval 150, range not fixed.
        bulk.Presenter().CopyIn(5, 4, 5, 150.0, false);
        return static_cast<int>(wxID_OK);
    });
    bool rangesEnabled = true;
    const int result = run.Run(dialog, [&] {
        nested.ComeFirst();
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("終点側- 1 段目"));
        EXPECT_EQ(Window(dialog, 1482).GetLabel(), wxString::FromUTF8("左側(1)  →  右側(5)"));
        EXPECT_EQ(Window(dialog, 1545).GetLabel(), wxString::FromUTF8("左側に考慮する範囲"));
        EXPECT_EQ(Window(dialog, 1564).GetLabel(), wxString::FromUTF8("～ No.5"));
        // Read before 1534 is clicked, because the range box is enabled by that click.
        rangesEnabled = Window(dialog, 1539).IsEnabled();
        guitest::SaveShot(dialog, "rebar_layer_736");
        // The limits themselves are excluded, so 500 is refused on a face that ends at 500. The
        // editor stays open with the old position −200.0 back in it.
        ASSERT_TRUE(guitest::EditCell(dialog.Grid(), 2, 1, "500"));  // on the edge: refused
        PressEnter();
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        EXPECT_EQ(dialog.Grid().EditText(), "-200.0");
        // The editor is still open after the refusal, so the new text goes straight into it
        // without starting another edit.
        dialog.Grid().SetEditText("-210");
        PressEnter();
        // Column 2 is the distance from the bar before: −210 − (−400) = 190. It changes once the
        // new position has been accepted.
        guitest::PumpUntil([&] { return dialog.Grid().TextMatrix(2, 2) == "190.0"; });
        EXPECT_EQ(dialog.Grid().TextMatrix(2, 2), "190.0");
        guitest::Click(Window(dialog, 1534));  // count the end bars
        EXPECT_TRUE(Window(dialog, 1539).IsEnabled());
        guitest::Click(Window(dialog, 1481));
        guitest::Click(Window(dialog, wxID_OK));
    });
    EXPECT_FALSE(rangesEnabled);
    EXPECT_EQ(result, wxID_OK);
    // Fatal, because the lines below index the first message and caption.
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "-500.0より大500.0より小 の範囲で入力してください");
    EXPECT_EQ(run.Captions()[0], "配筋の設定");
    const CRcSteelBarSuitePosition& bars = presenter.Result();
    // Bar 2 lies outside the bulk range 4 to 5 and keeps the position typed in the grid.
    EXPECT_EQ(bars.GetBarPosition(1), -210.0);
    // Bars 4 and 5 each 150 from the bar before: 200 − 200 + 150 and then 400 − 250 + 150.
    EXPECT_EQ(bars.GetBarPosition(3), 150.0);
    EXPECT_EQ(bars.GetBarPosition(4), 300.0);
    // The click on 1534 turned the ranges on. One bar is counted from the left end, and the right
    // range starts at bar 5, the last of the five.
    EXPECT_EQ(bars.IsRangeOn(), 1);
    EXPECT_EQ(bars.GetFirstCount(), 1);
    EXPECT_EQ(bars.GetStartNumber(), 5);
}

TEST_F(RebarDetailDialogs, ADisplayOnly736OnlyCloses) {
    rebardetail::RebarLayerPresenter presenter;
    rebardetail::LayerSetup setup{1000.0, "左側", "右側", "終点側", 0, true, false};
    presenter.CopyIn(setup, *layout.GetLayer(0));
    CRebarLayerDlg dialog(nullptr, presenter);
    const int result = run.Run(dialog, [&] {
        // OK is disabled but stays in place here, whereas the display-only plan hides it.
        EXPECT_FALSE(Window(dialog, wxID_OK).IsEnabled());
        EXPECT_EQ(Window(dialog, wxID_CANCEL).GetLabel(), wxString::FromUTF8("閉じる"));
        EXPECT_FALSE(Window(dialog, 1481).IsEnabled());
        EXPECT_FALSE(Window(dialog, 1534).IsEnabled());
        dialog.Grid().SetGridCursor(1, 1);
        // Asks for an editor by code, so the check covers the grid's own refusal and not just the
        // disabled buttons.
        dialog.Grid().EnableCellEditControl();
        EXPECT_FALSE(dialog.Grid().IsEditing());
        guitest::Click(Window(dialog, wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(RebarDetailDialogs, TheBulkSettingHidesItsIntervalWhileTheRangeIsFixed) {
    rebardetail::RebarBulkSetPresenter presenter;
    // Six bars, with the bulk range from 2 to 6 at 180. The number of bars is also the upper limit
    // for both ends of the range.
    presenter.CopyIn(6, 2, 6, 180.0, false);
    CRebarBulkSetDlg dialog(nullptr, presenter);
    const int result = run.Run(dialog, [&] {
        auto& interval = static_cast<wxTextCtrl&>(Window(dialog, 2026));
        EXPECT_EQ(interval.GetValue(), "180.0");
        EXPECT_EQ(Window(dialog, 1895).GetLabel(), "mm");
        guitest::FocusOn(Window(dialog, 1483));
        guitest::TypeInto(Window(dialog, 1483), "9");
        // Moving the focus to the other box is what sets off the check of the first. 9 is above
        // the limit of 6, so a message appears and the box goes back to 2.
        guitest::Click(Window(dialog, 1484));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        EXPECT_EQ(static_cast<wxTextCtrl&>(Window(dialog, 1483)).GetValue(), "2");
        // Fixing the range takes the interval out of use: its box is filled with asterisks and
        // disabled.
        guitest::Click(Window(dialog, 1491));
        EXPECT_EQ(interval.GetValue(), "*****************************");
        EXPECT_FALSE(interval.IsEnabled());
        guitest::SaveShot(dialog, "rebar_bulk_set_375");
        guitest::FocusOn(Window(dialog, 1484));
        // 1 is within 1 to 6, so it passes the range check, but it lies before the start at 2.
        // That comparison is made on OK, which leaves the dialog open.
        guitest::TypeInto(Window(dialog, 1484), "1");
        guitest::Click(Window(dialog, wxID_OK));
        guitest::PumpEvents();
        EXPECT_TRUE(dialog.IsModal());
        guitest::TypeInto(Window(dialog, 1484), "6");
        guitest::Click(Window(dialog, wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(run.Messages(),
              (std::vector<std::string>{"1以上6以下の範囲で入力してください", "開始位置が終了位置より大きくなっています"}));
    // The presenter still holds the choice and both ends after the dialog has closed; this is
    // where an opener can read them.
    EXPECT_TRUE(presenter.Fixed());
    EXPECT_EQ(presenter.Start(), 2);
    EXPECT_EQ(presenter.End(), 6);
}

TEST_F(RebarDetailDialogs, TheAnchorageConfirmationShowsThePositionAndWhatIsLeft) {
    anchorage::AnchorPositionPresenter presenter;
    // The first value is the anchorage position and the second what is left beyond it. Both boxes
    // show three decimals, so 5.2 reads 5.200.
    presenter.CopyIn(5.2, 2.8);
    anchorage::CAnchorPositionDlg dialog(nullptr, presenter);
    const int result = run.Run(dialog, [&] {
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("定着位置決定の確認"));
        EXPECT_EQ(static_cast<wxTextCtrl&>(Window(dialog, 1711)).GetValue(), "5.200");
        EXPECT_EQ(static_cast<wxTextCtrl&>(Window(dialog, 1709)).GetValue(), "2.800");
        EXPECT_EQ(Window(dialog, wxID_CANCEL).GetLabel(), wxString::FromUTF8("ｷｬﾝｾﾙ"));
        guitest::SaveShot(dialog, "anchor_position_788");
        guitest::Click(Window(dialog, wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace
