// What the face dialog of the level-2 bar layout (723) decides without its window: the layer grid
// fixed and free, covers and bar counts with their bounds, the bars spread anew for a new count,
// the face's total area, OK's and Cancel's rules and the layer dialog it opens.

#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/steel_bar_table_scope.h"
#include "common/ui/dialogs/rebar_detail/rebar_face_presenter.h"
#include "common/ui/dialogs/rebar_detail/rebar_layer_presenter.h"
#include "platform/core/message_service.h"
#include "rebar_detail_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fields::FocusPlace;
using rebardetail::FaceSetup;
using rebardetail::RebarFacePresenter;
using rebar_test::SetLayer;

const FocusPlace kOnFaceGrid{FocusPlace::Control, 1525};
const FocusPlace kOnFaceCancel{FocusPlace::CancelButton, 2};

class FacePresenter : public ::testing::Test {
protected:
    FacePresenter() : scope(messages), table({}) {
        g_UnitSystem = 1;
        LoadSteelBarTable();
        platform::SetDefaultCaption("Velquin");
        setup.face = 0;
        setup.faceName = "終点側";
        setup.startSideName = "左側";
        setup.endSideName = "右側";
        setup.length = 1000.0;
        setup.across = 800.0;
        setup.startSpan = setup.endSpan = 500.0;
        setup.steelGrade = "SD345";
        SetLayer(layout, 0, "D25", 50.0, rebar_test::kD25, {-400.0, -200.0, 0.0, 200.0, 400.0});
        SetLayer(layout, 1, "D20", 120.0, rebar_test::kD20, {-300.0, 300.0});
    }
    editgrid::Edit Commit(int row, int col, const std::string& text, const FocusPlace& focus = kOnFaceGrid) {
        editgrid::Edit edit{row, col, text, false};
        dialog.ValidateEdit(edit, focus);
        return edit;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& record : messages.Shown()) texts.push_back(record.text);
        return texts;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    rc_test::SteelBarTableScope table;
    FaceSetup setup;
    CRcSteelBarRectangleLevel2 layout;
    RebarFacePresenter dialog;
};

TEST_F(FacePresenter, OpenedFromTheDetailDialogOnlyTheDetailButtonEdits) {
    setup.fixed = true;
    setup.use736 = true;
    dialog.CopyIn(setup, layout);
    EXPECT_EQ(dialog.Caption(), "配筋の詳細設定-終点側");
    const editgrid::StyledLayout grid = dialog.Grid();
    EXPECT_EQ(grid.rows, 4);  // one heading row and at least three layer rows
    EXPECT_EQ(grid.cols, 6);
    EXPECT_EQ(grid.colWidths, (std::vector<int>{500, 800, 700, 800, 1000, 1000}));
    const std::vector<std::string> headings = {"段数", "do(mm)", "鉄筋径", "本数", "As(mm2)", "詳細"};
    for (int col = 0; col < 6; ++col) EXPECT_EQ(grid.Text(0, col), headings[static_cast<std::size_t>(col)]);
    const std::vector<std::string> row1 = {"1", "50.0", "D25", "5", "2533.5", "配筋設定"};
    for (int col = 0; col < 6; ++col) EXPECT_EQ(grid.Text(1, col), row1[static_cast<std::size_t>(col)]) << col;
    EXPECT_EQ(grid.Text(3, 1), "");  // the third row stands for no layer
    EXPECT_TRUE(grid.dropDowns.empty());
    EXPECT_EQ(grid.buttonCols, (std::vector<int>{5}));
    for (int col = 1; col <= 4; ++col) EXPECT_EQ(grid.BackOf(1, col), editgrid::kCyan) << col;
    EXPECT_EQ(grid.BackOf(1, 5), editgrid::kWhite);
    for (int col : {1, 2, 3}) EXPECT_FALSE(dialog.CanEdit(1, col)) << col;
    EXPECT_TRUE(dialog.CanEdit(1, 5));
    EXPECT_FALSE(dialog.CanEdit(3, 5));
    EXPECT_FALSE(dialog.CanChangeLayerCount());
}

TEST_F(FacePresenter, OpenedFreeAllFourColumnsEditAndALayerWithoutBarsHasNoDetail) {
    SetLayer(layout, 2, "D16", 180.0, rebar_test::kD16, {});
    dialog.CopyIn(setup, layout);
    const editgrid::StyledLayout grid = dialog.Grid();
    ASSERT_EQ(grid.dropDowns.count(2), 1u);
    EXPECT_EQ(grid.dropDowns.at(2).front(), (editgrid::DropDownItem{0, "D6"}));
    for (int col : {1, 2, 3, 5}) EXPECT_TRUE(dialog.CanEdit(1, col)) << col;
    EXPECT_FALSE(dialog.CanEdit(1, 4));
    EXPECT_EQ(grid.BackOf(1, 1), editgrid::kWhite);
    EXPECT_EQ(grid.Text(3, 5), "");
    EXPECT_EQ(grid.BackOf(3, 5), editgrid::kCyan);
    EXPECT_FALSE(dialog.CanEdit(3, 5));
    EXPECT_TRUE(dialog.CanChangeLayerCount());

    // A new bar size takes its area from the table: 2 × 387.1 + the other layers.
    Commit(2, 2, "D22");
    EXPECT_EQ(dialog.Result().GetLayer(1)->GetBarName(), "D22");
    EXPECT_NEAR(dialog.Result().GetLayer(1)->GetBarArea(), 387.1, 1e-9);
    EXPECT_NEAR(dialog.Result().GetProvidedArea(), 5 * 506.7 + 2 * 387.1, 1e-6);
    EXPECT_FALSE(dialog.IsChanged());  // grid edits leave Cancel without a question
}

TEST_F(FacePresenter, ACoverMustLieFromZeroToBelowHalfTheDepthAcross) {
    dialog.CopyIn(setup, layout);
    editgrid::Edit refused = Commit(1, 1, "400");  // P / 2 = 400, open
    EXPECT_TRUE(refused.cancel);
    EXPECT_EQ(refused.text, "50.0");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0.0以上400.0より小 の範囲で入力してください");
    EXPECT_EQ(messages.Shown()[0].caption, "配筋の設定");
    editgrid::Edit kept = Commit(1, 1, "0");
    EXPECT_FALSE(kept.cancel);
    EXPECT_EQ(dialog.Result().GetLayer(0)->GetCover(), 0.0);
    // Typed, then Cancel clicked: nothing is checked and the cell shows the stored value.
    editgrid::Edit cancelled = Commit(1, 1, "999", kOnFaceCancel);
    EXPECT_EQ(cancelled.text, "0.0");
    EXPECT_EQ(messages.Shown().size(), 1u);
}

// Six bars where five were: the span of a plain rectangle's face is its whole length, the bars sit
// inside it at L/7 apart (L = 1000 mm: 142.857 rounded to 142.9; L = 100 cm: 14.29).
TEST_F(FacePresenter, ANewBarCountSpreadsTheBarsWithTheRoundedSpacing) {
    struct Case {
        int unitSystem;
        double length;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {1, 1000.0, {-357.1, -214.2, -71.3, 71.6, 214.5, 357.4}},
        {0, 100.0, {-35.71, -21.42, -7.13, 7.16, 21.45, 35.74}},
    };
    for (const Case& c : cases) {
        g_UnitSystem = c.unitSystem;
        setup.length = c.length;
        setup.startSpan = setup.endSpan = c.length / 2.0;
        setup.bothEnds = false;
        RebarFacePresenter face;
        face.CopyIn(setup, layout);
        editgrid::Edit edit{1, 3, "6", false};
        face.ValidateEdit(edit, kOnFaceGrid);
        EXPECT_EQ(edit.text, "6");
        const CRcSteelBarSuitePosition& bars = *face.Result().GetLayer(0);
        ASSERT_EQ(bars.GetBarCount(), 6);
        for (int j = 0; j < 6; ++j) EXPECT_NEAR(bars.GetBarPosition(j), c.expected[static_cast<std::size_t>(j)], 1e-9) << j;
        EXPECT_NEAR(bars.GetBarSpacing(0), c.expected[0] + c.length / 2.0, 1e-9);
        EXPECT_NEAR(bars.GetLayerArea(), 6 * rebar_test::kD25, 1e-9);
    }
}

// A rounded rectangle (r = 133.33) puts bars on both ends of its straight part: the first at
// -(500 - 133.33) = -366.67 and the rest (1000 - 266.66) / 5 = 146.668, rounded 146.7, apart.
TEST_F(FacePresenter, ARoundedRectanglesBarsStartAtTheCornerAndFollowAtTheRoundedSpacing) {
    setup.cornerRadius = 133.33;
    setup.startSpan = setup.endSpan = 500.0 - 133.33;
    setup.bothEnds = true;
    dialog.CopyIn(setup, layout);
    Commit(1, 3, "6");
    const CRcSteelBarSuitePosition& bars = *dialog.Result().GetLayer(0);
    ASSERT_EQ(bars.GetBarCount(), 6);
    EXPECT_NEAR(bars.GetBarPosition(0), -366.67, 1e-9);
    for (int j = 1; j < 6; ++j) EXPECT_NEAR(bars.GetBarPosition(j) - bars.GetBarPosition(j - 1), 146.7, 1e-9);
    EXPECT_NEAR(bars.GetBarPosition(5), 366.83, 1e-9);
}

TEST_F(FacePresenter, TheSameBarCountChangesNothingAndACountBeyondTheBoundsIsRefused) {
    SetLayer(layout, 0, "D25", 50.0, rebar_test::kD25, {-410.0, -200.0, 0.0, 200.0, 433.0});
    dialog.CopyIn(setup, layout);
    Commit(1, 3, "5");
    EXPECT_EQ(dialog.Result().GetLayer(0)->GetBarPosition(0), -410.0);
    EXPECT_EQ(dialog.Result().GetLayer(0)->GetBarPosition(4), 433.0);
    editgrid::Edit refused = Commit(1, 3, "30001");
    EXPECT_TRUE(refused.cancel);
    EXPECT_EQ(refused.text, "5");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0以上30000以下 の範囲で入力してください");
    EXPECT_EQ(dialog.Result().GetLayer(0)->GetBarCount(), 5);
}

// The face's total follows the layers in use whenever their count changes: lowered from 2 to 1 the
// second layer's bars no longer count, and with the first layer empty OK finds no bars.
TEST_F(FacePresenter, TheTotalAreaIsSummedOverTheLayersInUseAfterALayerCountChange) {
    dialog.CopyIn(setup, layout);
    dialog.SetLayerCount(1);
    EXPECT_NEAR(dialog.Result().GetProvidedArea(), 5 * rebar_test::kD25, 1e-9);
    dialog.SetLayerCount(2);
    EXPECT_NEAR(dialog.Result().GetProvidedArea(), 5 * rebar_test::kD25 + 2 * rebar_test::kD20, 1e-9);

    SetLayer(layout, 0, "D25", 50.0, rebar_test::kD25, {});
    RebarFacePresenter emptied;
    emptied.CopyIn(setup, layout);
    emptied.SetLayerCount(1);
    EXPECT_FALSE(emptied.OnOk());
    EXPECT_EQ(Texts().back(), "鉄筋が設定されていません");
}

TEST_F(FacePresenter, OkNeedsALayerAnAreaAndABarSizeInEveryLayer) {
    dialog.CopyIn(setup, layout);
    EXPECT_TRUE(dialog.OnOk());
    dialog.SetLayerCount(0);
    EXPECT_FALSE(dialog.OnOk());
    dialog.SetLayerCount(2);
    layout.GetLayer(1)->SetBarName("");
    RebarFacePresenter unnamed;
    unnamed.CopyIn(setup, layout);
    EXPECT_FALSE(unnamed.OnOk());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"鉄筋が設定されていません", "2 段 : 鉄筋径が設定されていません"}));
    EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::None);
    // The detail button of that layer says the same and opens nothing.
    bool opened = false;
    unnamed.SetLayerRunner([&](rebardetail::RebarLayerPresenter&) { return opened = true; });
    EXPECT_FALSE(unnamed.OpenLayer(2));
    EXPECT_FALSE(opened);
    EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(FacePresenter, CancelAsksOnlyAfterALayerCountChangeOrALayerDialogsOk) {
    dialog.CopyIn(setup, layout);
    Commit(1, 1, "60");
    EXPECT_TRUE(dialog.OnCancel());
    EXPECT_TRUE(messages.Shown().empty());

    dialog.SetLayerCount(3);
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(dialog.OnCancel());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "変更を無効にしてよろしいですか");

    RebarFacePresenter other;
    other.CopyIn(setup, layout);
    other.SetLayerRunner([](rebardetail::RebarLayerPresenter&) { return false; });
    other.OpenLayer(1);
    EXPECT_FALSE(other.IsChanged());
    other.SetLayerRunner([](rebardetail::RebarLayerPresenter&) { return true; });
    other.OpenLayer(1);
    EXPECT_TRUE(other.IsChanged());
}

// The layer dialog gets a copy of the layer with the face's names and length; its OK hands the
// moved bars and the ranges back, its Cancel nothing.
TEST_F(FacePresenter, TheLayerDialogWorksOnACopyThatOnlyOkHandsBack) {
    setup.use736 = true;
    setup.editable = false;
    dialog.CopyIn(setup, layout);
    rebardetail::LayerSetup seen;
    dialog.SetLayerRunner([&](rebardetail::RebarLayerPresenter& layer) {
        seen = layer.Setup();
        layer.SetConsidersOrthogonal(true);
        return false;
    });
    dialog.OpenLayer(2);
    EXPECT_EQ(seen.layerIndex, 1);
    EXPECT_EQ(seen.length, 1000.0);
    EXPECT_EQ(seen.faceName, "終点側");
    EXPECT_EQ(seen.startSideName, "左側");
    EXPECT_TRUE(seen.with736);
    EXPECT_FALSE(seen.editable);
    EXPECT_EQ(dialog.Result().GetLayer(1)->IsRangeOn(), 0);

    RebarFacePresenter editable;
    setup.editable = true;
    editable.CopyIn(setup, layout);
    editable.SetLayerRunner([](rebardetail::RebarLayerPresenter& layer) {
        editgrid::Edit edit{1, 1, "-310", false};
        layer.ValidateEdit(edit, kOnFaceGrid);
        layer.SetConsidersOrthogonal(true);
        return layer.OnOk();
    });
    EXPECT_TRUE(editable.OpenLayer(2));
    EXPECT_EQ(editable.Result().GetLayer(1)->GetBarPosition(0), -310.0);
    EXPECT_EQ(editable.Result().GetLayer(1)->IsRangeOn(), 1);
}

// The faces as dialog 722 sets them: the side faces' spans stop at the corner radius, or inside the
// deepest layer of the face at that end where that lies deeper (and then no bar sits on the end).
TEST(FaceSetupFromSection, TheSideFacesSpansStopAtTheCornersOrInsideTheEndFacesDeepestLayer) {
    test_support::GlobalsScope globals;
    auto section = rebar_test::Rectangle();
    section->SetLayerCount(0, 2);
    section->GetBarLayer(0, 0)->SetCover(50.0);
    section->GetBarLayer(0, 1)->SetCover(60.0);
    section->SetLayerCount(1, 1);
    section->GetBarLayer(1, 0)->SetCover(80.0);
    CRcSteelBarRectangleLevel2 top, left;
    const FaceSetup right = rebardetail::FaceSetupFromSection(*section, 3, {&top, nullptr, &left, nullptr});
    EXPECT_EQ(right.faceName, "右側");
    EXPECT_EQ(right.startSideName, "起点側");
    EXPECT_EQ(right.endSideName, "終点側");
    EXPECT_EQ(right.length, 800.0);
    EXPECT_EQ(right.across, 1000.0);
    EXPECT_EQ(right.endSpan, 400.0 - 60.0);
    EXPECT_EQ(right.startSpan, 400.0 - 80.0);
    EXPECT_FALSE(right.bothEnds);
    EXPECT_EQ(right.startNeighbour, &top);  // face 1 carries face 0's bars
    EXPECT_EQ(right.endNeighbour, &top);

    CRcRRectZero rounded(800.0, 1000.0, 100.0, 0.0, 0.0, 0.0);
    rounded.SetLayerCount(0, 1);
    rounded.GetBarLayer(0, 0)->SetCover(80.0);
    const FaceSetup side = rebardetail::FaceSetupFromSection(rounded, 2, {&top, nullptr, &left, nullptr});
    EXPECT_EQ(side.endSpan, 300.0);
    EXPECT_EQ(side.startSpan, 300.0);
    EXPECT_TRUE(side.bothEnds);
    const FaceSetup bottom = rebardetail::FaceSetupFromSection(rounded, 1, {&top, nullptr, &left, nullptr});
    EXPECT_EQ(bottom.faceName, "起点側");
    EXPECT_EQ(bottom.length, 1000.0);
    EXPECT_EQ(bottom.startSpan, 400.0);
    EXPECT_TRUE(bottom.bothEnds);
    EXPECT_EQ(bottom.startNeighbour, &left);
    EXPECT_EQ(bottom.endNeighbour, &left);  // face 3 carries face 2's bars
}

}  // namespace
