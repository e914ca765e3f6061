// The cap beam's bearings are read with the ranges their sheets take: "支承位置の設定" (Ｘ, and ｄ from
// the second bearing on) and "支承反力の設定" (the dead and live loads of the vertical cases, the
// horizontal reaction of the horizontal ones), on the second bearing line only where the beam
// carries two.

#include "pier/calc/checks/pier_bearing_bounds.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_info.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/beam/shoe_position_page.h"
#include "pier/ui/sheets/beam/shoe_superload_page.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pier_bearing_bounds_test {
namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;

// Two bearings a line: Ｘ = −2, 3 (line 1) and −4, 5 (line 2), ｄ = 5 and 9.
void SetBearings(pier::CTarvoPCalc& model) {
    for (int line = 0; line < 2; ++line) {
        pier::CPierShoeLoadPositionArr positions;
        positions.SetCount(2);
        pier::CShoeLoadPosition first, second;
        first.m_dX = -2.0 - 2.0 * line;
        second.m_dX = 3.0 + 2.0 * line;
        second.m_dSpacing = second.m_dX - first.m_dX;
        positions.SetPosition(0, first);
        positions.SetPosition(1, second);
        model.SetShoeLoadPositions(positions, line);
    }
    // A vertical and a horizontal case, every load set apart: 100·kind + 10·line + bearing + component/10.
    for (int kind = 0; kind < 2; ++kind) {
        auto beamCase = std::make_unique<pier::CBeamCalcCaseInfo>();
        for (int line = 0; line < 2; ++line) {
            beamCase->SetShoeLoadCount(line, 2);
            for (int i = 0; i < 2; ++i)
                for (int component = 0; component < 3; ++component)
                    beamCase->SetShoeLoadValue(line, i, component, 100.0 * kind + 10.0 * line + i + component / 10.0);
        }
        model.GetBeamInfo().AddCalcCase(std::move(beamCase), kind);
    }
}

TEST(PierInputBounds, TheBearingsPositionsAndLoadsAreReadWithTheirSheetsRanges) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    pier::CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nTopShape = 1;
    model.SetBodyOption(body);
    SetBearings(model);
    std::vector<BoundedValue> all = pier::calc::PierInputValues(model);

    const struct {
        const char* name;
        double value;
        double lower, upper;
        const char* unit;
    } read[] = {
        {"支承位置 支承１ No.1 Ｘ", -2.0, -pier::ShoePositionPagePresenter::kLimit, pier::ShoePositionPagePresenter::kLimit, "m"},
        {"支承位置 支承２ No.2 Ｘ", 5.0, -pier::ShoePositionPagePresenter::kLimit, pier::ShoePositionPagePresenter::kLimit, "m"},
        {"支承位置 支承２ No.2 ｄ", 9.0, 0.0, 2.0 * pier::ShoePositionPagePresenter::kLimit, "m"},
        {"支承反力 鉛直方向 ケース1 支承１ No.2 死荷重", 1.0, -pier::ShoeSuperloadPagePresenter::kLimit,
         pier::ShoeSuperloadPagePresenter::kLimit, "kN"},
        {"支承反力 鉛直方向 ケース1 支承２ No.1 活荷重", 10.1, -pier::ShoeSuperloadPagePresenter::kLimit,
         pier::ShoeSuperloadPagePresenter::kLimit, "kN"},
        {"支承反力 水平方向 ケース1 支承２ No.2 水平反力", 111.2, -pier::ShoeSuperloadPagePresenter::kLimit,
         pier::ShoeSuperloadPagePresenter::kLimit, "kN"},
    };
    for (const auto& r : read) {
        const BoundedValue* value = Find(all, r.name);
        ASSERT_NE(value, nullptr) << r.name << " is not read with its range";
        EXPECT_DOUBLE_EQ(value->value, r.value) << r.name << " is read from another bearing, line or load";
        EXPECT_EQ(value->unit, r.unit) << r.name;
        EXPECT_EQ(value->range.lower, r.lower) << r.name;
        EXPECT_EQ(value->range.upper, r.upper) << r.name;
        EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << r.name << ": the sheet takes both bounds";
        EXPECT_TRUE(value->range.namesBelow) << r.name << ": no calculation names it itself";
    }
    for (const char* hidden : {"支承位置 支承１ No.1 ｄ", "支承反力 鉛直方向 ケース1 支承１ No.1 水平反力",
                               "支承反力 水平方向 ケース1 支承１ No.1 死荷重"})
        EXPECT_EQ(Find(all, hidden), nullptr) << hidden << " is read though its sheet does not show it";

    // One bearing line: nothing of the second is read.
    body.m_nTopShape = 0;
    model.SetBodyOption(body);
    all = pier::calc::PierInputValues(model);
    for (const BoundedValue& v : all) EXPECT_EQ(v.name.find("支承２"), std::string::npos) << v.name;

    // A load outside is named; one at the bound is not.
    auto* beamCase = dynamic_cast<pier::CBeamCalcCaseInfo*>(model.GetBeamInfo().GetCalcCase(0, 0));
    ASSERT_NE(beamCase, nullptr);
    beamCase->SetShoeLoadValue(0, 0, pier::CShoeLoadInfo::kDeadLoad, -pier::ShoeSuperloadPagePresenter::kLimit);
    beamCase->SetShoeLoadValue(0, 1, pier::CShoeLoadInfo::kLiveLoad, 1e300);
    const std::vector<BoundedValue> outside = input_bounds::Outside(pier::calc::PierInputValues(model));
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].name, "支承反力 鉛直方向 ケース1 支承１ No.2 活荷重");
}

}  // namespace
}  // namespace pier_bearing_bounds_test
