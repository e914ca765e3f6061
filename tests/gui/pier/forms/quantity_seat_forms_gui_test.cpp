// The quantity, cost and bridge-seat forms in the main window: the quantity grid after "計算実行",
// the cost with the dialog's unit prices, and the three bridge-seat forms, which only their form ids
// reach.

#include <wx/textctrl.h>

#include "common/model/globals.h"
#include "common/ui/markup_static.h"
#include "form_window.h"
#include "gui/gui_test_support.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/calc_status_bits.h"
#include "pier/ui/dialogs/quantities/quantity_openers.h"
#include "pier/ui/forms/quantities/view/quantity_views.h"
#include "pier/ui/forms/seat/seat_blocks.h"
#include "pier/ui/forms/seat/view/seat_views.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using namespace pier::ui;

class QuantitySeatForms : public FormWindow {
protected:
    // The form of an id that no input item leads to, as the main window's form map makes it.
    FormView& ShowById(int formId) {
        frame_->ShowForm(formId);
        guitest::PumpEvents();
        // The function returns a reference, so gtest's ASSERT_ macros, which need a void function,
        // cannot be used. Throwing ends the test before the wrong form is handed out.
        if (frame_->CurrentFormId() != formId) throw std::runtime_error("the form was not shown");
        return *frame_->CurrentForm();
    }
};

TEST_F(QuantitySeatForms, TheQuantityFormsCalculateAndPrice) {
    g_UnitSystem = 1;
    pier_calc_test::ShapeSmallPier(Model());
    // The depth is set in the model before the form is shown, and the form prints it with three
    // decimals.
    Model().GetVolume().m_dExcavationDepth = 3.0;
    Show(CFDataVolume::kFormId);
    EXPECT_EQ(Text(2042), "3.000");
    EXPECT_FALSE(Control(2049)->IsEnabled());
    auto* unit = dynamic_cast<CMarkupStatic*>(Control(2056));
    ASSERT_NE(unit, nullptr);
    // This compares the markup source the control holds, not the text as it is drawn.
    EXPECT_EQ(unit->GetMarkup(), "tf/@RU[m][3]");
    Picture("431_quantity_data");

    auto& calc = ShowAs<CFDataVolumeCalcView>(CFDataVolumeCalc::kFormId);
    EXPECT_EQ(calc.Grid()->TextMatrix(2, 2), "-");
    Click(CFDataVolumeCalc::kCalculateButton);
    EXPECT_EQ(calc.Grid()->TextMatrix(2, 2), "41.0");
    EXPECT_EQ(calc.Grid()->TextMatrix(12, 2), "138.0");
    EXPECT_EQ(calc.Grid()->TextMatrix(6, 2), "-");
    EXPECT_EQ(calc.Grid()->TextMatrix(8, 3), "tf");
    Picture("433_quantity_calculation");

    auto& cost = ShowAs<CFDataCostCalcView>(CFDataCostCalc::kFormId);
    // This answer plays the dialog, so it must be registered before the click that asks for it. It
    // enters one unit price and runs CalcCost() itself, since no real dialog is there to do so.
    // The price is applied to the quantity calculated above, so the calculation form has to come
    // first.
    opener_.Answer<CostCalcBlock>("CCostCalcDlg", [](CostCalcBlock& b) {
        b.volume.m_dUnitPrice[0] = 25000.0;
        b.volume.CalcCost();
        return forms::kIdOk;
    });
    Click(CFDataCostCalc::kCalculateButton);
    EXPECT_EQ(cost.Grid()->TextMatrix(2, 6), "1025");  // 41.0 m3 × 25,000 円 × 0.001
    EXPECT_EQ(cost.Grid()->TextMatrix(14, 6), "1025");
    EXPECT_EQ(cost.Grid()->TextMatrix(9, 5), "円/tf");
    EXPECT_NE(Model().IsCalcDone(pier::CalcBit::Cost, 0), 0);
    Picture("436_cost");
}

TEST_F(QuantitySeatForms, TheBridgeSeatFormsOpenByTheirIds) {
    g_UnitSystem = 1;
    ShowById(CFDataShoeSeatOption::kFormId);
    EXPECT_EQ(Text(1213), U("上部工反力の支承位置を参照"));
    // Asterisks fill the field while the bearing positions are taken from the superstructure
    // reactions, and control 2149 is disabled. Once the answer below sets both rules to 1, the
    // text becomes "２系統" and the control is enabled.
    EXPECT_EQ(Text(1217), wxString(20, '*'));
    EXPECT_FALSE(Control(2149)->IsEnabled());
    opener_.Answer<ShoeSeatOptionBlock>("CShoeSeatOptionDlg", [](ShoeSeatOptionBlock& b) {
        b.positionRule = 1;
        b.lineRule = 1;
        return forms::kIdOk;
    });
    Click(CFDataShoeSeatOption::kSettingsButton);
    EXPECT_EQ(Text(1217), U("２系統"));
    EXPECT_TRUE(Control(2149)->IsEnabled());
    Picture("563_seat_options");

    // A cast to a reference throws std::bad_cast if the id brings up another view, so the test
    // stops here instead of using a null pointer.
    auto& info = dynamic_cast<CFDataShoeSeatInfoView&>(ShowById(CFDataShoeSeatInfo::kFormId));
    EXPECT_EQ(info.Grid()->TextMatrix(0, 1), "hi(mm)");
    EXPECT_EQ(info.Grid()->TextMatrix(3, 2), "-");
    EXPECT_EQ(Text(1273), "0");
    EXPECT_EQ(Text(2038), wxString(27, '*'));
    Picture("564_seat_initial_values");

    auto& calc = dynamic_cast<CFDataShoeSeatCalcView&>(ShowById(CFDataShoeSeatCalc::kFormId));
    EXPECT_EQ(calc.Grid()->TextMatrix(0, 1), "支承ﾗｲﾝ-1");
    EXPECT_EQ(calc.Grid()->TextMatrix(1, 1), "0");
    // The second column depends on the lineRule = 1 stored through the option form above, so that
    // step must stay before this one.
    EXPECT_EQ(calc.Grid()->TextMatrix(1, 2), "0") << "two lines were chosen";
    Picture("566_seat_calculation");
}

}  // namespace
}  // namespace formtest
