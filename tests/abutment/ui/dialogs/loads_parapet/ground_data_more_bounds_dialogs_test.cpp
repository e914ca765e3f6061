// The abutment reads the rest of its direct foundation's ground data with the ranges of the dialog
// its input tree opens (common/model/stability/ground_data_more_bounds.h), each value from the member
// its dialog edits; the form choice itself is pinned with the pier's (pier_dialog_tests).

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/ui/dialogs/ground/ground_data_presenter.h"
#include "common/ui/frame/form_choice.h"
#include "common/ui/option_sheets/stability/safe_ground_presenter.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abutment_ground_extra_tests {

using ground_dialogs::GroundDataPresenter;
using input_bounds::BoundedValue;
using bounded_values_test::Find;

TEST(AbutmentInputBounds, TheGroundDatasExtraValuesAreReadWithTheirDialogsRanges) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    g_UnitSystem = 0;  // gravitational units (a new model takes the program's default)
    model.SetFoundationType(0);
    CTarvoSafetyDirectInfo d;  // handed in whole, as the ground-data forms take back their dialog's values
    d.m_dLambda = -0.31, d.m_dNu = -0.32, d.m_dMu = -0.33, d.m_dCo = 1.1, d.m_dQo = 1.2, d.m_dBo = 1.5;
    d.m_slopes[0].m_dH1 = 0.5, d.m_slopes[0].m_dH2 = 1.5, d.m_slopes[0].m_dBeta = 20.0, d.m_slopes[0].m_dB = 2.5;
    d.m_slopes[1].m_dH1 = 0.6, d.m_slopes[1].m_dH2 = 1.6, d.m_slopes[1].m_dBeta = 21.0, d.m_slopes[1].m_dB = 2.6;
    const struct Row {
        const char* name;
        double value, lower, upper;
        const char* unit;
    } sizeEffectRows[] = {
        {"寸法効果の係数 λ", -0.31, GroundDataPresenter::kMinExponent, GroundDataPresenter::kMaxExponent, ""},
        {"寸法効果の係数 υ", -0.32, GroundDataPresenter::kMinExponent, GroundDataPresenter::kMaxExponent, ""},
        {"寸法効果の係数 μ", -0.33, GroundDataPresenter::kMinExponent, GroundDataPresenter::kMaxExponent, ""},
        {"基礎の粘着力の基準値 Ｃo", 1.1, 0.0, GroundDataPresenter::kMaxReference638, "tf/m2"},
        {"上載荷重の補正の基準値 ｑo", 1.2, 0.0, GroundDataPresenter::kMaxReference638, "tf/m2"},
        {"基礎幅の補正の基準値 Ｂo", 1.5, 0.0, GroundDataPresenter::kMaxBo, "m"},
        {"橋軸方向 上載土への根入れ深さ ｈ1", 0.5, 0.0, SafeGroundPagePresenter::kMaxLength, "m"},
        {"橋軸直角方向 支持地盤への根入れ深さ ｈ2", 1.6, 0.0, SafeGroundPagePresenter::kMaxLength, "m"}};
    // The newest edition with no method chosen: the size-effect dialog (638), exponents entered.
    g_CodeEdition = 4;
    d.m_nLevelCapacityMethod = d.m_nSlopeCapacityMethod = 0;
    d.SetSizeExponentsEntered(1);
    model.SetSafetyDirectInfo(d);
    std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    for (const Row& row : sizeEffectRows) {
        const BoundedValue* value = Find(all, row.name);
        ASSERT_NE(value, nullptr) << row.name << " is not read with its range";
        EXPECT_EQ(value->value, row.value) << row.name << " is read from another member";
        EXPECT_EQ(value->range.lower, row.lower) << row.name;
        EXPECT_EQ(value->range.upper, row.upper) << row.name;
        EXPECT_EQ(value->unit, row.unit) << row.name;
    }
    EXPECT_EQ(Find(all, "橋軸方向 斜面の傾斜角 β"), nullptr) << "the size-effect dialog's sheet has no slope";

    // A later method (the 344 dialog) with a slope position: β and b on both pages.
    d.m_nSlopeCapacityMethod = 2;
    d.m_nSlopePosition = 1;
    model.SetSafetyDirectInfo(d);
    all = abutment::calc::AbutmentInputValues(model);
    const BoundedValue* beta = Find(all, "橋軸直角方向 斜面の傾斜角 β");
    ASSERT_NE(beta, nullptr) << "β is not read on a slope";
    EXPECT_EQ(beta->value, 21.0) << "β is read from another direction's page";
    EXPECT_EQ(beta->range.upper, SafeGroundPagePresenter::kMaxBeta);
    const BoundedValue* b = Find(all, "橋軸方向 斜面上の前面余裕幅 ｂ");
    ASSERT_NE(b, nullptr) << "b is not read on a slope";
    EXPECT_EQ(b->value, 2.5) << "b is read from another direction's page";
    EXPECT_EQ(Find(all, "寸法効果の係数 υ"), nullptr) << "the 344 dialog has no υ";
    EXPECT_EQ(Find(all, "上載荷重の補正の基準値 ｑo"), nullptr) << "the 344 dialog has no ｑo";
    ASSERT_NE(Find(all, "基礎の粘着力の基準値 Ｃo"), nullptr);
    EXPECT_EQ(Find(all, "基礎の粘着力の基準値 Ｃo")->range.upper, GroundDataPresenter::kMaxStress)
        << "Ｃo of the 344 dialog is read with the size-effect dialog's range";
}

}  // namespace abutment_ground_extra_tests
