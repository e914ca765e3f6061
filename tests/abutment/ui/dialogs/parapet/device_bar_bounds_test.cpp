// The fall-prevention device's back-face bars, laid in "落橋防止構造による終局曲げﾓｰﾒﾝﾄの照査", are read
// with the main bars' ranges: what the dialog accepts on the widest section a dimension dialog
// allows lies within them, each row comes from the device's own layer, and nothing is read
// without a device.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/parapet/falling_bridge_mu.h"
#include "abutment/ui/forms/calc_forms_fixture.h"
#include "common/model/document/input_bounds.h"
#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/bar_layer_bounds.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace abutment_device_bar_bounds_test {
namespace {

using abutment::ui::FallingBridgeMuPresenter;
using input_bounds::BoundedValue;
using bounded_values_test::Find;

TEST(AbutmentInputBounds, WhatTheDevicesBarDialogAcceptsOnTheWidestSectionIsReadAsWithin) {
    test_support::GlobalsScope globals;
    abutment::ui::calc_forms_test::CalcFormsContext context;  // the steel-bar table loaded, messages recorded
    g_UnitSystem = 1;
    g_CodeEdition = 3;  // the editions that know the device
    // A 1000 m by 1000 m section in mm, the largest any dimension dialog lets the parapet have.
    const double side = input_bounds::kDimension.upper * 1000.0;
    CRcMember member;
    member.m_material.m_strSteelGrade = "SD345";
    CRcBentStArrInfo bars;
    {
        auto section = std::make_unique<CRcRectangleSingle>(side, side, 0.0, 0.0);
        section->SetLayerCount(0, 1);
        CSteelBar bar;
        ASSERT_GE(SteelBarTableFindBarIndex("SD345", "D51", bar), 0);
        CRcSteelBarInfo& layer = *section->GetBarLayer(0, 0);
        layer.SetCover(100.0);
        layer.SetBarName(bar.m_strName);
        layer.SetBarArea(bar.m_dArea);
        layer.SetBarCount(5);
        layer.SetSpacing(200.0);
        bars.SetSection(std::move(section));
    }
    abutment::CFallingBridgeResult result;
    result.m_dSigmaCk = 24.0, result.m_dSigmaSy = 345.0, result.m_dB = side, result.m_dMo = 100.0;
    FallingBridgeMuPresenter dialog(result, member, bars, 1, 3);
    // do below H/2 = 500000 mm; the pitch from 1 mm up to the width.
    EXPECT_FALSE(dialog.EditCell(0, FallingBridgeMuPresenter::kColDo, "500000")) << "the dialog takes do < H/2";
    ASSERT_TRUE(dialog.EditCell(0, FallingBridgeMuPresenter::kColDo, "499999.9"));
    dialog.TogglePitchPriority();
    ASSERT_TRUE(dialog.PitchPriority());
    EXPECT_FALSE(dialog.EditCell(0, FallingBridgeMuPresenter::kColPitch, "1000000.1")) << "the pitch is up to B";
    ASSERT_TRUE(dialog.EditCell(0, FallingBridgeMuPresenter::kColPitch, "1000000"));
    const double widestAs = bars.GetSection()->GetBarLayer(0, 0)->GetLayerArea();

    abutment::CTarvoACalc model;
    abutment::CParapetInfo& parapet = model.GetParapetInfo();
    parapet.m_nDevice = 1;
    parapet.m_deviceBendBars.Copy(&bars);
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    const std::string name = "落橋防止構造 胸壁背面側鉄筋 1段 ";
    const struct {
        const char* value;
        double stored;
        input_bounds::Range range;
    } rows[] = {{"do", 499999.9, bar_layer_bounds::CoverRange(1)},
                {"ﾋﾟｯﾁ", 1000000.0, bar_layer_bounds::kPitch},
                {"As", widestAs, bar_layer_bounds::LayerAreaRange(1)}};
    for (const auto& row : rows) {
        const BoundedValue* v = Find(all, name + row.value);
        ASSERT_NE(v, nullptr) << name + row.value << " is not read where the device is installed";
        EXPECT_EQ(v->value, row.stored) << name + row.value << " is read from another slot than the device's layer";
        EXPECT_EQ(v->range.upper, row.range.upper) << name + row.value << " is not read with the main bars' range";
        EXPECT_TRUE(v->range.Holds(v->value)) << name + row.value << " the dialog accepted is refused on reading";
    }
    // The pitch the dialog takes at its smallest, too.
    ASSERT_TRUE(dialog.EditCell(0, FallingBridgeMuPresenter::kColPitch, "1"));
    parapet.m_deviceBendBars.Copy(&bars);
    EXPECT_TRUE(abutment::calc::AbutmentInputWithinDialogs(model)) << "a 1 mm pitch the dialog accepted is refused";

    parapet.m_nDevice = 0;
    for (const BoundedValue& v : abutment::calc::AbutmentInputValues(model))
        EXPECT_EQ(v.name.rfind("落橋防止構造", 0), std::string::npos) << v.name << " is read without a device";
}

}  // namespace
}  // namespace abutment_device_bar_bounds_test
