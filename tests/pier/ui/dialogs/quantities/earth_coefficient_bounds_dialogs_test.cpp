// The pier's earth pressures behind the step whose coefficients are computed are read with the ranges
// of the coefficient sheet's page "一般" (pier/calc/checks/pier_earth_input_bounds.h): each value from
// the member the page edits, the column's records on the column's page (the width only when entered),
// the footing's on the step's page (with Ｈo), and none of it while the forces are entered.

#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/ui/sheets/earth/ep_common_page.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pier_earth_coefficient_bounds_tests {

using input_bounds::BoundedValue;
using bounded_values_test::Find;

// Each member gets the base plus its own offset, so base 10 gives the column φ 11, Ｃ 12 and W 16,
// while base 20 gives the footing 21, 22 and 26; a value taken from the wrong member or record
// cannot match its row. Input method 0 marks the coefficients as computed; method 1, set later in
// the test, takes φ out of the list.
void SetApart(CEarthPressInfo& record, double base) {
    record.m_nInputMethod = 0;
    record.m_dPhi = base + 1.0, record.m_dC = base + 2.0, record.m_dAlpha = base + 3.0;
    record.m_blocks[0].m_dValue2 = base + 4.0;  // Ｈo
    record.m_dH = base + 5.0;
    record.m_blocks[0].m_dValue1 = base + 6.0;  // W
}

TEST(PierInputBounds, ComputedStepEarthPressuresAreReadWithTheirCoefficientSheetsRanges) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    g_UnitSystem = 1;
    namespace member = pier::calc::StepPressureMember;
    // Both are references into the model, so the writes made through them further down are what
    // the next PierInputValues call sees.
    CEarthPressInfo& column1 = *pier::calc::GetStepEarthPressInfo(model, member::Column, 1);
    CEarthPressInfo& footing1 = *pier::calc::GetStepEarthPressInfo(model, member::Footing, 1);
    SetApart(column1, 10.0);
    // Rule 2 means the width is entered, hence the 作用幅 row of 16 below; rule 0 later removes it.
    column1.m_nLoadWidthRule = 2;
    SetApart(footing1, 20.0);
    using P = EpCommonPagePresenter;
    // Lower bounds have no column because 0 is expected in every row. SetApart also fills the
    // column's Ｈo (14) and the footing's width (26), which have no row: the two null checks after
    // the loop expect them to be left out.
    const struct {
        std::string name;
        double value, upper;
        const char* unit;
    } rows[] = {
        {"柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 段差背面土のせん断抵抗角 φ", 11.0, P::kMaxAngle, "度"},
        {"柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 段差背面土の粘着力 Ｃ", 12.0, P::kMaxCohesion, "kN/m2"},
        {"柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 地表面と水平面のなす角 α", 13.0, P::kMaxAngle, "度"},
        {"柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 土圧作用高さ Ｈ", 15.0, P::kMaxLength, "m"},
        {"柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 作用幅", 16.0, P::kMaxLength, "m"},
        {"段差背面土圧 段差背面土のせん断抵抗角 φ", 21.0, P::kMaxAngle, "度"},
        {"段差背面土圧 段差背面土の粘着力 Ｃ", 22.0, P::kMaxCohesion, "kN/m2"},
        {"段差背面土圧 地表面と水平面のなす角 α", 23.0, P::kMaxAngle, "度"},
        {"段差背面土圧 土圧下端高さ Ｈo", 24.0, P::kMaxLength, "m"},
        {"段差背面土圧 土圧作用高さ Ｈ", 25.0, P::kMaxLength, "m"},
    };
    std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    for (const auto& row : rows) {
        const BoundedValue* value = Find(all, row.name);
        ASSERT_NE(value, nullptr) << row.name << " is not read with its range";
        // Exact comparison works because a whole base plus a small whole offset is not rounded in
        // a double.
        EXPECT_EQ(value->value, row.value) << row.name << " is read from another member or record";
        EXPECT_EQ(value->range.lower, 0.0) << row.name;
        EXPECT_EQ(value->range.upper, row.upper) << row.name;
        EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << row.name << ": the page takes both bounds";
        EXPECT_EQ(value->unit, row.unit) << row.name;
    }
    EXPECT_EQ(Find(all, "段差背面土圧 作用幅"), nullptr) << "the step's page has no width";
    EXPECT_EQ(Find(all, "柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 土圧下端高さ Ｈo"), nullptr) << "the column's page has no Ｈo";

    // Each record gets one change, so each absence below has a single cause: column1 stays
    // computed, which leaves the rule to explain its missing width, and footing1 loses φ through
    // its input method.
    column1.m_nLoadWidthRule = 0;
    footing1.m_nInputMethod = 1;
    all = pier::calc::PierInputValues(model);
    EXPECT_EQ(Find(all, "柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) 作用幅"), nullptr)
        << "the width is read while the column's width applies";
    EXPECT_EQ(Find(all, "段差背面土圧 段差背面土のせん断抵抗角 φ"), nullptr)
        << "the computed inputs are read while the forces are entered";
}

}  // namespace pier_earth_coefficient_bounds_tests
