// The pile arrangement dialog (249) with its row dialog (250), the quantity data dialog (432) with
// its total pile length (821) and the approximate cost dialog (435) on the screen, driven as a user
// drives them: clicks on the plan select and toggle piles, zooming, a refused diameter, a row moved
// through its dialog, the window enlarged; the total pile length computed; a price typed into the
// grid. With ZW_SHOTS set, pictures of each dialog (the plan at two zoom levels) are saved.

#include "common/ui/dialogs/piles/pile_coordinate_presenter.h"
#include "common/ui/dialogs/piles/view/pile_arrangement_dlg.h"
#include "common/ui/dialogs/piles/view/pile_plan_area.h"
#include "common/ui/dialogs/quantities/total_pile_length_presenter.h"
#include "common/ui/dialogs/quantities/view/cost_calc_dlg.h"
#include "common/ui/dialogs/quantities/view/volume_data_dlg.h"
#include "gui/common/grid_actions.h"
#include "gui/common/user_actions.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "pier/model/structure/tarvo_volume.h"
#include "pier/ui/dialogs/piles/pile_layout_fixture.h"
#include "pier/ui/dialogs/piles/tarvo_pile_layout.h"
#include "pier/ui/dialogs/quantities/pier_cost_grid.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "platform/ui/flex_grid.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace pile_quantity_windows {
namespace {

using piles::PileArrangementPresenter;

// The id must belong to a text control of this window: the cast is unchecked, and FindWindow gives
// null for an id it does not find.
wxTextCtrl& Edit(wxWindow& window, int id) { return *static_cast<wxTextCtrl*>(window.FindWindow(id)); }
std::string Text(wxWindow& window, int id) { return Edit(window, id).GetValue().utf8_string(); }
std::string Label(wxWindow& window, int id) { return window.FindWindow(id)->GetLabel().utf8_string(); }

// Handling one event can queue others, so the queue is emptied four times with a 5 ms pause after
// each, about 20 ms in all. The tests call this before they read a field or a size that changes as
// a consequence of an earlier event.
void Settle() {
    for (int i = 0; i < 4; ++i) {
        guitest::PumpEvents();
        wxMilliSleep(5);
    }
}

// A 10 m × 10 m base, D = 1.0 m, 3 × 3 rows at −4, 0 and 4 m.
class PileArrangementWindow : public ::testing::Test {
protected:
    // The layout member is already built when this body runs, so the piles are laid into an
    // arrangement the layout has been given while still empty.
    PileArrangementWindow() {
        pier_test::LayPiles(arrangement, 10.0, 10.0, 3, 3, 12.0);
        arrangement.m_strName = "場所打ち杭";
    }
    // Where the drawing area shows crossing (i, j), in its pixels.
    wxPoint CrossingAt(CPileArrangementDlg& dialog, int i, int j) {
        // Goes from row positions to canvas units, adds the scroll offset, then scales to pixels.
        // Scale and offset belong to the present zoom and scroll position, so a point is computed
        // just before its click and not kept across a zoom.
        const piles::PilePlan& plan = dialog.Presenter().Plan();
        const graphics::Point canvas{plan.RowPosition(layout, 0, i), plan.RowPosition(layout, 1, j)};
        const graphics::Point offset = plan.CanvasOffset();
        const graphics::Size visible = dialog.PlanArea().VisibleExtent();
        // Pixels per canvas unit, taken from the width and used for both axes. With a client width
        // of 400 pixels showing 800 units it is 0.5, and a crossing at canvas 300 with offset 100
        // lies at pixel 200. The cast keeps the division from truncating.
        const double perUnit = dialog.PlanArea().GetClientSize().x / static_cast<double>(visible.width);
        const int x = canvas.x + offset.x;
        // Canvas y grows upwards and window pixels grow downwards, so y is measured back from the
        // top of the visible extent.
        const int yFromTop = visible.height - (canvas.y + offset.y);
        return {static_cast<int>(x * perUnit), static_cast<int>(yFromTop * perUnit)};
    }

    // Declared before the layout, which is initialised from it. The tests change and read this
    // object directly, while the dialogs are handed only the layout.
    pier::CTarvoPileArrangement arrangement;
    pier::ui::TarvoPileLayout layout{arrangement};
    guitest::DialogRun run;
};

// The steps run while the dialog is modal and store what they see; the checks follow once it has
// closed. The steps build on each other: the status needs both clicks, and the total needs the
// double click on the second crossing.
TEST_F(PileArrangementWindow, ClicksSelectAndTogglePilesAndTheZoomStopsAtThePreferredScale) {
    CPileArrangementDlg dialog(nullptr, layout);
    std::string status, title, diameterAfterRefusal, total;
    // Each flag starts at the opposite of the value expected of it, so a step that never ran fails
    // its check.
    bool removeEnabled = false, zoomOutAtEnd = true, zoomOutAtStart = false, barsAtStart = false, barsAtEnd = true;
    const int result = run.Run(dialog, [&] {
        title = Text(dialog, PileArrangementPresenter::kIdName);
        zoomOutAtStart = dialog.FindWindow(PileArrangementPresenter::kIdZoomOut)->IsEnabled();
        // The first canvas is the dialog's client area, larger than the drawing area: it scrolls.
        barsAtStart = dialog.FindWindow(PileArrangementPresenter::kIdHorizontalBar)->IsEnabled() &&
                      dialog.FindWindow(PileArrangementPresenter::kIdVerticalBar)->IsEnabled();
        const wxPoint first = CrossingAt(dialog, 0, 0);
        guitest::ClickAt(dialog.PlanArea(), first.x, first.y);
        removeEnabled = dialog.FindWindow(PileArrangementPresenter::kIdRemovePile)->IsEnabled();
        const wxPoint second = CrossingAt(dialog, 1, 0);
        guitest::ClickAt(dialog.PlanArea(), second.x, second.y);
        status = Label(dialog, PileArrangementPresenter::kIdStatus);
        // A double click on the selected crossing removes its pile.
        guitest::ClickAt(dialog.PlanArea(), second.x, second.y, true);
        total = Label(dialog, PileArrangementPresenter::kIdTotal);

        // 101 lies above the upper limit of 100. The click on the length field takes the focus
        // away from the diameter, and the refusal is expected on leaving the field.
        guitest::TypeAndClick(dialog, PileArrangementPresenter::kIdDiameter, "101", *dialog.FindWindow(PileArrangementPresenter::kIdLength));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        // The message is recorded before the field is necessarily restored, so the text is read
        // only after the remaining events have run.
        Settle();
        diameterAfterRefusal = Text(dialog, PileArrangementPresenter::kIdDiameter);

        wxWindow& zoomOut = *dialog.FindWindow(PileArrangementPresenter::kIdZoomOut);
        // Ends when the button becomes disabled. The limit of ten presses keeps a button that
        // stays enabled from looping for ever; the check of zoomOutAtEnd then fails.
        for (int press = 0; press < 10 && zoomOut.IsEnabled(); ++press) guitest::Click(zoomOut);
        zoomOutAtEnd = zoomOut.IsEnabled();
        // Joined with "or", so it is false only when both bars are disabled; barsAtStart uses
        // "and", so it is true only when both are enabled.
        barsAtEnd = dialog.FindWindow(PileArrangementPresenter::kIdHorizontalBar)->IsEnabled() ||
                    dialog.FindWindow(PileArrangementPresenter::kIdVerticalBar)->IsEnabled();
        // The plan zoomed out to piles 3 mm wide, the selection and the removed pile.
        guitest::SaveShot(dialog, "pile_arrangement_249_zoomed_out");
        // Four steps back in from the smallest scale must bring the plan above the 30 checked at
        // the end.
        for (int press = 0; press < 4; ++press) guitest::Click(*dialog.FindWindow(PileArrangementPresenter::kIdZoomIn));
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(title, "場所打ち杭");
    EXPECT_TRUE(zoomOutAtStart);
    EXPECT_TRUE(removeEnabled);
    // The label counts from one, so crossing (1, 0) reads (2,1). The distance runs from the
    // crossing clicked first: (−4, −4) to (0, −4) is 4 m, and divided by D = 1.0 m that gives
    // 4.000･D.
    EXPECT_EQ(status, "列(X,Y)=(2,1) : 座標(X,Y)=(0.000,-4.000) : 移動距離(4.000m)[4.000･D]");
    // 3 × 3 = 9 piles less the one removed by the double click.
    EXPECT_EQ(total, "8");
    EXPECT_EQ(arrangement.IsPilePresent(1, 0), 0);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.000以上100.000以下の範囲で入力してください");
    EXPECT_EQ(diameterAfterRefusal, "1.000");
    // The refused 101 must not have reached the model either, even though the dialog was closed
    // with OK.
    EXPECT_EQ(arrangement.m_dDiameter, 1.0);
    EXPECT_FALSE(zoomOutAtEnd);
    EXPECT_TRUE(barsAtStart);
    EXPECT_FALSE(barsAtEnd);  // the whole base at 3 mm a pile fits the drawing area
    EXPECT_GT(dialog.Presenter().Plan().Scale(), 30.0);
}

// Direction 0 gets five rows and is made symmetric before the dialog is built, so moving its first
// row has to move its last one too. The three rows of the other direction give the "3 本" of the
// heading.
TEST_F(PileArrangementWindow, ARowMovesThroughItsDialogWithItsMirrorAndStaysCurrent) {
    arrangement.SetRowCount(0, 5);
    arrangement.CountPiles();
    arrangement.SetSymmetric(0, 1);
    CPileArrangementDlg dialog(nullptr, layout);
    std::string heading, refusedShows;
    // Set up before the outer dialog runs, because the double click opens the row dialog inside
    // the outer dialog's own event loop.
    guitest::NestedDialogUser rows(dialog, {[&](wxDialog& row) {
                                       heading = Label(row, piles::PileCoordinatePresenter::kIdHeading);
                                       guitest::SaveShot(row, "pile_coordinate_250");
                                       // −6 lies outside the ±5 m that a 10 m base leaves on
                                       // either side of its centre. The field must return to
                                       // −4.000 before the valid −2 is typed.
                                       guitest::TypeAndClick(row, piles::PileCoordinatePresenter::kIdCoordinate, "-6",
                                                    *row.FindWindow(piles::PileCoordinatePresenter::kIdInclination));
                                       guitest::PumpUntil([&] { return !run.Messages().empty(); });
                                       Settle();
                                       refusedShows = Text(row, piles::PileCoordinatePresenter::kIdCoordinate);
                                       guitest::TypeAndClick(row, piles::PileCoordinatePresenter::kIdCoordinate, "-2",
                                                    *row.FindWindow(piles::PileCoordinatePresenter::kIdInclination));
                                       guitest::Click(*row.FindWindow(wxID_OK));
                                   }});
    int currentRow = -1;
    std::string cell;
    // Answers in the order the boxes come: OK to the range message, No to the first question on
    // cancelling, Yes to the second. Another box in between would shift the answers.
    run.AnswerBoxes({wxID_OK, wxID_NO, wxID_YES});
    bool openAfterNo = false;
    const int result = run.Run(dialog, [&] {
        platform::FlexGrid& grid = dialog.RowGrid(0);
        // A double click on the first row's coordinate; grid row 0 holds the headings, so grid row
        // 1 is model row 0.
        guitest::ClickCell(grid, 1, 1, true);
        guitest::PumpUntil([&] { return rows.Used() == 1; });
        Settle();
        currentRow = grid.GetGridCursorRow();
        // Grid row 5 is model row 4, the mirror of the edited row: it shows whether the grid was
        // refreshed beyond the row that was opened.
        cell = grid.TextMatrix(5, 1);
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        // The range message is already the first entry, so the question on cancelling makes two.
        guitest::PumpUntil([&] { return run.Messages().size() >= 2; });
        Settle();
        // Read between the two cancels: No must leave the dialog running, and only the second
        // cancel may end it.
        openAfterNo = dialog.IsModal();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(rows.Used(), 1);
    EXPECT_EQ(heading, "橋軸方向 : 杭列 1 列 : 杭本数 3 本");
    EXPECT_EQ(refusedShows, "-4.000");
    ASSERT_EQ(run.Messages().size(), 3u);
    EXPECT_EQ(run.Messages()[0], "-5.000 から 5.000 の範囲で入力してください");
    EXPECT_EQ(run.Messages()[1], "変更を無効にしてよろしいですか");
    EXPECT_EQ(arrangement.GetRowPosition(0, 0), -2.0);
    // Nothing was typed for this row; it follows from row 0 at −2 by symmetry.
    EXPECT_EQ(arrangement.GetRowPosition(0, 4), 2.0);
    EXPECT_EQ(cell, "2.000");
    EXPECT_EQ(currentRow, 1);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(PileArrangementWindow, TheWindowGrowsFromItsFirstSizeAndThePlanWithIt) {
    CPileArrangementDlg dialog(nullptr, layout);
    wxSize before, after, planBefore, planAfter;
    bool resizable = false;
    run.Run(dialog, [&] {
        // The plan as it opens, fitted to the canvas (one picture a run: the window is shot as it
        // first shows at the screen's corner).
        guitest::SaveShot(dialog, "pile_arrangement_249");
        resizable = dialog.HasFlag(wxRESIZE_BORDER);
        before = dialog.GetSize();
        planBefore = dialog.PlanArea().GetSize();
        dialog.SetSize(before + wxSize(200, 120));
        // The plan is resized by the dialog's handling of its size event, so its new size is read
        // only after the events have run.
        Settle();
        after = dialog.GetSize();
        planAfter = dialog.PlanArea().GetSize();
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_TRUE(resizable);
    EXPECT_EQ(dialog.GetMinSize(), dialog.FirstSize() + wxSize(2, 2));
    EXPECT_EQ(after, before + wxSize(200, 120));
    // The plan takes the whole 200 × 120 pixels of growth, with nothing shared out to the other
    // controls.
    EXPECT_EQ(planAfter.x, planBefore.x + 200);
    EXPECT_EQ(planAfter.y, planBefore.y + 120);
}

// ---- the quantity dialogs ----

TEST(QuantityWindows, TheTotalPileLengthIsComputedInItsDialogAndShown) {
    guitest::DialogRun run;
    CVolumeDataDlg dialog(nullptr);
    VolumeDataValues values;
    // The pile button is pressed later, so the data must describe a pile foundation; the total
    // agrees with its parts, 10 × 20.0 = 200.0.
    values.pileFoundation = 1;
    values.pileCount = 10;
    values.pileLength = 20.0;
    values.totalPileLength = 200.0;
    dialog.Presenter().CopyIn(values);
    std::string okLabel, total, refused;
    guitest::NestedDialogUser lengths(dialog, {[&](wxDialog& piles) {
                                          okLabel = piles.FindWindow(wxID_OK)->GetLabel().utf8_string();
                                          guitest::SaveShot(piles, "total_pile_length_821");
                                          guitest::TypeAndClick(piles, TotalPileLengthPresenter::kIdCount, "12",
                                                       *piles.FindWindow(TotalPileLengthPresenter::kIdLength));
                                          // ASSERT_TRUE returns from this lambda only, not from
                                          // the test.
                                          ASSERT_TRUE(guitest::FocusOn(Edit(piles, TotalPileLengthPresenter::kIdLength)));
                                          guitest::TypeInto(Edit(piles, TotalPileLengthPresenter::kIdLength), "15.5");
                                          guitest::Click(*piles.FindWindow(wxID_OK));
                                      }});
    const int result = run.Run(dialog, [&] {
        // 85.01 is just above the limit of 85.00; the field must fall back to the 0.00 it held
        // before.
        guitest::TypeAndClick(dialog, VolumeDataPresenter::kIdSlopeAngle, "85.01", *dialog.FindWindow(VolumeDataPresenter::kIdDepth));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        Settle();
        refused = Text(dialog, VolumeDataPresenter::kIdSlopeAngle);
        guitest::Click(*dialog.FindWindow(VolumeDataPresenter::kIdPileButton));
        // The nested dialog has its own steps, and the total is read only after they have been
        // used.
        guitest::PumpUntil([&] { return lengths.Used() == 1; });
        Settle();
        total = Text(dialog, VolumeDataPresenter::kIdTotalPileLength);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(okLabel, "計算");
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.00以上85.00以下の範囲で入力してください");
    EXPECT_EQ(refused, "0.00");
    // 12 × 15.5 = 186.0, from the values typed in the nested dialog.
    EXPECT_EQ(total, "186.0");
    EXPECT_EQ(dialog.Presenter().Result().totalPileLength, 186.0);
    // Only the total comes back from the nested dialog: the 12 typed there leaves the count at 10.
    EXPECT_EQ(dialog.Presenter().Result().pileCount, 10);
}

TEST(QuantityWindows, OnADirectFoundationThePileControlsAreDisabledAndEmpty) {
    guitest::DialogRun run;
    CVolumeDataDlg dialog(nullptr);
    VolumeDataValues values;
    // pileFoundation keeps its default here, which is the direct foundation; the 50.0 is there to
    // show what becomes of a length that is not displayed.
    values.totalPileLength = 50.0;
    dialog.Presenter().CopyIn(values);
    bool enabled = true;
    // A start value that differs from the expected empty text, so a script that never ran cannot
    // pass.
    std::string shown = "?";
    run.Run(dialog, [&] {
        enabled = dialog.FindWindow(VolumeDataPresenter::kIdPileButton)->IsEnabled() ||
                  dialog.FindWindow(VolumeDataPresenter::kIdTotalPileLength)->IsEnabled();
        shown = Text(dialog, VolumeDataPresenter::kIdTotalPileLength);
        guitest::SaveShot(dialog, "volume_data_432");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_FALSE(enabled);
    EXPECT_EQ(shown, "");
    // The empty field must not be read back as zero when OK is pressed: the stored length
    // survives.
    EXPECT_EQ(dialog.Presenter().Result().totalPileLength, 50.0);
}

TEST(QuantityWindows, ATypedPriceRecomputesItsCostAndTheTotal) {
    guitest::DialogRun run;
    pier::CTarvoVolume volume;
    volume.m_dQuantity[pier::CTarvoVolume::kConcrete][0] = 12.3;
    volume.m_dQuantity[pier::CTarvoVolume::kConcrete][1] = 40.0;
    // The costs are brought up to date before the dialog's data is built on the volume.
    volume.CalcCost();
    pier::ui::TarvoVolumeCostData data(volume);
    CostCalcPresenter presenter(data, pier::ui::PierCostGrid(true, false, false));
    CCostCalcDlg dialog(nullptr, presenter);
    std::string cost, total, dash;
    long cyan = 0, plain = 0;
    bool circularEditable = true;
    const int result = run.Run(dialog, [&] {
        platform::FlexGrid& grid = dialog.Grid();
        cyan = grid.CellBackColorBgr(2, 2);
        plain = grid.CellBackColorBgr(2, 4);
        dash = grid.TextMatrix(6, 4);
        guitest::ClickCell(grid, 6, 4);
        // Asks for an editor on the cell showing "-", which must refuse it. The flag starts true,
        // so the refusal has to be observed.
        grid.EnableCellEditControl();
        circularEditable = grid.IsEditing();
        ASSERT_TRUE(guitest::EditCell(grid, 2, 4, "25000"));
        // Return commits the price. The wait for the editor to close comes before the next edit,
        // so the first price is stored before the second cell is opened.
        guitest::PressKey(WXK_RETURN);
        guitest::PumpUntil([&] { return !grid.IsEditing(); });
        Settle();
        ASSERT_TRUE(guitest::EditCell(grid, 3, 4, "18000"));
        guitest::PressKey(WXK_RETURN);
        guitest::PumpUntil([&] { return !grid.IsEditing(); });
        Settle();
        cost = grid.TextMatrix(2, 6);
        total = grid.TextMatrix(14, 6);
        guitest::SaveShot(dialog, "cost_calc_435");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    // The value is blue-green-red: full blue, full green and no red make cyan.
    EXPECT_EQ(cyan, 0xFFFF00);
    EXPECT_NE(plain, 0xFFFF00);
    EXPECT_EQ(dash, "-");
    EXPECT_FALSE(circularEditable);
    EXPECT_EQ(cost, "308");     // 12.3 × 25000 × 0.001 = 307.5
    EXPECT_EQ(total, "1028");   // + 40.0 × 18000 × 0.001 = 720
    // The model itself holds the whole number: 307.5 + 720 would leave 1027.5 if only the display
    // were rounded.
    EXPECT_EQ(volume.m_dTotalCost, 1028.0);
}

// The names are strings resolved at run time, so the compiler does not notice when a class and its
// registered name differ.
TEST(QuantityWindows, TheFormsFindThePileAndQuantityDialogsByTheirClassNames) {
    for (const char* name : {"CPileArrangementDlg", "CVolumeDataDlg", "CCostCalcDlg"})
        EXPECT_NE(forms::DialogRunners::Instance().Find(name), nullptr) << name;
}

}  // namespace
}  // namespace pile_quantity_windows
