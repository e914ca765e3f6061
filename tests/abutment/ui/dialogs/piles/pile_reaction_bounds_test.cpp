// An abutment's pile reactions are read with the range "杭反力の設定" takes, as its sheets show them:
// every pile's R of the level-1 cases of both directions and of the level-2 cases of the bridge axis
// (the level-2 sheet has no other page), H and M only where the pile-head forces are taken, the
// row's first pile alone where the reactions go by pile row; none on a direct foundation.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "common/ui/dialogs/piles/pile_react_row_presenter.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace abutment_pile_reaction_bounds_test {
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

TEST(AbutmentInputBounds, PileReactionsAreReadWithTheirGridsRangeAsTheSheetsShowThem) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    model.SetFoundationType(1);
    for (int direction = 0; direction < 2; ++direction) {
        auto result = std::make_unique<CTarvoSafetyPileResult>();
        result->m_pileReacts = Reactions(1000.0 * direction);
        ASSERT_EQ(model.AddSafetyResult(std::move(result), direction), 1);
        auto eqCase = std::make_unique<CTarvoSafetyLV2PileResult>();
        *eqCase->GetPileReactRoot() = Reactions(5000.0 + 1000.0 * direction);
        model.GetEqCaseRoot().AddTail(direction, std::move(eqCase));
    }
    // Level 1 by pile row with the pile-head forces; level 2 every pile, vertical reactions only.
    model.GetFootingOptionRecord().Set(abutment::kFootPileHeadForces, 1);
    model.GetFootingOptionRecord().Set(abutment::kFootSameRowReaction, 1);
    model.GetEqCaseRoot().m_nPileHeadForces = 0;
    model.GetEqCaseRoot().m_nRowReaction = 0;
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);

    const struct {
        const char* name;
        double value;
        const char* unit;
    } read[] = {
        {"杭反力 橋軸方向 ケース1 第2列 1本目 Ｒ", 100.0, "kN"},
        {"杭反力 橋軸方向 ケース1 第2列 1本目 Ｈ", 101.0, "kN"},
        {"杭反力 橋軸直角方向 ケース1 第1列 1本目 Ｍ", 1002.0, "kN·m"},
        {"杭反力(ﾚﾍﾞﾙ2) 橋軸方向 ケース1 第1列 2本目 Ｒ", 5010.0, "kN"},
        {"杭反力(ﾚﾍﾞﾙ2) 橋軸方向 ケース1 第2列 2本目 Ｒ", 5110.0, "kN"},
    };
    for (const auto& r : read) {
        const BoundedValue* value = Find(all, r.name);
        ASSERT_NE(value, nullptr) << r.name << " is not read with its range";
        EXPECT_EQ(value->value, r.value) << r.name << " is read from another pile or component";
        EXPECT_EQ(value->unit, r.unit) << r.name;
        EXPECT_EQ(value->range.lower, -piles::PileReactRowPresenter::kLimit) << r.name;
        EXPECT_EQ(value->range.upper, piles::PileReactRowPresenter::kLimit) << r.name;
        EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << r.name << ": the grid takes both bounds";
    }
    for (const char* hidden : {"杭反力 橋軸方向 ケース1 第1列 2本目 Ｒ", "杭反力(ﾚﾍﾞﾙ2) 橋軸方向 ケース1 第1列 1本目 Ｈ",
                               "杭反力(ﾚﾍﾞﾙ2) 橋軸直角方向 ケース1 第1列 1本目 Ｒ"})
        EXPECT_EQ(Find(all, hidden), nullptr) << hidden << " is read though no grid shows it";

    CPileReactInfo beyond;
    beyond.m_dR = -2e7;
    model.GetEqCaseRoot().GetCase(0, 0)->GetPileReactRoot()->SetReact(1, 0, beyond);
    const std::vector<BoundedValue> outside = input_bounds::Outside(abutment::calc::AbutmentInputValues(model));
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].name, "杭反力(ﾚﾍﾞﾙ2) 橋軸方向 ケース1 第2列 1本目 Ｒ");
    EXPECT_FALSE(abutment::calc::AbutmentInputWithinDialogs(model));
}

}  // namespace
}  // namespace abutment_pile_reaction_bounds_test
