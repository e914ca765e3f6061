// The abutment's approximate cost on the shared cost grid: its items, the costs against hand-worked
// values, the price range, and the opener's order (quantities first).

#include "abutment/ui/dialogs/loads_parapet/abutment_cost_grid.h"
#include "platform/core/message_service.h"

#include "loads_parapet_fixture.h"

#include <gtest/gtest.h>

namespace {

using abutment::CTarvoVolume;
using loads_parapet_test::AllDoneDocument;
using loads_parapet_test::DoneBits;
using loads_parapet_test::kToOk;

// Only concrete, formwork and excavation quantities are filled in. Unit prices are left for each
// test to set, and the reinforcement quantities keep their constructed value, which the grid test
// expects to read as 0.0.
CTarvoVolume PricedVolume() {
    CTarvoVolume volume;
    volume.m_dQuantity[CTarvoVolume::kConcreteRow][CTarvoVolume::kWallPart] = 123.4;
    volume.m_dQuantity[CTarvoVolume::kConcreteRow][CTarvoVolume::kFootingPart] = 50.3;
    volume.m_dQuantity[CTarvoVolume::kFormworkRow][CTarvoVolume::kWallPart] = 80.0;
    volume.m_dQuantity[CTarvoVolume::kFormworkRow][CTarvoVolume::kFootingPart] = 20.0;
    // Excavation is one figure without wall and footing parts, so it sits among the single values
    // and not in the quantity table.
    volume.m_dValues[CTarvoVolume::kExcavationValue] = 300.0;
    return volume;
}

TEST(AbutmentCostCalc, TheGridHoldsTheAbutmentsItemsAndOnlyTheirPricesEdit) {
    CTarvoVolume volume = PricedVolume();
    // The cost data works on this very volume: the tests edit through the grid and then read the
    // results from `volume`, so it has to outlive both `data` and `grid`.
    abutment::ui::AbutmentVolumeCostData data(volume);
    CostCalcPresenter grid(data, abutment::ui::AbutmentCostGrid());
    const editgrid::StyledLayout layout = grid.Grid();
    EXPECT_EQ(layout.rows, 9);
    EXPECT_EQ(layout.cols, 7);
    // Items fill rows 2 to 7, and row 8 holds the total. Concrete and reinforcement have a row for
    // each part, while formwork has a single row that adds its parts: 80.0 + 20.0 shows as 100.0.
    const struct {
        int row;
        const char* group;
        const char* part;
        const char* unit;
        const char* quantity;
    } rows[] = {{2, "ｺﾝｸﾘｰﾄ", "竪壁部", "m3", "123.4"}, {3, "ｺﾝｸﾘｰﾄ", "底版部", "m3", "50.3"},
                {4, "型枠", "普通型枠", "m2", "100.0"}, {5, "鉄筋", "竪壁部", "tf", "0.0"},
                {6, "鉄筋", "底版部", "tf", "0.0"},     {7, "掘削", "掘削", "m3", "300.0"}};
    for (const auto& r : rows) {
        EXPECT_EQ(layout.Text(r.row, 0), r.group) << r.row;
        EXPECT_EQ(layout.Text(r.row, 1), r.part) << r.row;
        EXPECT_EQ(layout.Text(r.row, 3), r.unit) << r.row;
        EXPECT_EQ(layout.Text(r.row, 5), std::string("円/") + r.unit) << r.row;
        EXPECT_EQ(layout.Text(r.row, 2), r.quantity) << r.row;
    }
    EXPECT_EQ(layout.Text(8, 0), "合　計");
    // All 63 cells are tried, so a heading, quantity, cost or total cell that became editable
    // fails here. Just the six price cells, column 4 of rows 2 to 7, may answer true.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(grid.CanEdit(row, col), col == 4 && row >= 2 && row <= 7) << row << " " << col;
}

// By hand: 123.4 m³ × 18000 円/m³ = 2221.2 千円 → 2221; 50.3 × 18000 = 905.4 → 905; formwork
// (80 + 20) m² at 4500 円/m² priced part by part: 360 + 90 = 450. The total is the sum of the
// rounded rows, 2221 + 905 + 450 = 3576 (the unrounded sum 3576.6 would round to 3577).
TEST(AbutmentCostCalc, PricesGiveTheHandWorkedCostsAndTheRangeKeepsTheOldPrice) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    CTarvoVolume volume = PricedVolume();
    abutment::ui::AbutmentVolumeCostData data(volume);
    CostCalcPresenter grid(data, abutment::ui::AbutmentCostGrid());
    // Each price goes in as typed text, the way the grid hands it over, and a valid one must leave
    // `cancel` false. The costs are brought up to date by these edits alone; the test makes no
    // separate call to calculate.
    for (auto [row, price] : {std::pair{2, "18000"}, std::pair{3, "18000"}, std::pair{4, "4500"}}) {
        editgrid::Edit edit{row, 4, price};
        grid.ValidateEdit(edit, kToOk);
        EXPECT_FALSE(edit.cancel) << row;
    }
    EXPECT_DOUBLE_EQ(volume.m_dCost[CTarvoVolume::kConcreteWallItem], 2221.0);
    EXPECT_DOUBLE_EQ(volume.m_dCost[CTarvoVolume::kConcreteFootingItem], 905.0);
    EXPECT_DOUBLE_EQ(volume.m_dCost[CTarvoVolume::kFormworkItem], 450.0);
    // Excavation has a quantity of 300 but no price yet, so it adds nothing to this total. The
    // check has to come before row 7 is priced below.
    EXPECT_DOUBLE_EQ(volume.m_dValues[CTarvoVolume::kTotalCostValue], 3576.0);
    // The layout is fetched again after the edits so that it shows the new total.
    EXPECT_EQ(grid.Grid().Text(8, 6), "3576");

    // The upper bound itself is still a valid price; the next edit, one yen more, is the first to
    // be refused.
    editgrid::Edit top{7, 4, "10000000"};
    grid.ValidateEdit(top, kToOk);
    EXPECT_FALSE(top.cancel);
    EXPECT_DOUBLE_EQ(volume.m_dUnitPrice[CTarvoVolume::kExcavationItem], 10000000.0);
    editgrid::Edit over{2, 4, "10000001"};
    grid.ValidateEdit(over, kToOk);
    EXPECT_TRUE(over.cancel);
    // Stops the test here if no message came, since `back()` on an empty list is undefined.
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, "0 から 10000000 の範囲で入力してください");
    // The refused edit must not reach the volume: row 2 still has the 18000 entered in the loop
    // above.
    EXPECT_DOUBLE_EQ(volume.m_dUnitPrice[CTarvoVolume::kConcreteWallItem], 18000.0);
}

// A unit price entered with a decimal shows it: the engineer sees the price the cost was worked out
// with (15000.4 yen, not the "15000" of the yen format), also when an unchecked edit puts it back.
TEST(AbutmentCostCalc, AStoredPriceShowsItsDecimals) {
    CTarvoVolume volume = PricedVolume();
    volume.m_dUnitPrice[CTarvoVolume::kConcreteWallItem] = 15000.4;
    abutment::ui::AbutmentVolumeCostData data(volume);
    CostCalcPresenter grid(data, abutment::ui::AbutmentCostGrid());
    EXPECT_EQ(grid.Grid().Text(2, 4), "15000.4");
    editgrid::Edit away{2, 4, "16000"};
    // With the focus going to the Cancel button the typed 16000 is neither checked nor stored. The
    // edit's text is set back from the stored price, so a format without decimals would show up
    // here as 15000.
    grid.ValidateEdit(away, fields::FocusPlace{fields::FocusPlace::CancelButton, 2});
    EXPECT_EQ(away.text, "15000.4");
    EXPECT_EQ(volume.m_dUnitPrice[CTarvoVolume::kConcreteWallItem], 15000.4);
}

TEST(AbutmentCostCalc, TheOpenerWaitsForTheQuantitiesAndOkMarksTheCostDone) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    AllDoneDocument fixture;
    // The mask 0x1800 covers two steps: 0x800 for the quantities and 0x1000 for the cost. Both are
    // cleared before `before` is taken, so the last check can tell exactly which bits were added.
    fixture.Model().ClearCalcDone(0x1800);
    const std::int32_t before = DoneBits(fixture.Model());
    forms::ScriptedOpener opener;
    // An OK answer is prepared although no dialog may open, so an opener that skipped the quantity
    // check would be caught by the return value and by the list of dialogs asked for.
    opener.AnswerOk<CTarvoVolume>("CCostCalcDlg");
    EXPECT_FALSE(abutment::ui::CalculateCost(opener, fixture.document));
    EXPECT_TRUE(opener.AskedFor().empty()) << "no dialog before the quantities";
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "先に数量計算を行ってください");
    EXPECT_EQ(DoneBits(fixture.Model()), before);

    // Marking the quantities done is all the opener was waiting for; the cost bit stays clear.
    fixture.Model().SetCalcDone(0x800, 1);
    forms::ScriptedOpener cancel;
    // The script changes the price and then cancels. The model must still read 0.0 afterwards, so
    // what the dialog edits may not reach the document without OK.
    cancel.Answer<CTarvoVolume>("CCostCalcDlg", [](CTarvoVolume& v) {
        v.m_dUnitPrice[1] = 5.0;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::CalculateCost(cancel, fixture.document));
    EXPECT_DOUBLE_EQ(fixture.Model().GetVolume().m_dUnitPrice[1], 0.0);
    EXPECT_EQ(DoneBits(fixture.Model()) & 0x1000, 0);

    forms::ScriptedOpener ok;
    ok.Answer<CTarvoVolume>("CCostCalcDlg", [](CTarvoVolume& v) {
        v.m_dUnitPrice[1] = 18000.0;
        return forms::kIdOk;
    });
    EXPECT_TRUE(abutment::ui::CalculateCost(ok, fixture.document));
    EXPECT_EQ(ok.AskedFor().at(0).id, 417);
    EXPECT_DOUBLE_EQ(fixture.Model().GetVolume().m_dUnitPrice[1], 18000.0);
    // Comparing the whole mask also proves that no other step's bit changed: 0x800 was set by the
    // test above, 0x1000 by the accepted dialog.
    EXPECT_EQ(DoneBits(fixture.Model()), before | 0x1800);
    EXPECT_TRUE(fixture.document.IsModified());
}

// A stored unit price no grid accepts (a damaged file) does not keep the grid shut, which is where
// prices are mended: left as it stands, OK keeps the prices as they are, prices nothing (the cost not
// calculated, no cost) and names the price; mended, OK prices the cost.
TEST(AbutmentCostCalc, TheGridOpensOnAPriceBeyondItsRangeAndPricesNothingUntilItIsMended) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    AllDoneDocument fixture;
    // Written straight into the model, past the grid's range check, as a loaded file could do. The
    // quantities are already done in this fixture, so the opener gets as far as the dialog.
    fixture.Model().GetVolume().m_dUnitPrice[CTarvoVolume::kConcreteWallItem] = 1.7976931348623157e308;  // the largest double
    forms::ScriptedOpener asIs;
    asIs.AnswerOk<CTarvoVolume>("CCostCalcDlg");
    EXPECT_TRUE(abutment::ui::CalculateCost(asIs, fixture.document));
    EXPECT_EQ(asIs.AskedFor().size(), 1u) << "the grid did not open on the price to be mended";
    // Compared exactly, because the price must come back untouched and not be clamped to 10000000
    // or reset to zero.
    EXPECT_EQ(fixture.Model().GetVolume().m_dUnitPrice[CTarvoVolume::kConcreteWallItem], 1.7976931348623157e308);
    EXPECT_EQ(DoneBits(fixture.Model()) & 0x1000, 0) << "a cost was calculated on a price of 1.8e308 yen";
    EXPECT_EQ(fixture.Model().GetVolume().m_dValues[CTarvoVolume::kTotalCostValue], 0.0);
    ASSERT_FALSE(messages.Shown().empty());
    // Searches for the part that names the item, its value and the allowed range, leaving the rest
    // of the message free. The price appears with four significant digits, 1.798e+308.
    EXPECT_NE(messages.Shown().back().text.find("単価 ｺﾝｸﾘｰﾄ 竪壁部 = 1.798e+308 円 (0 以上 10000000 以下)"),
              std::string::npos)
        << messages.Shown().back().text;

    forms::ScriptedOpener mended;
    // The scripted answer takes the place of the grid, so no edit recalculates anything and the
    // script has to call `CalcCost` itself after mending the price.
    mended.Answer<CTarvoVolume>("CCostCalcDlg", [](CTarvoVolume& v) {
        v.m_dUnitPrice[CTarvoVolume::kConcreteWallItem] = 18000.0;
        v.CalcCost();
        return forms::kIdOk;
    });
    EXPECT_TRUE(abutment::ui::CalculateCost(mended, fixture.document));
    EXPECT_NE(DoneBits(fixture.Model()) & 0x1000, 0);
}

}  // namespace
