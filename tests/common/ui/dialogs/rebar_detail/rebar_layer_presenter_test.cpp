// What the bar-position dialogs of one layer (724, 736) and the bulk setting (375) decide without
// their windows: the bar grid, coordinate and spacing edits with their open bounds and how the
// neighbours follow, OK's checks, the bulk setting fixed and free, and dialog 736's end-bar ranges.

#include "common/ui/dialogs/rebar_detail/rebar_bulk_set_presenter.h"
#include "common/ui/dialogs/rebar_detail/rebar_layer_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"
#include "rebar_detail_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fields::FocusPlace;
using rebardetail::LayerSetup;
using rebardetail::RebarBulkSetPresenter;
using rebardetail::RebarLayerPresenter;

// Focus staying on an ordinary control, so the commits below go through the range checks.
const FocusPlace kOnLayerGrid{FocusPlace::Control, 1525};

// Drives the layer presenter without a window. A test first adjusts `setup` or the bars, then
// calls Open, then commits cell edits and reads the result through X and S.
class LayerPresenter : public ::testing::Test {
protected:
    LayerPresenter() : scope(messages) {
        g_UnitSystem = 1;
        platform::SetDefaultCaption("Velquin");
        setup.length = 1000.0;
        setup.startSideName = "左側";
        setup.endSideName = "右側";
        setup.faceName = "終点側";
        // Zero-based: 1 gives the caption "2 段目". It is independent of the layout, where Bars
        // fills layer 0.
        setup.layerIndex = 1;
        // Six bars 180 apart, leaving 50 to the edges at -500 and 500, so a moved bar shows up in
        // the spacings beside it.
        Bars({-450.0, -270.0, -90.0, 90.0, 270.0, 450.0});
    }
    // The layer's bars, spacings from the bar before (the first from the edge at -500).
    void Bars(std::initializer_list<double> coordinates) {
        // SetLayer works out the first spacing as x + 500, which fits only a face 1000 long. A
        // test that changes `setup.length` would need other first spacings.
        rebar_test::SetLayer(layout, 0, "D25", 50.0, rebar_test::kD25, coordinates);
    }
    void Open() { dialog.CopyIn(setup, *layout.GetLayer(0)); }
    // Rows count from 1 because row 0 holds the headings, while X and S count from 0: an edit in
    // row 2 shows up in X(1) and S(1). Column 1 is the coordinate, column 2 the spacing. The edit
    // is returned because ValidateEdit may set `cancel` and rewrite `text`.
    editgrid::Edit Commit(int row, int col, const std::string& text) {
        editgrid::Edit edit{row, col, text, false};
        dialog.ValidateEdit(edit, kOnLayerGrid);
        return edit;
    }
    double X(int bar) const { return dialog.Result().GetBarPosition(bar); }
    double S(int bar) const { return dialog.Result().GetBarSpacing(bar); }
    // The empty check is needed because back() on an empty vector is undefined.
    std::string LastText() const { return messages.Shown().empty() ? "" : messages.Shown().back().text; }

    // Members are built in this order and destroyed in reverse: `globals` exists before the
    // constructor body sets the unit system, and `messages` outlives the `scope` that refers to
    // it.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    LayerSetup setup;
    CRcSteelBarRectangleLevel2 layout;
    RebarLayerPresenter dialog;
};

TEST_F(LayerPresenter, TheGridListsEveryBarAndWhatIsLeftToTheFarEdge) {
    Open();
    EXPECT_EQ(dialog.Caption(), "終点側- 2 段目");
    EXPECT_EQ(dialog.NumberingText(), "左側(1)  →  右側(6)");
    const editgrid::StyledLayout grid = dialog.Grid();
    // One heading row, six bars and a closing row for the distance left to the far edge.
    EXPECT_EQ(grid.rows, 8);
    EXPECT_EQ(grid.cols, 3);
    EXPECT_EQ(grid.colWidths, (std::vector<int>{500, 1150, 1150}));
    EXPECT_EQ(grid.Text(0, 1), "座標(mm)");
    EXPECT_EQ(grid.Text(0, 2), "間隔(mm)");
    EXPECT_EQ(grid.Text(1, 0), "1");
    EXPECT_EQ(grid.Text(1, 1), "-450.0");
    EXPECT_EQ(grid.Text(1, 2), "50.0");
    EXPECT_EQ(grid.Text(7, 0), "-");
    EXPECT_EQ(grid.Text(7, 1), "-");
    EXPECT_EQ(grid.Text(7, 2), "50.0");  // 500 - 450
    EXPECT_EQ(grid.BackOf(7, 1), editgrid::kCyan);
    EXPECT_EQ(grid.BackOf(7, 2), editgrid::kCyan);
    EXPECT_TRUE(dialog.CanEdit(6, 2));
    EXPECT_FALSE(dialog.CanEdit(7, 2));
    EXPECT_FALSE(dialog.CanEdit(1, 0));
}

TEST_F(LayerPresenter, ACoordinateOnTheFacesEndOrASpacingOfZeroOrTheLengthIsRefused) {
    Open();
    // Both ends are open bounds, so the exact edge values are refused and the cell gets its stored
    // text back.
    for (const char* text : {"-500", "500"}) {
        editgrid::Edit edit = Commit(2, 1, text);
        EXPECT_TRUE(edit.cancel) << text;
        EXPECT_EQ(edit.text, "-270.0");
    }
    EXPECT_EQ(LastText(), "-500.0より大500.0より小 の範囲で入力してください");
    EXPECT_EQ(messages.Shown().back().caption, "配筋の設定");
    for (const char* text : {"0", "1000"}) EXPECT_TRUE(Commit(2, 2, text).cancel) << text;
    EXPECT_EQ(LastText(), "0.0より大1000.0より小 の範囲で入力してください");
    // After four refused edits bar 2 still has its coordinate and its spacing, -270 + 450 = 180.
    EXPECT_EQ(X(1), -270.0);
    EXPECT_EQ(S(1), 180.0);
}

// Worked on the bars at -450, -270, -90, 90, 270, 450 (spacings 50, 180, ...).
TEST_F(LayerPresenter, TheNeighboursFollowAMovedBarAndANewSpacing) {
    Open();
    Commit(2, 1, "-260");  // bar 2 moves 10 to the right
    EXPECT_EQ(S(1), 190.0);
    EXPECT_EQ(S(2), 170.0);
    // Builds on the edit before: with bar 2 now at -260, the second spacing falls back from 190 to
    // -260 + 440 = 180.
    Commit(1, 1, "-440");  // the first bar's distance from the edge grows by the same 10
    EXPECT_EQ(S(0), 60.0);
    EXPECT_EQ(S(1), 180.0);
    editgrid::Edit edit = Commit(3, 2, "200");  // bar 3 moves by 200 - 170
    EXPECT_EQ(edit.text, "200.0");
    EXPECT_EQ(X(2), -60.0);
    EXPECT_EQ(S(3), 150.0);
    // A spacing edit moves just its own bar. Bar 4 stays at 90, so its spacing shrinks from 180 to
    // 90 + 60 = 150.
    EXPECT_EQ(X(3), 90.0);
}

TEST_F(LayerPresenter, OkRefusesASpacingNotAboveZeroThenABarBeyondTheFace) {
    Open();
    // The value lies within the face, so the cell accepts it; the order of the bars is not checked
    // until OK.
    Commit(2, 1, "-460");  // behind bar 1: spacing -10
    EXPECT_FALSE(dialog.OnOk());
    EXPECT_EQ(LastText(), "No.2 の鉄筋間隔(=-10.0mm)が,０以下になっています");

    // A second presenter starts from the untouched layer, because the negative spacing left in
    // `dialog` would be reported before any position.
    RebarLayerPresenter beyond;
    beyond.CopyIn(setup, *layout.GetLayer(0));
    editgrid::Edit edit{6, 2, "990", false};  // the last bar to 270 + 990
    beyond.ValidateEdit(edit, kOnLayerGrid);
    EXPECT_FALSE(beyond.OnOk());
    EXPECT_EQ(LastText(), "No.6 の鉄筋位置(=1260.0mm)が,部材範囲(B=1000.0mm)を越えています");
    EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::Warning);
}

TEST_F(LayerPresenter, TheBulkSettingStartsFromTheCurrentRowAndRemembersTheFixedRange) {
    Open();
    std::vector<std::vector<double>> seen;
    dialog.SetBulkRunner([&](RebarBulkSetPresenter& bulk) {
        // The values are stored as doubles so that one vector comparison covers the whole opening
        // state, with 0 or 1 for the fixed flag.
        seen.push_back({double(bulk.Start()), double(bulk.End()), bulk.Interval(), double(bulk.Fixed())});
        // Stands for a user who ticks the fixed range and presses OK. The bars are already evenly
        // spaced, for example (450 + 90) / 3 = 180 for bars 3 to 6, so this run does not disturb
        // the values the next ones start from.
        bulk.CopyIn(6, bulk.Start(), bulk.End(), bulk.Interval(), true);
        return true;
    });
    dialog.OnBulkSet(3);  // row 3: bar 3, interval of bar 2
    dialog.OnBulkSet(1);
    dialog.OnBulkSet(40);  // below the last row: the last bar
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::vector<double>{3, 6, 180.0, 0}));
    // Row 1 offers the first bar's distance from the edge, 50, as the interval.
    EXPECT_EQ(seen[1], (std::vector<double>{1, 6, 50.0, 1}));
    EXPECT_EQ(seen[2], (std::vector<double>{6, 6, 180.0, 1}));
    EXPECT_TRUE(dialog.RemembersFixedRange());
}

TEST_F(LayerPresenter, AFixedRangeKeepsItsEndBarsAndSpreadsTheBarsBetween) {
    Bars({-450.0, -300.0, -100.0, 50.0, 270.0, 450.0});
    // Without this the first spacing would already be 50, and the check after run(1, 1) could not
    // tell a new measurement from an old value.
    layout.GetLayer(0)->GetPositionAt(0)->SetSpacing(7.0);  // a first spacing out of step
    Open();
    auto run = [&](int start, int end) {
        dialog.SetBulkRunner([=](RebarBulkSetPresenter& bulk) {
            // The interval of 100 has no effect in a fixed range: the bars between end up 190
            // apart.
            bulk.CopyIn(6, start, end, 100.0, true);
            return true;
        });
        dialog.OnBulkSet(1);
    };
    run(1, 1);  // bar 1 stays; its spacing is measured again from the edge at -500
    EXPECT_EQ(X(0), -450.0);
    EXPECT_EQ(S(0), 50.0);
    run(2, 5);  // bars 2 and 5 stay, 3 and 4 at (270 + 300) / 3 = 190 apart
    const double expected[] = {-450.0, -300.0, -110.0, 80.0, 270.0, 450.0};
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(X(j), expected[j], 1e-9) << j;
    EXPECT_EQ(S(1), 150.0);
    EXPECT_NEAR(S(4), 190.0, 1e-9);
}

TEST_F(LayerPresenter, AFreeRangeMovesItsBarsAndTheNextSpacingTakesUpTheChange) {
    Open();
    dialog.SetBulkRunner([](RebarBulkSetPresenter& bulk) {
        // Bar 1 lies before the range and anchors it: bar 2 goes to -450 + 200 = -250, then bars 3
        // and 4 to -50 and 150. Bar 5 stays at 270, which leaves it a spacing of 120.
        bulk.CopyIn(6, 2, 4, 200.0, false);
        return true;
    });
    EXPECT_TRUE(dialog.OnBulkSet(2));
    const double expected[] = {-450.0, -250.0, -50.0, 150.0, 270.0, 450.0};
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(X(j), expected[j], 1e-9) << j;
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(S(j), 200.0, 1e-9);
    EXPECT_NEAR(S(4), 120.0, 1e-9);
    EXPECT_FALSE(dialog.RemembersFixedRange());
}

TEST_F(LayerPresenter, Dialog736KeepsItsRangesWhileTheyAreSwitchedOffAndStoresThemOnOk) {
    setup.with736 = true;
    Open();  // both ranges unset: 1 and the bar count
    EXPECT_EQ(dialog.StartGroupText(), "左側に考慮する範囲");
    EXPECT_EQ(dialog.EndGroupText(), "右側に考慮する範囲");
    EXPECT_EQ(dialog.EndLimitText(), "～ No.6");
    EXPECT_EQ(dialog.StartRangeEnd(), 1);
    EXPECT_EQ(dialog.EndRangeStart(), 6);
    EXPECT_FALSE(dialog.RangeControlsEnabled());
    dialog.SetConsidersOrthogonal(true);
    EXPECT_TRUE(dialog.RangeControlsEnabled());
    dialog.SetStartRangeEnd(2);
    dialog.SetEndRangeStart(5);
    dialog.SetConsidersOrthogonal(false);
    EXPECT_TRUE(dialog.OnOk());
    // The switch and the two ranges are stored separately: the flag is 0, yet 2 and 5 are kept.
    EXPECT_EQ(dialog.Result().IsRangeOn(), 0);
    EXPECT_EQ(dialog.Result().GetFirstCount(), 2);
    EXPECT_EQ(dialog.Result().GetStartNumber(), 5);
}

TEST_F(LayerPresenter, ADisplayOnly736EditsNothing) {
    setup.with736 = true;
    setup.editable = false;
    Open();
    EXPECT_FALSE(dialog.IsEditable());
    EXPECT_FALSE(dialog.CanEdit(1, 1));
    EXPECT_FALSE(dialog.RangeControlsEnabled());
    bool ran = false;
    // The assignment is also the return value, so a runner called by mistake would both set `ran`
    // and report OK.
    dialog.SetBulkRunner([&](RebarBulkSetPresenter&) { return ran = true; });
    EXPECT_FALSE(dialog.OnBulkSet(1));
    EXPECT_FALSE(ran);
}

// ---- dialog 375 ----

class BulkSetPresenter : public ::testing::Test {
protected:
    // `host` is built from the fields of `bulk`, so `bulk` must be declared before it.
    BulkSetPresenter() : scope(messages), host(bulk.Fields()) {
        g_UnitSystem = 1;
        // Six bars, range 2 to 6, interval 180, not fixed.
        bulk.CopyIn(6, 2, 6, 180.0, false);
        bulk.Fields().Open();
        bulk.UpdateFixState();
    }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    RebarBulkSetPresenter bulk;
    fields_test::FakeFieldHost host;
};

TEST_F(BulkSetPresenter, NumbersOutsideTheBarsAndAnIntervalOnItsBoundsAreRefusedAndShownAsBefore) {
    EXPECT_EQ(host.texts[RebarBulkSetPresenter::kIdStart], "2");
    EXPECT_EQ(host.texts[RebarBulkSetPresenter::kIdInterval], "180.0");
    host.Type(RebarBulkSetPresenter::kIdStart, "7");
    // Leaving the field triggers the check. 7 exceeds the six bars, so the move is refused and the
    // stored 2 is shown again.
    EXPECT_FALSE(host.LeaveTo(RebarBulkSetPresenter::kIdStart, RebarBulkSetPresenter::kIdEnd));
    EXPECT_EQ(messages.Shown().back().text, "1以上6以下の範囲で入力してください");
    EXPECT_EQ(host.texts[RebarBulkSetPresenter::kIdStart], "2");
    EXPECT_EQ(bulk.Start(), 2);
    // Exactly the upper bound, which is open. Unlike a spacing in the layer grid, the interval is
    // not limited by the face's length here.
    host.Type(RebarBulkSetPresenter::kIdInterval, "1000000");
    EXPECT_FALSE(host.LeaveTo(RebarBulkSetPresenter::kIdInterval, RebarBulkSetPresenter::kIdStart));
    EXPECT_EQ(messages.Shown().back().text, "0.0より大1000000.0より小の範囲で入力してください");
    EXPECT_EQ(bulk.Interval(), 180.0);
}

TEST_F(BulkSetPresenter, AnEndBeforeTheStartIsRefusedOnOk) {
    host.Type(RebarBulkSetPresenter::kIdStart, "5");
    // 5 passes because a field is checked against the bar numbers alone; start and end are
    // compared on OK.
    EXPECT_TRUE(host.LeaveTo(RebarBulkSetPresenter::kIdStart, RebarBulkSetPresenter::kIdEnd));
    host.Type(RebarBulkSetPresenter::kIdEnd, "3");
    // The end field was typed in but never left, so OK itself takes up the 3 before comparing.
    EXPECT_FALSE(bulk.OnOk());
    EXPECT_EQ(messages.Shown().back().text, "開始位置が終了位置より大きくなっています");
    EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::None);
    EXPECT_EQ(bulk.End(), 3);
}

TEST_F(BulkSetPresenter, AFixedRangeHidesTheIntervalAndDropsAnIntervalNotYetChecked) {
    // Zero would be refused if it were checked, but the field is not left before the range becomes
    // fixed.
    host.Type(RebarBulkSetPresenter::kIdInterval, "0");
    bulk.SetFixed(true);
    EXPECT_EQ(host.texts[RebarBulkSetPresenter::kIdInterval], "*****************************");
    EXPECT_FALSE(bulk.IntervalEnabled());
    EXPECT_TRUE(bulk.OnOk());
    EXPECT_TRUE(messages.Shown().empty());
    // The typed 0 never reached the stored interval, so 180 can be shown again once the range is
    // free.
    EXPECT_EQ(bulk.Interval(), 180.0);
    bulk.SetFixed(false);
    EXPECT_EQ(host.texts[RebarBulkSetPresenter::kIdInterval], "180.0");
}

}  // namespace
