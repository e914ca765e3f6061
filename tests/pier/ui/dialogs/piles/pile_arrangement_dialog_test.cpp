// The pile arrangement dialog (249) and its row dialog (250) on the pier's arrangement, without
// their windows: the held fields and their messages, the status line, adding and removing piles
// with their mirrors, row counts, the row dialog and the grids, re-arrangement; and what the pile
// arrangement form does around the dialog, played by a stand-in opener.

#include "common/ui/dialogs/piles/pile_arrangement_presenter.h"
#include "common/ui/dialogs/piles/pile_coordinate_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "pier/ui/dialogs/piles/pile_arrangement_opener.h"
#include "pier/ui/dialogs/piles/pile_layout_fixture.h"
#include "pier/ui/dialogs/piles/tarvo_pile_layout.h"
#include "pier/ui/dialogs/stand_in_form_context.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fields::FocusPlace;
using fields_test::FakeFieldHost;
using piles::PileArrangementPresenter;
using Id = piles::PileArrangementPresenter::ControlId;

// A 10 m × 10 m base with piles of D = 1.0 m on 3 × 3 evenly spaced rows: (10 − 2) / 2 = 4 m apart,
// at −4, 0 and 4 m. The first fit is made for a canvas of 1000 × 1000 with a line height of 30, so
// that the plan's scale is 88 units per metre (pile_plan_test.cpp) and the canvas is shown whole.
class PileArrangementDialog : public ::testing::Test {
protected:
    PileArrangementDialog() : scope(messages), layout(arrangement) {
        pier_test::LayPiles(arrangement, 10.0, 10.0, 3, 3, 12.0);
        Open();
    }
    void Open() {
        dialog.Attach(layout);
        dialog.Fields().Open();
        dialog.Open(1000, 1000, 30);
        dialog.SetVisibleExtent(1000, 1000);
    }
    // A click on the crossing's centre, as the drawing area reports it (from its top-left corner).
    void ClickCrossing(int i, int j, bool twice = false) {
        const auto& plan = dialog.Plan();
        const int x = plan.RowPosition(layout, 0, i);
        const int y = plan.CanvasHeight() - plan.RowPosition(layout, 1, j);
        if (twice) dialog.DoubleClick(x, y);
        else dialog.Click(x, y);
    }
    bool Leave(int id) { return host.Leave(id, {FocusPlace::Control, Id::kIdName}); }
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    pier::CTarvoPileArrangement arrangement;
    pier::ui::TarvoPileLayout layout;
    PileArrangementPresenter dialog;
    FakeFieldHost host{dialog.Fields()};
};

TEST_F(PileArrangementDialog, FieldsHoldARefusedValueApartAndOkKeepsTheStoredOne) {
    EXPECT_EQ(host.texts[Id::kIdDiameter], "1.000");
    EXPECT_EQ(host.texts[Id::kIdRows0], "3");
    host.Type(Id::kIdDiameter, "100.5");
    EXPECT_FALSE(Leave(Id::kIdDiameter));
    EXPECT_EQ(LastText(), "0.000以上100.000以下の範囲で入力してください");
    EXPECT_EQ(host.texts[Id::kIdDiameter], "1.000");
    host.Type(Id::kIdRows1, "201");
    EXPECT_FALSE(Leave(Id::kIdRows1));
    EXPECT_EQ(LastText(), "1以上200以下の範囲で入力してください");
    host.Type(Id::kIdLength, "1000.001");
    EXPECT_FALSE(Leave(Id::kIdLength));
    EXPECT_EQ(LastText(), "0.000以上1000.000以下の範囲で入力してください");
    // OK at once closes with what was stored.
    EXPECT_TRUE(dialog.Fields().OnOk());
    EXPECT_EQ(arrangement.m_dDiameter, 1.0);
    EXPECT_EQ(arrangement.m_dPileLength, 12.0);
    EXPECT_EQ(arrangement.GetRowCount(1), 3);
    EXPECT_EQ(messages.Shown().size(), 3u);
}

TEST_F(PileArrangementDialog, APassingValueIsStoredAndSetsTheChangedFlag) {
    EXPECT_FALSE(dialog.IsChanged());
    host.Type(Id::kIdLength, "15.5");
    EXPECT_TRUE(Leave(Id::kIdLength));
    EXPECT_EQ(arrangement.m_dPileLength, 15.5);
    EXPECT_TRUE(dialog.IsChanged());
    // A larger diameter refits the plan: preferred 30 / 2 = 15 per metre, still below the 88 that
    // fills the canvas.
    host.Type(Id::kIdDiameter, "2");
    EXPECT_TRUE(Leave(Id::kIdDiameter));
    EXPECT_EQ(arrangement.m_dDiameter, 2.0);
    EXPECT_EQ(dialog.Plan().PileRadius(layout), 88);
    // Cancel now asks.
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(dialog.Fields().OnCancel());
    EXPECT_EQ(LastText(), "変更を無効にしてよろしいですか");
}

TEST_F(PileArrangementDialog, TheStatusLineTellsTheSelectionAndTheDistanceMoved) {
    const std::string none = "列(X,Y)=(---,---) : 座標(X,Y)=(---,---) : 移動距離(---m)[---･D]";
    EXPECT_EQ(dialog.StatusText(), none);
    EXPECT_FALSE(dialog.CanAddPile());
    EXPECT_FALSE(dialog.CanRemovePile());
    // Halfway between crossings, farther than D·s/2 = 44 from each: nothing.
    dialog.Click(354, 1000 - 646);
    EXPECT_FALSE(dialog.Selected());
    EXPECT_EQ(dialog.StatusText(), none);

    // Rows 1 and 2 of the bridge axis 1.5 m apart: (1, 1) then (2, 1).
    arrangement.SetRowPosition(0, 0, -0.75);
    arrangement.SetRowPosition(0, 1, 0.75);
    ClickCrossing(0, 0);
    EXPECT_EQ(dialog.StatusText(), "列(X,Y)=(1,1) : 座標(X,Y)=(-0.750,-4.000) : 移動距離(---m)[---･D]");
    EXPECT_FALSE(dialog.CanAddPile());
    EXPECT_TRUE(dialog.CanRemovePile());
    ClickCrossing(1, 0);
    EXPECT_EQ(dialog.StatusText(), "列(X,Y)=(2,1) : 座標(X,Y)=(0.750,-4.000) : 移動距離(1.500m)[1.500･D]");
    // Without a diameter the distance has no measure in D.
    arrangement.m_dDiameter = 0.0;
    EXPECT_EQ(dialog.StatusText(), "列(X,Y)=(2,1) : 座標(X,Y)=(0.750,-4.000) : 移動距離(1.500m)[---･D]");
}

TEST_F(PileArrangementDialog, ADoubleClickTogglesThePileAndTheButtonsFollow) {
    ClickCrossing(1, 2, true);
    EXPECT_EQ(arrangement.IsPilePresent(1, 2), 0);
    EXPECT_EQ(dialog.TotalText(), "8");
    EXPECT_EQ(arrangement.GetPileCountInRow(0, 1), 2);
    EXPECT_TRUE(dialog.CanAddPile());
    EXPECT_TRUE(dialog.IsChanged());
    dialog.AddPile();
    EXPECT_EQ(arrangement.IsPilePresent(1, 2), 1);
    EXPECT_EQ(dialog.TotalText(), "9");
    dialog.AddPile();  // already there: nothing
    EXPECT_EQ(dialog.TotalText(), "9");
}

TEST_F(PileArrangementDialog, RemovingAPileRemovesItsMirrorsInTheSymmetricDirections) {
    host.Type(Id::kIdRows0, "4");
    EXPECT_TRUE(Leave(Id::kIdRows0));
    host.Type(Id::kIdRows1, "4");
    EXPECT_TRUE(Leave(Id::kIdRows1));
    EXPECT_EQ(dialog.TotalText(), "16");
    dialog.SetSymmetric(0, true);
    ClickCrossing(0, 1);
    dialog.RemovePile();
    EXPECT_EQ(arrangement.IsPilePresent(0, 1), 0);
    EXPECT_EQ(arrangement.IsPilePresent(3, 1), 0);
    EXPECT_EQ(arrangement.IsPilePresent(0, 2), 1);
    EXPECT_EQ(dialog.TotalText(), "14");
    // Both directions symmetric: the crossing and its three mirrors.
    dialog.SetSymmetric(1, true);
    ClickCrossing(1, 0);
    dialog.RemovePile();
    for (const auto& [i, j] : std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {1, 3}, {2, 3}})
        EXPECT_EQ(arrangement.IsPilePresent(i, j), 0) << i << "," << j;
    EXPECT_EQ(dialog.TotalText(), "10");
}

TEST_F(PileArrangementDialog, ANewRowCountBringsEveryPileBackAndClearsTheSelection) {
    ClickCrossing(0, 0, true);
    ClickCrossing(2, 2, true);
    EXPECT_EQ(dialog.TotalText(), "7");
    ASSERT_TRUE(dialog.Selected());
    ASSERT_TRUE(dialog.Previous());
    host.Type(Id::kIdRows0, "4");
    EXPECT_TRUE(Leave(Id::kIdRows0));
    EXPECT_EQ(dialog.TotalText(), "12");
    // Spacing (10 − 2) / 3 = 2.667: rows at ±1.333 and ±4.000.
    EXPECT_EQ(arrangement.GetRowPosition(0, 1), -1.333);
    EXPECT_EQ(arrangement.GetRowPosition(0, 3), 4.0);
    EXPECT_EQ(arrangement.GetRowPosition(1, 0), -4.0);
    // The selected crossing (2, 2) may no longer exist after a smaller count: both are cleared.
    EXPECT_FALSE(dialog.Selected());
    EXPECT_FALSE(dialog.Previous());
    ClickCrossing(3, 2);
    host.Type(Id::kIdRows0, "2");
    EXPECT_TRUE(Leave(Id::kIdRows0));
    EXPECT_FALSE(dialog.Selected());
    EXPECT_EQ(dialog.StatusText(), "列(X,Y)=(---,---) : 座標(X,Y)=(---,---) : 移動距離(---m)[---･D]");
    EXPECT_FALSE(dialog.CanRemovePile());
}

TEST_F(PileArrangementDialog, TheGridsListTheRowsInAtLeastFourGridRows) {
    editgrid::StyledLayout grid = dialog.RowGrid(0);
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.cols, 4);
    EXPECT_EQ(grid.fixedRows, 1);
    EXPECT_EQ(grid.fixedCols, 1);
    EXPECT_EQ(grid.colWidths, (std::vector<int>{400, 800, 600, 800}));
    EXPECT_EQ(grid.Text(0, 3), "斜角(度)");
    EXPECT_EQ(grid.AlignOf(0, 1), editgrid::kCentre);
    EXPECT_EQ(grid.Text(1, 0), "1");
    EXPECT_EQ(grid.Text(1, 1), "-4.000");
    EXPECT_EQ(grid.Text(1, 2), "3");
    EXPECT_EQ(grid.Text(1, 3), "0.0");
    EXPECT_EQ(grid.AlignOf(1, 1), editgrid::kRight);
    EXPECT_EQ(grid.currentCol, 1);
    host.Type(Id::kIdRows1, "1");
    EXPECT_TRUE(Leave(Id::kIdRows1));
    grid = dialog.RowGrid(1);
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.Text(1, 1), "0.000");
    EXPECT_EQ(grid.Text(2, 0), "");
    host.Type(Id::kIdRows1, "5");
    EXPECT_TRUE(Leave(Id::kIdRows1));
    EXPECT_EQ(dialog.RowGrid(1).rows, 6);
    // The heading and the blank rows open no row dialog.
    EXPECT_FALSE(dialog.RowToEdit(0, 0));
    EXPECT_FALSE(dialog.RowToEdit(0, 4));
    EXPECT_TRUE(dialog.RowToEdit(1, 5));
}

// Dialog 250 on a row, as the user edits it.
struct RowDialog {
    explicit RowDialog(const piles::PileRowEdit& row) {
        presenter.CopyIn(row);
        presenter.Fields().Open();
    }
    bool Enter(int id, const std::string& text) {
        host.Type(id, text);
        return host.Leave(id, {FocusPlace::Control, piles::PileCoordinatePresenter::kIdHeading});
    }
    piles::PileCoordinatePresenter presenter;
    FakeFieldHost host{presenter.Fields()};
};

TEST_F(PileArrangementDialog, ARowOfASymmetricDirectionMovesItsMirrorAndStaysCurrent) {
    host.Type(Id::kIdRows0, "5");
    EXPECT_TRUE(Leave(Id::kIdRows0));
    dialog.SetSymmetric(0, true);
    const auto first = dialog.RowToEdit(0, 1);
    ASSERT_TRUE(first);
    RowDialog row(*first);
    EXPECT_EQ(row.presenter.Heading(), "橋軸方向 : 杭列 1 列 : 杭本数 3 本");
    EXPECT_EQ(row.presenter.Note(), "※杭座標は底版中心から右方向に＋とします。");
    EXPECT_EQ(row.host.texts[piles::PileCoordinatePresenter::kIdCoordinate], "-4.000");
    // Within the base: −5 to 5 m; −45 to 45 degrees. A refused value is not kept.
    EXPECT_FALSE(row.Enter(piles::PileCoordinatePresenter::kIdCoordinate, "-5.5"));
    EXPECT_EQ(LastText(), "-5.000 から 5.000 の範囲で入力してください");
    EXPECT_EQ(row.host.texts[piles::PileCoordinatePresenter::kIdCoordinate], "-4.000");
    EXPECT_FALSE(row.Enter(piles::PileCoordinatePresenter::kIdInclination, "46"));
    EXPECT_EQ(LastText(), "-45.0 から 45.0 の範囲で入力してください");
    EXPECT_TRUE(row.Enter(piles::PileCoordinatePresenter::kIdCoordinate, "-2"));
    EXPECT_TRUE(row.Enter(piles::PileCoordinatePresenter::kIdInclination, "10"));
    EXPECT_TRUE(row.presenter.Fields().OnOk());
    dialog.ApplyRowEdit(row.presenter.Result());
    EXPECT_EQ(arrangement.GetRowPosition(0, 0), -2.0);
    EXPECT_EQ(arrangement.GetRowInclination(0, 0), 10.0);
    EXPECT_EQ(arrangement.GetRowPosition(0, 4), 2.0);
    EXPECT_EQ(arrangement.GetRowInclination(0, 4), 0.0);  // the mirror keeps its inclination
    EXPECT_TRUE(dialog.IsChanged());
    // The edited row, grid row 1, stays current.
    EXPECT_EQ(dialog.RowGrid(0).currentRow, 1);

    // The middle row moves alone.
    dialog.SetCurrentGridRow(0, 3);
    RowDialog middle(*dialog.RowToEdit(0, 3));
    EXPECT_TRUE(middle.Enter(piles::PileCoordinatePresenter::kIdCoordinate, "0.5"));
    EXPECT_TRUE(middle.presenter.Fields().OnOk());
    dialog.ApplyRowEdit(middle.presenter.Result());
    EXPECT_EQ(arrangement.GetRowPosition(0, 2), 0.5);
    EXPECT_EQ(arrangement.GetRowPosition(0, 1), -2.0);
    EXPECT_EQ(arrangement.GetRowPosition(0, 3), 2.0);
    EXPECT_EQ(arrangement.GetRowPosition(0, 4), 2.0);
    EXPECT_EQ(dialog.RowGrid(0).currentRow, 3);
}

TEST_F(PileArrangementDialog, ARefusedRowValueLeavesOkWithTheStoredRow) {
    RowDialog row(*dialog.RowToEdit(1, 2));
    EXPECT_EQ(row.presenter.Note(), "※杭座標は底版中心から下方向に＋とします。");
    EXPECT_FALSE(row.Enter(piles::PileCoordinatePresenter::kIdCoordinate, "6"));
    EXPECT_TRUE(row.presenter.Fields().OnOk());
    EXPECT_EQ(row.presenter.Result().coordinate, 0.0);
    EXPECT_FALSE(row.presenter.Fields().IsModified());  // Cancel closes without a question
}

TEST_F(PileArrangementDialog, ReArrangementAsksThenPutsEveryPileBackEvenlySpaced) {
    ClickCrossing(0, 0, true);
    arrangement.SetRowInclination(1, 1, 5.0);
    arrangement.SetRowPosition(0, 0, -3.0);
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(dialog.Reset());
    EXPECT_EQ(LastText(), "杭配置を初期化してもよろしいですか");
    EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::Question);
    EXPECT_EQ(dialog.TotalText(), "8");
    messages.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(dialog.Reset());
    EXPECT_EQ(dialog.TotalText(), "9");
    EXPECT_EQ(arrangement.GetRowPosition(0, 0), -4.0);
    EXPECT_EQ(arrangement.GetRowInclination(1, 1), 0.0);
}

TEST_F(PileArrangementDialog, TheTitleChangesOnlyWhenItsTextDiffers) {
    arrangement.m_strName = "杭A";
    dialog.SetTitle("杭A");
    EXPECT_FALSE(dialog.IsChanged());
    dialog.SetTitle("杭B");
    EXPECT_EQ(arrangement.m_strName, "杭B");
    EXPECT_TRUE(dialog.IsChanged());
}

// ---- the pile arrangement form's button, with a stand-in opener ----

class PileArrangementOpener : public ::testing::Test {
protected:
    PileArrangementOpener() : scope(messages) {
        pier::CTarvoPCalc& model = Model();
        model.SetFoundationType(1);
        pier_test::LayPiles(model.GetPileArrangement(), 6.0, 8.0, 2, 3, 20.0);
        model.SetCalcDone(0x7FFF, 1);
    }
    pier::CTarvoPCalc& Model() { return context.doc.GetModel(); }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    pier_test::StandInFormContext context;
};

TEST_F(PileArrangementOpener, WithoutTheBaseWidthTheDialogDoesNotOpen) {
    Model().GetPileArrangement().SetSpan(1, 0.0);
    EXPECT_FALSE(pier::ui::EditPileArrangement(context));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "ﾌｰﾁﾝｸﾞ底面幅が設定されていません");
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_FALSE(context.doc.IsModified());
}

TEST_F(PileArrangementOpener, OkStoresTheArrangementRebuildsWhatFollowsAndClearsTheFootingResults) {
    context.opener.Answer<pier::CTarvoPileArrangement>("CPileArrangementDlg", [](pier::CTarvoPileArrangement& copy) {
        copy.TogglePile(0, 0);
        copy.m_dPileLength = 25.0;
        copy.m_strName = "鋼管杭";
        return forms::kIdOk;
    });
    EXPECT_TRUE(pier::ui::EditPileArrangement(context));
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(context.opener.AskedFor()[0].id, 249);
    EXPECT_EQ(Model().GetPileArrangement().m_nTotalPileCount, 5);
    // The quantities' pile data follow the arrangement.
    const pier::CTarvoVolume& volume = Model().GetVolume();
    EXPECT_EQ(volume.m_bPile, 1);
    EXPECT_EQ(volume.m_nPileCount, 5);
    EXPECT_EQ(volume.m_dPileLength, 25.0);
    EXPECT_EQ(volume.m_strPileTitle, "鋼管杭");
    // The pile drawings are rebuilt: one element per row that carries a pile.
    EXPECT_EQ(Model().GetPileDrawElementRoot(0).GetElementCount(), 2u);
    EXPECT_EQ(Model().GetPileDrawElementRoot(1).GetElementCount(), 3u);
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_EQ(context.updates, 1);
    for (std::int32_t bit = 1; bit <= 0x4000; bit <<= 1) {
        if (bit == 0x1000) continue;
        EXPECT_EQ(Model().IsCalcDone(bit, 0) != 0, (bit & 0x3E0) == 0) << std::hex << bit;
    }
}

TEST_F(PileArrangementOpener, CancelChangesNothing) {
    context.opener.Answer<pier::CTarvoPileArrangement>("CPileArrangementDlg", [](pier::CTarvoPileArrangement& copy) {
        copy.TogglePile(0, 0);
        return forms::kIdCancel;
    });
    EXPECT_FALSE(pier::ui::EditPileArrangement(context));
    EXPECT_EQ(Model().GetPileArrangement().m_nTotalPileCount, 6);
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_NE(Model().IsCalcDone(0x20, 0), 0);
    EXPECT_EQ(context.updates, 0);
}

}  // namespace
