// The quantity data dialog (432) with its total pile length (821) and the approximate cost dialog
// (435) on the pier's quantity record, without their windows; and what the quantity forms do around
// them, played by a stand-in opener. Costs are worked by hand: price × quantity × 0.001 thousand
// yen, rounded to whole thousands (halves away from zero), formwork part by part.

#include "common/model/globals.h"
#include "common/ui/dialogs/quantities/cost_calc_presenter.h"
#include "common/ui/dialogs/quantities/total_pile_length_presenter.h"
#include "common/ui/dialogs/quantities/volume_data_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_volume.h"
#include "pier/ui/dialogs/quantities/pier_cost_grid.h"
#include "pier/ui/dialogs/quantities/quantity_openers.h"
#include "pier/ui/dialogs/stand_in_form_context.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fields::FocusPlace;
using fields_test::FakeFieldHost;
using pier::CTarvoVolume;

// Each test runs with a recording message service in place, so warnings and questions open no
// window: the text, icon and caption are read back afterwards, and where a question needs an
// answer the test scripts it beforehand.
class QuantityMessages : public ::testing::Test {
protected:
    QuantityMessages() : scope(messages) {}
    // With nothing shown this gives an empty string, so a message that failed to appear fails the
    // comparison instead of calling back() on an empty list, which is undefined.
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }
    // Must stay declared before the scope: members are built in this order and destroyed in
    // reverse, so the recorder exists when the scope takes it and is still there when the scope
    // ends.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

// ---- the cost grid ----

// Beam concrete 12.3 m³, column concrete 40.0 m³; normal formwork 30.25, 50.25 and 20.25 m² by part.
class CostDialog : public QuantityMessages {
protected:
    // Quantities are set but no unit price is, so the costs start at zero and each test sees only
    // the prices it types.
    CostDialog() {
        volume.m_dQuantity[CTarvoVolume::kConcrete][0] = 12.3;
        volume.m_dQuantity[CTarvoVolume::kConcrete][1] = 40.0;
        volume.m_dQuantity[CTarvoVolume::kNormalFormwork] = {30.25, 50.25, 20.25};
        // The length is in the volume for every test, while Open decides whether the grid counts
        // piles: the same 240 m reads "240.0" with the pile flag and a dash without it.
        volume.m_dPileTotalLength = 240.0;
        volume.CalcCost();
    }
    // A second call destroys the presenter made before, so a reference kept from the earlier call
    // must not be used. The prices live in the volume and outlast the change of presenter.
    CostCalcPresenter& Open(bool rectangular, bool hollow, bool piles) {
        presenter = std::make_unique<CostCalcPresenter>(data, pier::ui::PierCostGrid(rectangular, hollow, piles));
        return *presenter;
    }
    // Plays the commit of a price cell and returns the edit as ValidateEdit left it: cancel tells
    // whether the editor stays open, text what it then shows. Open must have run, because the
    // presenter is null until then. The default focus is an ordinary control; the check is skipped
    // only when the focus went to Cancel.
    editgrid::Edit Price(int row, const std::string& text, FocusPlace focus = {FocusPlace::Control, 1525}) {
        editgrid::Edit edit{row, CostCalcPresenter::kPriceColumn, text, false};
        presenter->ValidateEdit(edit, focus);
        return edit;
    }

    // The cost data are built on this volume and the presenter on the cost data, so these three
    // members must keep their order.
    CTarvoVolume volume;
    pier::ui::TarvoVolumeCostData data{volume};
    std::unique_ptr<CostCalcPresenter> presenter;
};

TEST_F(CostDialog, TheGridHasItsHeadingsItemsUnitsAndCyanCells) {
    const editgrid::Layout grid = Open(true, false, false).BuildLayout();
    EXPECT_EQ(grid.rows, 15);
    EXPECT_EQ(grid.cols, 7);
    EXPECT_EQ(grid.fixedRows, 2);
    EXPECT_EQ(grid.fixedCols, 2);
    EXPECT_EQ(grid.colWidths, (std::vector<int>{700, 1000, 1000, 700, 1000, 800, 1000}));
    EXPECT_EQ(grid.mergeCols, (std::vector<int>{0, 1, 3, 5, 6}));
    EXPECT_EQ(grid.mergeRows.size(), 15u);
    const std::vector<std::string> row0 = {"項　目", "項　目", "数　量", "数　量", "単　価", "単　価", "工費(千円)"};
    const std::vector<std::string> row1 = {"項　目", "項　目", "数量", "単位", "単価", "単位", "工費(千円)"};
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(grid.Text(0, col), row0[static_cast<std::size_t>(col)]);
        EXPECT_EQ(grid.Text(1, col), row1[static_cast<std::size_t>(col)]);
        EXPECT_EQ(grid.AlignOf(0, col), editgrid::kCentre);
    }
    // Item words and units (the gravitational texts whatever the unit system).
    const struct {
        int row;
        const char* group;
        const char* part;
        const char* unit;
    } items[] = {{2, "ｺﾝｸﾘｰﾄ", "梁部", "m3"},     {4, "ｺﾝｸﾘｰﾄ", "底版部", "m3"}, {5, "型枠", "普通型枠", "m2"},
                 {6, "型枠", "円形型枠", "m2"},   {7, "型枠", "中空部型枠", "m2"}, {8, "鉄筋", "梁部", "tf"},
                 {10, "鉄筋", "底版部", "tf"},    {11, "支保工", "中空部", "空m3"}, {12, "掘削", "掘削", "m3"},
                 {13, "杭", "杭", "m"}};
    // The group and part words fill the two fixed columns, and column 5 is the unit of column 3
    // with a prefix: "m3" in row 2 gives "円/m3".
    for (const auto& item : items) {
        EXPECT_EQ(grid.Text(item.row, 0), item.group) << item.row;
        EXPECT_EQ(grid.Text(item.row, 1), item.part) << item.row;
        EXPECT_EQ(grid.AlignOf(item.row, 1), editgrid::kLeft) << item.row;
        EXPECT_EQ(grid.Text(item.row, 3), item.unit) << item.row;
        EXPECT_EQ(grid.Text(item.row, 5), std::string("円/") + item.unit) << item.row;
    }
    EXPECT_EQ(grid.Text(14, 0), "合　計");
    EXPECT_EQ(grid.Text(14, 1), "合　計");
    // The sum row has no quantity, unit or price of its own; only column 6, the total cost,
    // carries a value there.
    for (int col = 2; col < 6; ++col) EXPECT_EQ(grid.Text(14, col), "-");
    // The grid opens on the first cell that takes a price: row 2 follows the two heading rows, and
    // column 4 is the price column.
    EXPECT_EQ(grid.currentRow, 2);
    EXPECT_EQ(grid.currentCol, 4);
    // Columns 2, 3, 5 and 6 of rows 2 to 14 are cyan, RGB(0, 255, 255) as the grid keeps it (0xBBGGRR);
    // the prices keep the grid's white, the headings their own colour.
    const editgrid::StyledLayout styled = presenter->Grid();
    for (int row = 0; row < 15; ++row) {
        for (int col = 0; col < 7; ++col) {
            const bool cyan = row >= 2 && (col == 2 || col == 3 || col == 5 || col == 6);
            EXPECT_EQ(styled.BackOf(row, col), cyan ? 0xFFFF00 : editgrid::kWhite) << row << "," << col;
        }
    }
    // BackOf answered white for this heading in the loop above, but that is its answer for a cell
    // without a colour too; HasBack shows that none was set.
    EXPECT_FALSE(styled.HasBack(0, 2));
}

TEST_F(CostDialog, ASolidRectangularColumnShowsDashesAndRefusesThosePrices) {
    const editgrid::Layout grid = Open(true, false, false).BuildLayout();
    // A dash stands in quantity, price and cost alike for an item this pier does not have. It is
    // text set by the layout, centred where a number such as the one in row 5 is right-aligned.
    for (const int row : {6, 7, 11, 13}) {
        for (const int col : {2, 4, 6}) {
            EXPECT_EQ(grid.Text(row, col), "-") << row << "," << col;
            EXPECT_EQ(grid.AlignOf(row, col), editgrid::kCentre);
        }
    }
    EXPECT_FALSE(presenter->CanEdit(6, 4));   // 円形型枠
    EXPECT_FALSE(presenter->CanEdit(7, 4));   // 中空部型枠
    EXPECT_FALSE(presenter->CanEdit(11, 4));  // 支保工
    EXPECT_TRUE(presenter->CanEdit(5, 4));    // 普通型枠
    // The dash and the refusal are separate rules: row 13 shows a dash here and still lets its
    // price be edited, unlike rows 6, 7 and 11.
    EXPECT_TRUE(presenter->CanEdit(13, 4));   // 杭, even without piles
    // These three are refused for their place, whatever the column's shape: row 14 is the total,
    // column 2 holds a quantity, and row 1 is a heading although column 4 is the price column.
    EXPECT_FALSE(presenter->CanEdit(14, 4));
    EXPECT_FALSE(presenter->CanEdit(2, 2));
    EXPECT_FALSE(presenter->CanEdit(1, 4));
    // The quantities as calculated, "%20.1f": the normal formwork is the sum of its parts.
    EXPECT_EQ(grid.Text(2, 2), "12.3");
    // 30.25 + 50.25 + 20.25 = 100.75, shown to one decimal as 100.8. The padding of the 20-wide
    // format is gone from the cell text.
    EXPECT_EQ(grid.Text(5, 2), "100.8");
    EXPECT_EQ(grid.AlignOf(5, 2), editgrid::kRight);
    // A hollow circular column prices all three.
    Open(false, true, true);
    for (const int row : {6, 7, 11, 13}) EXPECT_TRUE(presenter->CanEdit(row, 4)) << row;
    EXPECT_EQ(presenter->BuildLayout().Text(13, 2), "240.0");
}

TEST_F(CostDialog, APriceRunsFromNothingToTenMillionYen) {
    Open(true, false, false);
    // Both ends belong to the range, so ten million itself is accepted without a message.
    EXPECT_FALSE(Price(2, "10000000").cancel);
    const editgrid::Edit below = Price(2, "-1");
    EXPECT_TRUE(below.cancel);
    EXPECT_EQ(below.text, "-1");  // the editor stays open with what was typed
    EXPECT_EQ(LastText(), "0 から 10000000 の範囲で入力してください");
    EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::Warning);
    EXPECT_EQ(messages.Shown().back().caption, platform::DefaultCaption());
    EXPECT_TRUE(Price(2, "10000001").cancel);
    // The price accepted first survives both refusals: a refused text never reaches the volume.
    // Row 2 is price item 0, since the items start below two heading rows.
    EXPECT_EQ(volume.m_dUnitPrice[0], 10000000.0);
    // One message for each refusal and none for the accepted price.
    EXPECT_EQ(messages.Shown().size(), 2u);
    // Committed while the focus went to Cancel: nothing is checked or stored.
    const editgrid::Edit cancelled = Price(3, "500", {FocusPlace::CancelButton, 2});
    // Not cancelled means the editor may close, and the text goes back to the stored price, 0, in
    // place of the typed 500.
    EXPECT_FALSE(cancelled.cancel);
    EXPECT_EQ(cancelled.text, "0");
    EXPECT_EQ(volume.m_dUnitPrice[1], 0.0);
}

TEST_F(CostDialog, EachAcceptedPriceRecomputesItsCostAndTheTotalAtOnce) {
    Open(true, false, false);
    // The decimal also keeps the cost off a tie: 25000 would give 12.3 × 25000 × 0.001 = 307.5,
    // where the result would hang on the rounding of a half.
    editgrid::Edit edit = Price(2, " 25000.4");
    EXPECT_EQ(edit.text, "25000.4");  // "%20.0f", trimmed, and the decimal the cost is worked with
    // 12.3 × 25000.4 × 0.001 = 307.505 → 308 thousand yen.
    editgrid::StyledLayout values = presenter->Grid();
    EXPECT_EQ(values.Text(2, 4), "25000.4");
    EXPECT_EQ(values.Text(2, 6), "308");
    EXPECT_EQ(values.Text(14, 6), "308");
    EXPECT_EQ(values.currentRow, 2);
    EXPECT_EQ(values.currentCol, 4);
    // Column concrete: 40.0 × 18000 × 0.001 = 720; total 1028.
    Price(3, "18000");
    values = presenter->Grid();
    EXPECT_EQ(values.Text(3, 6), "720");
    EXPECT_EQ(values.Text(14, 6), "1028");
    EXPECT_EQ(values.currentRow, 3);
    // Normal formwork at 3000 per m², part by part: 90.75 → 91, 150.75 → 151, 60.75 → 61: 303 (not
    // 100.75 × 3 = 302.25 → 302); total 1331.
    Price(5, "3000");
    values = presenter->Grid();
    EXPECT_EQ(values.Text(5, 6), "303");
    // The total takes the formwork as the already rounded 303: 308 + 720 + 303 = 1331. With 302
    // for the formwork it would be 1330.
    EXPECT_EQ(values.Text(14, 6), "1331");
}

TEST_F(CostDialog, WithoutPilesThePileRowShowsADashButKeepsATypedPrice) {
    Open(true, false, false);
    Price(13, "5000");
    // Read from the volume because the grid cannot show it: the cell keeps its dash although the
    // price is stored.
    EXPECT_EQ(volume.m_dUnitPrice[CTarvoVolume::kPileItem], 5000.0);
    const editgrid::StyledLayout values = presenter->Grid();
    EXPECT_EQ(values.Text(13, 4), "-");
    EXPECT_EQ(values.Text(14, 6), "0");  // 240 m of piles are not priced without the pile flag
}

// ---- the quantity data and the total pile length ----

class VolumeDialog : public QuantityMessages {
protected:
    // The values go in before the fields open, since opening writes the field texts from them.
    void Open(const VolumeDataValues& values) {
        presenter.CopyIn(values);
        presenter.Fields().Open();
    }
    // Types a text and leaves the field for the pile button, a place other than Cancel, so the
    // range check runs. False means the entry was refused.
    bool Enter(int id, const std::string& text) {
        host.Type(id, text);
        return host.Leave(id, {FocusPlace::Control, VolumeDataPresenter::kIdPileButton});
    }
    VolumeDataPresenter presenter;
    // Holds on to the presenter's fields, so the presenter must be declared first.
    FakeFieldHost host{presenter.Fields()};
};

// The total of 100.0 is deliberately not 12 × 15.5 = 186.0, so a stored total can be told from a
// computed one.
VolumeDataValues OnPiles() {
    VolumeDataValues values;
    values.slopeAngle = 30.0;
    values.pileFoundation = 1;
    values.pileCount = 12;
    values.pileLength = 15.5;
    values.totalPileLength = 100.0;
    return values;
}

TEST_F(VolumeDialog, TheSlopeAngleRunsToEightyFiveDegreesAndARefusalShowsTheStoredValue) {
    Open(OnPiles());
    EXPECT_EQ(host.texts[VolumeDataPresenter::kIdSlopeAngle], "30.00");
    EXPECT_EQ(host.texts[VolumeDataPresenter::kIdTotalPileLength], "100.0");
    EXPECT_FALSE(Enter(VolumeDataPresenter::kIdSlopeAngle, "85.01"));
    EXPECT_EQ(LastText(), "0.00以上85.00以下の範囲で入力してください");
    EXPECT_EQ(host.texts[VolumeDataPresenter::kIdSlopeAngle], "30.00");
    // A refused entry leaves the dialog unmodified; only the accepted 85, the upper bound itself,
    // counts as a change.
    EXPECT_FALSE(presenter.Fields().IsModified());
    EXPECT_TRUE(Enter(VolumeDataPresenter::kIdSlopeAngle, "85"));
    EXPECT_TRUE(presenter.Fields().IsModified());
    // To three decimals this would read 1000.000, yet it is refused: the typed number is checked,
    // not its rounded display. The total below, 100000.05 with one decimal, is just past its limit
    // too.
    EXPECT_FALSE(Enter(VolumeDataPresenter::kIdColumnRebar, "1000.0001"));
    EXPECT_EQ(LastText(), "0.000以上1000.000以下の範囲で入力してください");
    EXPECT_FALSE(Enter(VolumeDataPresenter::kIdTotalPileLength, "100000.05"));
    EXPECT_EQ(LastText(), "0.0以上100000.0以下の範囲で入力してください");
    // OK passes after the refusals because each refused field shows its stored value again.
    EXPECT_TRUE(presenter.Fields().OnOk());
    EXPECT_EQ(presenter.Result().slopeAngle, 85.0);
    EXPECT_EQ(presenter.Result().totalPileLength, 100.0);
}

TEST_F(VolumeDialog, OnADirectFoundationThePileFieldIsEmptyAndKeepsItsLength) {
    VolumeDataValues values = OnPiles();
    values.pileFoundation = 0;
    values.totalPileLength = 33.3;
    Open(values);
    EXPECT_FALSE(presenter.PileControlsEnabled());
    EXPECT_EQ(host.texts[VolumeDataPresenter::kIdTotalPileLength], "");
    EXPECT_TRUE(presenter.Fields().OnOk());
    // The empty field is not read back as zero: OK leaves the stored 33.3 alone, so it is still
    // there if the foundation goes back to piles.
    EXPECT_EQ(presenter.Result().totalPileLength, 33.3);
}

TEST_F(VolumeDialog, TheTotalPileLengthIsTheCountTimesTheLengthToADecimetre) {
    Open(OnPiles());
    presenter.TakeTotalPileLength(12, 15.5);  // 186.0
    // The result and the field text change at once, without OK being pressed.
    EXPECT_EQ(presenter.Result().totalPileLength, 186.0);
    EXPECT_EQ(host.texts[VolumeDataPresenter::kIdTotalPileLength], "186.0");
    presenter.TakeTotalPileLength(7, 10.123);  // 70.861 → 70.9
    // 70.9 has no exact binary form and comes out of a rounding step, so the comparison allows a
    // few last-place units; 186.0 above is exact.
    EXPECT_DOUBLE_EQ(presenter.Result().totalPileLength, 70.9);
    EXPECT_EQ(host.texts[VolumeDataPresenter::kIdTotalPileLength], "70.9");
    // The count and the length of one pile are not the dialog's to change.
    EXPECT_EQ(presenter.Result().pileCount, 12);
    EXPECT_EQ(presenter.Result().pileLength, 15.5);
    // A computed total is a change: Cancel asks.
    messages.Script(platform::MessageAnswer::No);
    // Answering No to the question keeps the dialog open, which OnCancel reports as false.
    EXPECT_FALSE(presenter.Fields().OnCancel());
    EXPECT_EQ(LastText(), "変更を無効にしてよろしいですか");
}

TEST_F(VolumeDialog, TheReinforcementIsInTonnesPerCubicMetreInEitherUnitSystem) {
    // The loop writes a global shared by the whole test program, so the scope must stand before
    // the first write.
    test_support::GlobalsScope globals;
    for (const int unitSystem : {0, 1}) {
        g_UnitSystem = unitSystem;
        EXPECT_EQ(VolumeDataPresenter::RebarUnitMarkup(), "tf/@RU[m][3]");
    }
}

class TotalPileLengthDialog : public QuantityMessages {};

TEST_F(TotalPileLengthDialog, TakesTenMetresAndUpAndWholePiles) {
    TotalPileLengthPresenter total;
    total.CopyIn(7, 10.123);
    FakeFieldHost host(total.Fields());
    total.Fields().Open();
    EXPECT_EQ(host.texts[TotalPileLengthPresenter::kIdLength], "10.123");
    EXPECT_EQ(host.texts[TotalPileLengthPresenter::kIdCount], "7");
    // An ordinary control, not the Cancel place, so leaving a field for it runs the range check.
    const FocusPlace ok{FocusPlace::Control, 1};
    host.Type(TotalPileLengthPresenter::kIdLength, "9.999");
    EXPECT_FALSE(host.Leave(TotalPileLengthPresenter::kIdLength, ok));
    EXPECT_EQ(LastText(), "10.000以上100000.000以下の範囲で入力してください");
    EXPECT_EQ(host.texts[TotalPileLengthPresenter::kIdLength], "10.123");
    // The count is one past its upper limit. Its range starts at 0, while the length needs at
    // least ten metres.
    host.Type(TotalPileLengthPresenter::kIdCount, "100001");
    EXPECT_FALSE(host.Leave(TotalPileLengthPresenter::kIdCount, ok));
    EXPECT_EQ(LastText(), "0以上100000以下の範囲で入力してください");
    EXPECT_TRUE(total.Fields().OnOk());
    // The refused 100001 was replaced by the stored 7, which is what OK takes.
    EXPECT_EQ(total.Count(), 7);
    host.Type(TotalPileLengthPresenter::kIdCount, "12");
    EXPECT_TRUE(host.Leave(TotalPileLengthPresenter::kIdCount, ok));
    host.Type(TotalPileLengthPresenter::kIdLength, "15.5");
    EXPECT_TRUE(total.Fields().OnOk());  // OK checks the field typed in last
    EXPECT_EQ(total.Count(), 12);
    EXPECT_EQ(total.Length(), 15.5);
    // New values alone do not mark this dialog as modified, unlike the quantity data dialog, where
    // taking the total does.
    EXPECT_FALSE(total.Fields().IsModified());  // "ｷｬﾝｾﾙ" closes at once
}

// ---- the quantity forms' buttons, with a stand-in opener ----

class QuantityOpeners : public QuantityMessages {
protected:
    // Only the footing's concrete, item 2, has a quantity, so a single price decides the total: at
    // 20000 yen it is 55 × 20000 × 0.001 = 1100.
    QuantityOpeners() {
        CTarvoVolume& volume = Model().GetVolume();
        volume.m_dQuantity[CTarvoVolume::kConcrete][2] = 55.0;
        volume.m_bPile = 1;
        volume.m_nPileCount = 12;
        volume.m_dPileLength = 15.5;
        volume.m_dPileTotalLength = 186.0;
        volume.CalcCost();
    }
    // A reference into the document, so what a test sets here is what the openers work on.
    pier::CTarvoPCalc& Model() { return context.doc.GetModel(); }

    // Declared before the context because building the pier model sets a global, the code edition.
    test_support::GlobalsScope globals;
    pier_test::StandInFormContext context;
};

TEST_F(QuantityOpeners, TheCostDialogWaitsForTheQuantities) {
    // Bit 0x2000 marks the quantities as calculated and 0x4000 the cost. With the first one clear
    // the opener is not even asked for the dialog.
    Model().ClearCalcDone(0x2000);
    EXPECT_FALSE(pier::ui::CalculateCost(context));
    EXPECT_EQ(LastText(), "先に数量計算を行ってください");
    EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(context.opener.AskedFor().empty());
}

TEST_F(QuantityOpeners, AfterOkTheCostIsDoneAndTheDocumentModified) {
    Model().SetCalcDone(0x2000, 1);
    pier::CTarvoBodyOption body;
    Model().GetBodyOption(body);
    body.m_nColumnShape = 1;
    body.m_bHollow = 1;
    Model().SetBodyOption(body);
    bool rectangular = true, hollow = false;
    context.opener.Answer<pier::ui::CostCalcBlock>("CCostCalcDlg", [&](pier::ui::CostCalcBlock& block) {
        rectangular = block.rectangularColumn;
        hollow = block.hollowColumn;
        // Edits the block the way the grid would; the price reaches the model only because OK is
        // returned.
        pier::ui::TarvoVolumeCostData(block.volume).PriceItem(2, 20000.0);  // 55 × 20000 × 0.001 = 1100
        return forms::kIdOk;
    });
    EXPECT_TRUE(pier::ui::CalculateCost(context));
    EXPECT_EQ(context.opener.AskedFor().at(0).id, 435);
    EXPECT_FALSE(rectangular);
    EXPECT_TRUE(hollow);
    EXPECT_EQ(Model().GetVolume().m_dUnitPrice[2], 20000.0);
    EXPECT_EQ(Model().GetVolume().m_dTotalCost, 1100.0);
    EXPECT_NE(Model().IsCalcDone(0x4000, 0), 0);
    EXPECT_TRUE(context.doc.IsModified());
}

// A stored unit price no grid accepts (a damaged file) does not keep the grid shut, which is where
// prices are mended: left as it stands, OK keeps the prices as they are, prices nothing (the cost not
// calculated, no amount) and names the price; mended, OK prices the cost. A dimension no dialog
// accepts keeps the grid shut.
TEST_F(QuantityOpeners, TheCostGridOpensOnAPriceBeyondItsRangeAndPricesNothingUntilItIsMended) {
    Model().SetCalcDone(0x2000, 1);
    Model().GetVolume().m_dUnitPrice[2] = 1.7976931348623157e308;  // the largest double
    context.opener.AnswerOk<pier::ui::CostCalcBlock>("CCostCalcDlg");
    // True means the dialog was closed with OK, not that a cost exists: the checks below find the
    // cost still not calculated.
    EXPECT_TRUE(pier::ui::CalculateCost(context));
    EXPECT_EQ(context.opener.AskedFor().size(), 1u) << "the grid did not open on the price to be mended";
    EXPECT_EQ(Model().GetVolume().m_dUnitPrice[2], 1.7976931348623157e308) << "the price was changed without being edited";
    EXPECT_EQ(Model().IsCalcDone(0x4000, 0), 0) << "a cost was calculated on a price of 1.8e308 yen";
    EXPECT_EQ(Model().GetVolume().m_dAmount[2], 0.0);
    EXPECT_EQ(Model().GetVolume().m_dTotalCost, 0.0);
    EXPECT_NE(LastText().find("単価 ｺﾝｸﾘｰﾄ 底版部 = 1.798e+308 円 (0 以上 10000000 以下)"), std::string::npos)
        << LastText();

    context.opener.Answer<pier::ui::CostCalcBlock>("CCostCalcDlg", [](pier::ui::CostCalcBlock& block) {
        pier::ui::TarvoVolumeCostData(block.volume).PriceItem(2, 20000.0);  // 55 × 20000 × 0.001 = 1100
        return forms::kIdOk;
    });
    EXPECT_TRUE(pier::ui::CalculateCost(context));
    EXPECT_NE(Model().IsCalcDone(0x4000, 0), 0);
    EXPECT_EQ(Model().GetVolume().m_dTotalCost, 1100.0);

    // The shape is copied out, changed and set back; changing the copy alone would leave the model
    // as it was.
    CTarvoFootingShape shape;
    Model().GetFootingShape(shape);
    shape.m_dWidth = 1e300;
    Model().SetFootingShape(shape);
    // The opener has already been asked twice in this test, so the count is compared with its
    // value just before the call.
    const std::size_t asked = context.opener.AskedFor().size();
    EXPECT_FALSE(pier::ui::CalculateCost(context));
    EXPECT_EQ(context.opener.AskedFor().size(), asked) << "the grid opened on a footing 1e300 m wide";
    EXPECT_NE(LastText().find("段差直角方向底版幅 LF = 1.000e+300 m"), std::string::npos) << LastText();
}

TEST_F(QuantityOpeners, CancellingTheCostDialogChangesNothing) {
    Model().SetCalcDone(0x2000, 1);
    context.opener.Answer<pier::ui::CostCalcBlock>("CCostCalcDlg", [](pier::ui::CostCalcBlock& block) {
        // Writes straight into the block. The model's price stays 0, so the block's volume is a
        // working copy that Cancel throws away.
        block.volume.m_dUnitPrice[2] = 1.0;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(pier::ui::CalculateCost(context));
    EXPECT_EQ(Model().GetVolume().m_dUnitPrice[2], 0.0);
    EXPECT_EQ(Model().IsCalcDone(0x4000, 0), 0);
    EXPECT_FALSE(context.doc.IsModified());
}

TEST_F(QuantityOpeners, TheQuantityDataGoBackWithoutThePileArrangementsValues) {
    // Marks all fifteen calculations, bits 1 to 0x4000, as done, so that the loop at the end can
    // see which ones the edit takes back.
    Model().SetCalcDone(0x7FFF, 1);
    context.opener.Answer<VolumeDataValues>("CVolumeDataDlg", [](VolumeDataValues& values) {
        EXPECT_EQ(values.pileFoundation, 1);
        EXPECT_EQ(values.pileCount, 12);
        EXPECT_EQ(values.totalPileLength, 186.0);
        values.slopeAngle = 45.0;
        values.excavationSlope = 0.5;
        values.rebarPerConcrete = {0.1, 0.12, 0.08};
        values.totalPileLength = 70.9;
        // The count and the length of one pile are changed only to show that they are not taken
        // over: the model keeps 12 and 15.5, while the total of 70.9 does go back.
        values.pileCount = 99;
        values.pileLength = 1.0;
        return forms::kIdOk;
    });
    EXPECT_TRUE(pier::ui::EditVolumeData(context));
    EXPECT_EQ(context.opener.AskedFor().at(0).id, 432);
    const CTarvoVolume& volume = Model().GetVolume();
    EXPECT_EQ(volume.m_dSlopeAngle, 45.0);
    EXPECT_EQ(volume.m_dExcavationSlope, 0.5);
    EXPECT_EQ(volume.m_dQuantity[CTarvoVolume::kRebarPerConcrete][1], 0.12);
    EXPECT_EQ(volume.m_dPileTotalLength, 70.9);
    EXPECT_EQ(volume.m_nPileCount, 12);
    EXPECT_EQ(volume.m_dPileLength, 15.5);
    EXPECT_TRUE(context.doc.IsModified());
    // Walks the bits one by one. Changed quantity data outdate the quantities (0x2000) and the
    // cost built on them (0x4000), so those two must be cleared and the others checked must stay:
    // 0x800 & 0x6000 is 0, so it is expected done.
    for (std::int32_t bit = 1; bit <= 0x4000; bit <<= 1) {
        // This bit is left out of the check, so the test expects neither state of it.
        if (bit == 0x1000) continue;
        EXPECT_EQ(Model().IsCalcDone(bit, 0) != 0, (bit & 0x6000) == 0) << std::hex << bit;
    }
}

}  // namespace
