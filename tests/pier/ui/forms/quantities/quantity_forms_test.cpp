// The quantity-data, quantity-calculation and cost forms on the small pier of the quantity tests,
// whose quantities the engine's test works by hand: concrete 41.0, 36.0 and 58.5 m3 for beam,
// column and footing, and an excavation of 138.0 m3 at a depth of 3 m.

#include <gtest/gtest.h>

#include "pier/calc/pier_fixture.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/forms/quantities/f_data_cost_calc.h"
#include "pier/ui/forms/quantities/f_data_volume.h"
#include "pier/ui/forms/quantities/f_data_volume_calc.h"
#include "pier/ui/dialogs/quantities/quantity_openers.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

// The test framework builds a new fixture for each test, so the model, the document and the
// recorded messages start fresh. Within a test, all forms share the one context: what one form
// calculates is there for the next.
class QuantityForms : public ::testing::Test {
protected:
    void SetUp() override {
        // The unit system is a global that outlives a test, so it is set each time rather than
        // taken as an earlier test left it.
        g_UnitSystem = 1;
        pier_calc_test::ShapeSmallPier(context.Model());
        context.Model().GetVolume().m_dExcavationDepth = 3.0;
        // Cleared last, after the model has been shaped, so that a later IsModified tells what the
        // form did and not what the setup did.
        context.doc.SetModifiedFlag(false);
    }
    // A circular hollow column (2 m across, a 1 m hollow 4 m high) on piles.
    void MakeCircularHollowOnPiles() {
        // Turns on what the solid rectangular pier lacks: a circular section, a hollow and piles.
        // These are the conditions under which the rows that otherwise show a dash get a value.
        CTarvoBodyOption options;
        context.Model().GetBodyOption(options);
        options.m_nColumnShape = 1;
        options.m_bHollow = 1;
        context.Model().SetBodyOption(options);
        // This is a local copy; the new dimensions reach the model only with CopyFrom below, and
        // the footing's shape is updated after that.
        CTarvoStructPier pier = context.Model().GetStructPier();
        pier.m_dL3 = 2.0;
        pier.m_dBV = 1.0;
        pier.m_dLV = 1.0;
        pier.m_dHV = 4.0;
        context.Model().GetStructPierRecord().CopyFrom(pier);
        context.Model().UpdateFootingShape();
        context.Model().SetFoundationType(1);
        // A reference this time, so the edits go straight into the model. The rows are set before
        // CountPiles, and the whole arrangement before CopyPileDataToVolume, since both work on
        // what is already there.
        CTarvoPileArrangement& piles = context.Model().GetPileArrangement();
        piles.SetRowCount(0, 2);
        piles.SetRowCount(1, 2);
        piles.CountPiles();
        piles.m_dDiameter = 1.0;
        piles.m_dPileLength = 10.0;
        context.Model().CopyPileDataToVolume();
        // Four piles (2 × 2) of 10 m give 40 m. The total is entered by hand, and it is the "40.0"
        // expected in row 13.
        context.Model().GetVolume().m_dPileTotalLength = 40.0;
    }
    // The quantities calculated on their form, the cost not yet, the document unmodified.
    void CalculateQuantities() {
        // The form is local and gone when the function returns; the quantities stay in the model,
        // where the cost form finds them.
        CFDataVolumeCalc quantities(context);
        quantities.OnInitialUpdate();
        quantities.OnCalculate();
        // With the cost bit cleared, a test that finds it set afterwards knows that the cost form
        // set it.
        context.Model().ClearCalcDone(CalcBit::Cost);
        context.doc.SetModifiedFlag(false);
    }

    FakeFormContext context;
};

// The value rows run from 2 to 13 below the two heading rows, which makes the 14 rows of the
// quantity grid. The cost grid adds row 14 for the total and so has 15.
constexpr int kRows = 12;

// Also fixes the order of the two calculations: the cost form warns and opens no dialog until the
// quantities have been calculated.
TEST_F(QuantityForms, BeforeAnyCalculationEveryValueIsADash) {
    CFDataVolumeCalc quantities(context);
    quantities.OnInitialUpdate();
    const GridCells& grid = quantities.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 14);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.Text(1, 0), "項　目");
    EXPECT_EQ(grid.Text(0, 2), "数　量");
    EXPECT_EQ(grid.Text(1, 3), "単位");
    for (int row = 2; row < 2 + kRows; ++row) {
        EXPECT_EQ(grid.Text(row, 2), "-") << row;
        EXPECT_EQ(grid.Cell(row, 2)->alignment, kAlignCentre);
    }

    CFDataCostCalc cost(context);
    cost.OnInitialUpdate();
    // Runs to 14, one row further than the quantity grid, to take in the total.
    for (int row = 2; row <= 14; ++row) EXPECT_EQ(cost.Shown().Grid().Text(row, 6), "-") << row;
    cost.OnCalculate();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "先に数量計算を行ってください");
    EXPECT_EQ(context.recorder.Shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(context.opener.AskedFor().empty());
}

TEST_F(QuantityForms, ASolidRectangularColumnOnADirectFoundationLeavesFourRowsWithoutValues) {
    CFDataVolumeCalc form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
    EXPECT_TRUE(context.recorder.Shown().empty());
    EXPECT_TRUE(context.doc.IsModified());
    const GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Text(2, 2), "41.0");
    EXPECT_EQ(grid.Text(3, 2), "36.0");
    EXPECT_EQ(grid.Text(4, 2), "58.5");
    EXPECT_EQ(grid.Text(12, 2), "138.0");
    EXPECT_EQ(grid.Cell(12, 2)->alignment, kAlignRight);
    for (int row = 2; row < 2 + kRows; ++row) {
        // The comparison works both ways: a value in one of these four rows fails, and so does a
        // dash in any other. Row 6 is the circular formwork, row 11 the shoring of the hollow and
        // row 13 the pile length, none of which this pier has.
        const bool dash = row == 6 || row == 7 || row == 11 || row == 13;
        EXPECT_EQ(grid.Text(row, 2) == "-", dash) << row << ": " << grid.Text(row, 2);
    }
    // The words and units: gravitational units in SI too, "中空部" for the shoring.
    EXPECT_EQ(grid.Text(8, 0), "鉄筋");
    EXPECT_EQ(grid.Text(8, 1), "梁部");
    EXPECT_EQ(grid.Text(8, 3), "tf");
    EXPECT_EQ(grid.Text(11, 0), "支保工");
    EXPECT_EQ(grid.Text(11, 1), "中空部");
    EXPECT_EQ(grid.Text(11, 3), "空m3");
    EXPECT_EQ(grid.Text(13, 3), "m");
    EXPECT_EQ(grid.Text(5, 1), "普通型枠");
    EXPECT_EQ(grid.Text(5, 3), "m2");
}

// The counterpart of the solid rectangular column: with the circular hollow column on piles no row
// may be left without a value.
TEST_F(QuantityForms, ACircularHollowColumnOnPilesShowsAllTwelve) {
    MakeCircularHollowOnPiles();
    CFDataVolumeCalc form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
    // The streamed text is evaluated only if the assertion fails, that is when a message exists,
    // so index 0 is not read from an empty list.
    ASSERT_TRUE(context.recorder.Shown().empty()) << context.recorder.Shown()[0].text;
    for (int row = 2; row < 2 + kRows; ++row) EXPECT_NE(form.Shown().Grid().Text(row, 2), "-") << row;
    EXPECT_EQ(form.Shown().Grid().Text(13, 2), "40.0");
}

// A first, valid calculation fills the grid with 138.0, so there is something to keep. The flag is
// then reset, and the second run at a depth of -0.1 must give one message, leave the document
// unmodified and leave the old value standing.
TEST_F(QuantityForms, AnExcavationLineThroughTheFootingLeavesTheGridAsItWas) {
    CFDataVolumeCalc form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
    context.doc.SetModifiedFlag(false);
    context.Model().GetVolume().m_dExcavationDepth = -0.1;
    form.OnCalculate();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "掘削ﾗｲﾝがﾌｰﾁﾝｸﾞ下面と交差します\n掘削数量は計算できません");
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_EQ(form.Shown().Grid().Text(12, 2), "138.0");
}

// The numbers keep the leading blanks of their fixed width, 10 characters for "     15.00" and 20
// for "               3.000", while the pile length comes without any. Trimming the texts in the
// form would break these comparisons.
TEST_F(QuantityForms, TheQuantityDataKeepTheirBlanksAndThePileLengthOnlyOnPiles) {
    CTarvoVolume& v = context.Model().GetVolume();
    v.m_dSlopeAngle = 15.0;
    v.m_dExcavationMargin = 0.5;
    v.m_dExcavationSlope = 0.3;
    v.m_dQuantity[CTarvoVolume::kRebarPerConcrete] = {0.12, 0.1, 0.08};
    v.m_dPileTotalLength = 120.0;
    CFDataVolume form(context);
    form.OnInitialUpdate();
    const FormDisplay& s = form.Shown();
    EXPECT_EQ(s.Text(2038), "     15.00");
    EXPECT_EQ(s.Text(2042), "               3.000");
    EXPECT_EQ(s.Text(2043), "               0.500");
    EXPECT_EQ(s.Text(2044), "      0.30");
    EXPECT_EQ(s.Text(2054), "               0.120");
    EXPECT_EQ(s.Text(2046), "               0.100");
    EXPECT_EQ(s.Text(2048), "               0.080");
    for (int id : {2056, 2052, 2050}) EXPECT_EQ(s.Text(id), "tf/@RU[m][3]") << id;
    // The model holds 120.0 at this point; the field is empty because m_bPile is still 0.
    EXPECT_EQ(s.Text(2049), "");
    for (int id : {2241, 2049, 2242}) EXPECT_FALSE(s.IsEnabled(id)) << id;

    // The edit goes to the model behind the form's back, so the form shows it only after OnUpdate.
    v.m_bPile = 1;
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(2049), "120.0");
    EXPECT_TRUE(form.Shown().IsEnabled(2049));
}

// The pile count and the foundation flag go into the dialog for its own use and must not come
// back. The script therefore changes both, and the model has to keep 8 piles and the flag 1.
TEST_F(QuantityForms, TheQuantityDialogReturnsItsValuesButNotThePileArrangement) {
    context.Model().GetVolume().m_bPile = 1;
    context.Model().GetVolume().m_nPileCount = 8;
    context.Model().GetVolume().m_dPileLength = 12.0;
    CFDataVolume form(context);
    form.OnInitialUpdate();
    // The script runs inside OnSettings, in place of the dialog. Its first checks look at the
    // block as the form filled it; the assignments after them play the user's input.
    context.opener.Answer<VolumeDataValues>("CVolumeDataDlg", [](VolumeDataValues& b) {
        EXPECT_DOUBLE_EQ(b.excavationDepth, 3.0);
        EXPECT_EQ(b.pileFoundation, 1);
        EXPECT_EQ(b.pileCount, 8);
        EXPECT_DOUBLE_EQ(b.pileLength, 12.0);
        b.excavationMargin = 1.0;
        b.rebarPerConcrete[2] = 0.09;
        // Has to come before pileCount is overwritten: 8 × 12.0 gives the 96.0 expected below,
        // whereas 3 piles would give 36.0.
        b.totalPileLength = b.pileCount * b.pileLength;  // "杭長計算"
        b.pileCount = 3;
        b.pileFoundation = 0;
        return forms::kIdOk;
    });
    // Marks the results as done just before the press, so that ClearedBits shows what OnSettings
    // cleared. The 0x6000 expected is two bits, 0x4000 + 0x2000.
    context.AllDone();
    form.OnSettings();
    EXPECT_EQ(context.opener.AskedFor()[0].id, 432);
    EXPECT_EQ(context.ClearedBits(), 0x6000);
    const CTarvoVolume& v = context.Model().GetVolume();
    EXPECT_DOUBLE_EQ(v.m_dExcavationMargin, 1.0);
    EXPECT_DOUBLE_EQ(v.m_dQuantity[CTarvoVolume::kRebarPerConcrete][2], 0.09);
    EXPECT_DOUBLE_EQ(v.m_dPileTotalLength, 96.0);
    EXPECT_EQ(v.m_nPileCount, 8);
    EXPECT_EQ(v.m_bPile, 1);
    EXPECT_EQ(form.Shown().Text(2049), "96.0");
}

// The cost of the small pier with two unit prices, worked by hand in thousand yen (quantity × unit
// price × 0.001): concrete of the beam 41.0 m3 × 25,000 円/m3 = 1,025; excavation 138.0 m3 ×
// 1,500 円/m3 = 207; total 1,232.
TEST_F(QuantityForms, TheCostOfTheDialogsUnitPricesCheckedByHand) {
    // Without this the cost form would stop at its warning and never ask for the dialog.
    CalculateQuantities();
    CFDataCostCalc form(context);
    form.OnInitialUpdate();
    // The reference is taken before OnCalculate and read again after it, so the test relies on the
    // form updating its grid in place. If the form came to replace its display object, the grid
    // would have to be fetched anew.
    const GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 15);
    EXPECT_EQ(grid.Cols(), 7);
    EXPECT_EQ(grid.Text(0, 4), "単　価");
    EXPECT_EQ(grid.Text(1, 6), "工費(千円)");
    EXPECT_EQ(grid.Text(14, 0), "合　計");
    EXPECT_EQ(grid.Text(14, 3), "-");
    EXPECT_EQ(grid.Text(8, 5), "円/tf") << "the rebar's price unit in SI too";
    EXPECT_EQ(grid.Text(2, 5), "円/m3");
    EXPECT_EQ(grid.Text(2, 2), "41.0");
    EXPECT_EQ(grid.Text(6, 4), "-") << "no circular formwork";

    // The block carries its own copy of the volume data. The dialog works out the cost, so the
    // script must call CalcCost after setting the prices; the form then takes the volume over and
    // sets the cost bit. Item 0 appears in grid row 2 and the excavation item in row 12.
    context.opener.Answer<CostCalcBlock>("CCostCalcDlg", [](CostCalcBlock& b) {
        EXPECT_TRUE(b.rectangularColumn);
        EXPECT_FALSE(b.hollowColumn);
        b.volume.m_dUnitPrice[0] = 25000.0;
        b.volume.m_dUnitPrice[CTarvoVolume::kExcavationItem] = 1500.0;
        b.volume.CalcCost();
        return forms::kIdOk;
    });
    form.OnCalculate();
    EXPECT_EQ(context.opener.AskedFor()[0].id, 435);
    EXPECT_NE(context.Model().IsCalcDone(CalcBit::Cost, 0), 0);
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_EQ(grid.Text(2, 4), "25000");
    EXPECT_EQ(grid.Text(2, 6), "1025");
    EXPECT_EQ(grid.Text(12, 4), "1500");
    EXPECT_EQ(grid.Text(12, 6), "207");
    EXPECT_EQ(grid.Text(14, 6), "1232");
    EXPECT_EQ(grid.Cell(14, 6)->alignment, kAlignRight);
    EXPECT_EQ(grid.Text(13, 6), "-") << "no piles";
}

// Makes the same kind of edit as the OK case, including CalcCost, so that the values would show if
// the form took the block over regardless of the dialog's result. The price must still be 0.0 in
// the model and the cost bit still unset.
TEST_F(QuantityForms, CancelInTheCostDialogChangesNothing) {
    CalculateQuantities();
    CFDataCostCalc form(context);
    form.OnInitialUpdate();
    context.opener.Answer<CostCalcBlock>("CCostCalcDlg", [](CostCalcBlock& b) {
        b.volume.m_dUnitPrice[0] = 25000.0;
        b.volume.CalcCost();
        return forms::kIdCancel;
    });
    form.OnCalculate();
    EXPECT_EQ(context.Model().IsCalcDone(CalcBit::Cost, 0), 0);
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_DOUBLE_EQ(context.Model().GetVolume().m_dUnitPrice[0], 0.0);
}

}  // namespace
}  // namespace pier::ui::test
