// A pier's pile reactions are read with the range "杭反力の設定" takes, as its sheets show them: every
// pile's R of the level-1 and the level-2 cases, H and M only where the pile-head forces are taken,
// the row's first pile alone where the reactions go by pile row; none on a direct foundation.

#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "common/ui/dialogs/piles/pile_react_row_presenter.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pier_pile_reaction_bounds_test {
namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;

// Two rows of two piles, each reaction set apart: R = 100·row + 10·pile + base, H = R + 1, M = R + 2.
CPileReactRoot Reactions(double base) {
    CPileReactRoot root;
    for (int row = 0; row < 2; ++row) {
        CPileRowReactInfo piles;
        piles.SetSize(2);
        for (int pile = 0; pile < 2; ++pile) {
            CPileReactInfo react;
            react.m_dR = 100.0 * row + 10.0 * pile + base;
            react.m_dH = react.m_dR + 1.0;
            react.m_dM = react.m_dR + 2.0;
            piles.SetReact(pile, react);
        }
        root.AddRow(piles);
    }
    return root;
}

void AddCases(pier::CTarvoPCalc& model) {
    for (int direction = 0; direction < 2; ++direction) {
        auto result = std::make_unique<CTarvoSafetyPileResult>();
        result->m_pileReacts = Reactions(1000.0 * direction);
        model.AppendSafetyResult(std::move(result), direction);
        auto eqCase = std::make_unique<CTarvoSafetyLV2PileResult>();
        *eqCase->GetPileReactRoot() = Reactions(5000.0 + 1000.0 * direction);
        model.GetEqCaseRoot().AddTail(direction, std::move(eqCase));
    }
}

void SetLevel1Options(pier::CTarvoPCalc& model, int headForces, int perRow) {
    pier::CFootingOption options;
    model.GetFootingOption(options);
    options.Set(pier::kFootPileHeadForces, headForces);
    options.Set(pier::kFootSameRowReaction, perRow);
    model.SetFootingOption(options);
}

TEST(PierInputBounds, PileReactionsAreReadWithTheirGridsRangeAsTheSheetsShowThem) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    model.SetFoundationType(1);
    AddCases(model);
    SetLevel1Options(model, 1, 0);
    model.GetEqCaseRoot().m_nPileHeadForces = 0;
    model.GetEqCaseRoot().m_nRowReaction = 1;
    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);

    // Level 1, every pile with its H and M.
    const struct {
        const char* name;
        double value;
        const char* unit;
    } read[] = {
        {"杭反力 橋軸方向 ケース1 第1列 1本目 Ｒ", 0.0, "kN"},
        {"杭反力 橋軸方向 ケース1 第2列 2本目 Ｒ", 110.0, "kN"},
        {"杭反力 橋軸方向 ケース1 第2列 2本目 Ｈ", 111.0, "kN"},
        {"杭反力 橋軸方向 ケース1 第1列 2本目 Ｍ", 12.0, "kN·m"},
        {"杭反力 橋軸直角方向 ケース1 第2列 1本目 Ｒ", 1100.0, "kN"},
        {"杭反力(ﾚﾍﾞﾙ2) 橋軸方向 ケース1 第2列 1本目 Ｒ", 5100.0, "kN"},
        {"杭反力(ﾚﾍﾞﾙ2) 橋軸直角方向 ケース1 第1列 1本目 Ｒ", 6000.0, "kN"},
    };
    for (const auto& r : read) {
        const BoundedValue* value = Find(all, r.name);
        ASSERT_NE(value, nullptr) << r.name << " is not read with its range";
        EXPECT_EQ(value->value, r.value) << r.name << " is read from another pile or component";
        EXPECT_EQ(value->unit, r.unit) << r.name;
        EXPECT_EQ(value->range.lower, -piles::PileReactRowPresenter::kLimit) << r.name;
        EXPECT_EQ(value->range.upper, piles::PileReactRowPresenter::kLimit) << r.name;
        EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << r.name << ": the grid takes both bounds";
        EXPECT_TRUE(value->range.namesBelow) << r.name << ": no calculation names a reaction itself";
    }
    // Level 2 by pile row without the pile-head forces: the row's first pile's R alone.
    for (const char* hidden : {"杭反力(ﾚﾍﾞﾙ2) 橋軸方向 ケース1 第1列 2本目 Ｒ", "杭反力(ﾚﾍﾞﾙ2) 橋軸方向 ケース1 第1列 1本目 Ｈ",
                               "杭反力(ﾚﾍﾞﾙ2) 橋軸方向 ケース1 第1列 1本目 Ｍ"})
        EXPECT_EQ(Find(all, hidden), nullptr) << hidden << " is read though its grid does not show it";

    // A reaction outside is named; one at the bound is not.
    model.GetSafetyResult(1, 0)->GetPileReactRoot()->SetReact(1, 1, CPileReactInfo{});
    CPileReactInfo bound;
    bound.m_dR = -piles::PileReactRowPresenter::kLimit;
    model.GetSafetyResult(0, 0)->GetPileReactRoot()->SetReact(0, 0, bound);
    CPileReactInfo beyond;
    beyond.m_dM = 1e300;
    model.GetSafetyResult(1, 0)->GetPileReactRoot()->SetReact(0, 1, beyond);
    const std::vector<BoundedValue> outside = input_bounds::Outside(pier::calc::PierInputValues(model));
    ASSERT_EQ(outside.size(), 1u) << "one reaction lies outside";
    EXPECT_EQ(outside[0].name, "杭反力 橋軸直角方向 ケース1 第1列 2本目 Ｍ");
    EXPECT_FALSE(pier::calc::PierInputWithinDialogs(model));

    model.SetFoundationType(0);
    for (const BoundedValue& v : pier::calc::PierInputValues(model))
        EXPECT_NE(v.name.rfind("杭反力", 0), 0u) << v.name << " is read on a direct foundation";
}

}  // namespace
}  // namespace pier_pile_reaction_bounds_test
