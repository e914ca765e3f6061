// The abutment's earth pressures whose coefficients are computed are read with the ranges of their
// coefficient sheet's page "一般" (abutment/calc/checks/abutment_earth_input_bounds.h): behind the
// abutment and for the wall the abutment's own page (φ and Ｃ), behind the step the shared step page;
// each value from its record, none while the record's coefficients or forces are entered.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/earth/abut_column_ep_common_presenter.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/ui/sheets/earth/ep_common_page.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abutment_earth_coefficient_bounds_tests {

using input_bounds::BoundedValue;
using bounded_values_test::Find;

TEST(AbutmentInputBounds, ComputedEarthPressuresAreReadWithTheirCoefficientSheetsRanges) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    g_UnitSystem = 1;
    namespace EarthPressMember = abutment::calc::EarthPressMember;
    using abutment::calc::GetEarthPressInfo;
    // Input method 0 is the one in which the coefficients are computed, so the soil values count
    // as inputs. Each member gets its own offset from `base`: with 20.0, φ is 21, Ｃ 22, α 23, the
    // first block's value 24 and Ｈ 25.
    const auto setApart = [](CEarthPressInfo& record, double base) {
        record.m_nInputMethod = 0;
        record.m_dPhi = base + 1.0, record.m_dC = base + 2.0, record.m_dAlpha = base + 3.0;
        record.m_blocks[0].m_dValue2 = base + 4.0;
        record.m_dH = base + 5.0;
    };
    // The tens digit tells the records apart: 10 for behind the abutment, 20 for behind the step,
    // 30 for the wall. A value read from the wrong record or member therefore cannot match by
    // chance.
    setApart(GetEarthPressInfo(model, EarthPressMember::Footing, 1, 1), 10.0);
    setApart(GetEarthPressInfo(model, EarthPressMember::Footing, 0, 1), 20.0);
    setApart(GetEarthPressInfo(model, EarthPressMember::Wall, 1, 1), 30.0);
    using A = abutment::ui::AbutColumnEpCommonPresenter;
    using S = EpCommonPagePresenter;
    // The upper bounds come from the page presenters' own constants, so the test fails if the
    // ranges used for reading drift from those the pages accept. The order of the rows matters, as
    // the last checks pick rows 0 and 4 by index.
    const struct {
        std::string name;
        double value, upper;
    } rows[] = {{"橋台背面土圧 裏込め土のせん断抵抗角 φ", 11.0, A::kMaxAngle},
                {"橋台背面土圧 裏込め土の粘着力 Ｃ", 12.0, A::kMaxCohesion},
                {"竪壁設計用土圧 裏込め土のせん断抵抗角 φ", 31.0, A::kMaxAngle},
                {"竪壁設計用土圧 裏込め土の粘着力 Ｃ", 32.0, A::kMaxCohesion},
                {"段差背面土圧 段差背面土のせん断抵抗角 φ", 21.0, S::kMaxAngle},
                {"段差背面土圧 地表面と水平面のなす角 α", 23.0, S::kMaxAngle},
                {"段差背面土圧 土圧下端高さ Ｈo", 24.0, S::kMaxLength},
                {"段差背面土圧 土圧作用高さ Ｈ", 25.0, S::kMaxLength}};
    std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    for (const auto& row : rows) {
        const BoundedValue* value = Find(all, row.name);
        // Ends the test on a missing name, before the null pointer is dereferenced below.
        ASSERT_NE(value, nullptr) << row.name << " is not read with its range";
        EXPECT_EQ(value->value, row.value) << row.name << " is read from another member or record";
        EXPECT_EQ(value->range.lower, 0.0) << row.name;
        EXPECT_EQ(value->range.upper, row.upper) << row.name;
        // Both ends are closed, so 0 and the upper bound itself count as within the range.
        EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << row.name << ": the page takes both bounds";
    }
    // The record does hold an α, 13.0 from `setApart`, so its absence from the list comes from the
    // selection and not from an empty value.
    EXPECT_EQ(Find(all, "橋台背面土圧 地表面と水平面のなす角 α"), nullptr)
        << "α is read where the abutment's page does not let it be edited";

    // Method 2 stands for entered coefficients and method 1 for entered forces. One record is
    // switched to each, so both ways of leaving the computed mode are covered.
    GetEarthPressInfo(model, EarthPressMember::Footing, 1, 1).m_nInputMethod = 2;
    GetEarthPressInfo(model, EarthPressMember::Footing, 0, 1).m_nInputMethod = 1;
    // The list has to be collected again, since the earlier one was built while both records were
    // still computed.
    all = abutment::calc::AbutmentInputValues(model);
    EXPECT_EQ(Find(all, rows[0].name), nullptr) << "the computed inputs are read while the coefficients are entered";
    EXPECT_EQ(Find(all, rows[4].name), nullptr) << "the computed inputs are read while the forces are entered";
}

}  // namespace abutment_earth_coefficient_bounds_tests
