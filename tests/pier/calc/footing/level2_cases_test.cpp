// Level-2 footing cases, the stability case table and the pile-reaction counting.

#include "pier/calc/footing/level2_cases.h"

#include "footing_fixture.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/loads/calc_case_info.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace pier::calc {
namespace {

using pier_footing_test::PlacePiles;
using pier_footing_test::ShapeSteppedFooting;

// The tests here build the level-2 case lists from water, soil and option settings, then read back
// which variants exist, which inertia sides a section takes, and how pile reactions are counted
// and indexed. Every test starts from a fresh model with the stepped footing and no piles. The
// lists reflect the settings at the moment of building, so a test changes its settings first and
// then calls the build again. The stability table follows the same pattern: results are prepared,
// then the table is rebuilt from them.
class Level2Cases : public ::testing::Test {
protected:
    void SetUp() override { ShapeSteppedFooting(model); }
    void SetWater(int buoyancy, int alsoWithout) {
        CWaterLevelInfo water;
        water.m_nBuoyancy = buoyancy;
        water.m_nCalcWithoutBuoyancy = alsoWithout;
        model.SetWaterLevel(water, 1);
    }
    void SetOption(FootingOptionId id, int value) { pier_footing_test::SetFootingOptionValue(model, id, value); }
    // (inertia, soil, buoyancy) of every case of the direction.
    std::vector<std::array<int, 3>> Variants(int direction) const {
        std::vector<std::array<int, 3>> out;
        const CEqCaseRoot& cases = model.GetEqCaseRoot();
        for (int i = 0; i < cases.GetCaseCount(direction); ++i) {
            const CTarvoSafetyLV2Base* c = cases.GetCase(direction, i);
            out.push_back({c->GetInertiaDirection(), c->GetSoilConstantCase(), c->GetBuoyancy()});
            // EXPECT, because a fatal ASSERT can return only from a void function. It also holds
            // for each listed variant, so no caller has to check the motion type.
            EXPECT_EQ(c->GetGroundMotionType(), 0);
        }
        return out;
    }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
};

TEST_F(Level2Cases, EightCasesInInertiaSoilBuoyancyOrder) {
    SetWater(1, 1);
    SetOption(kFootMemberBuoyancy, 1);
    model.GetEqCaseRoot().m_nSoilRule = 0;
    EXPECT_EQ(BuildLevel2Cases(model), 1);
    // Buoyancy changes fastest and inertia slowest, so the index is 4·inertia + 2·soil + buoyancy:
    // {1, 0, 1} sits at 5.
    const std::vector<std::array<int, 3>> expected = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1},
                                                      {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
    EXPECT_EQ(Variants(0), expected);
    EXPECT_EQ(Variants(1), expected);
    EXPECT_EQ(model.GetEqCaseRoot().m_nBuoyancyRule, 0);
    // With buoyancy only.
    SetWater(1, 0);
    BuildLevel2Cases(model);
    // The build derives this rule from the water settings: 0 keeps both variants, 1 the dry one, 2
    // the buoyant one.
    EXPECT_EQ(model.GetEqCaseRoot().m_nBuoyancyRule, 2);
    EXPECT_EQ(Variants(0), (std::vector<std::array<int, 3>>{{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}));
}

TEST_F(Level2Cases, NoWaterNoBuoyancyVariant) {
    // Without buoyancy the request for an additional dry run has no effect, and neither does the
    // member option set next.
    SetWater(0, 1);
    SetOption(kFootMemberBuoyancy, 1);
    model.GetEqCaseRoot().m_nSoilRule = 2;
    BuildLevel2Cases(model);
    EXPECT_EQ(model.GetEqCaseRoot().m_nBuoyancyRule, 1);
    // Soil rule 2 leaves soil case 1 alone, so 2 inertia sides × 1 soil × 1 buoyancy give two
    // cases.
    EXPECT_EQ(Variants(0), (std::vector<std::array<int, 3>>{{0, 1, 0}, {1, 1, 0}}));
}

TEST_F(Level2Cases, SoilRuleOutsideItsValuesIsReset) {
    model.GetEqCaseRoot().m_nSoilRule = 7;
    BuildLevel2Cases(model);
    EXPECT_EQ(model.GetEqCaseRoot().m_nSoilRule, 0);
    // 2 inertia sides × 2 soil cases × 1 buoyancy variant, as rule 0 gives.
    EXPECT_EQ(model.GetEqCaseRoot().GetCaseCount(0), 4);
}

TEST_F(Level2Cases, FewerCasesKeepTheFirstObjects) {
    model.GetEqCaseRoot().m_nSoilRule = 0;
    BuildLevel2Cases(model);
    const CTarvoSafetyLV2Base* first = model.GetEqCaseRoot().GetCase(0, 0);
    const CTarvoSafetyLV2Base* second = model.GetEqCaseRoot().GetCase(0, 1);
    model.GetEqCaseRoot().m_nSoilRule = 1;
    BuildLevel2Cases(model);
    ASSERT_EQ(model.GetEqCaseRoot().GetCaseCount(0), 2);
    EXPECT_EQ(model.GetEqCaseRoot().GetCase(0, 0), first);
    // Objects are kept by position, not by variant: the second one held soil case 1 of inertia
    // side 0 and now describes inertia side 1. A pointer kept across a rebuild may therefore stand
    // for another case.
    EXPECT_EQ(model.GetEqCaseRoot().GetCase(0, 1), second);
    EXPECT_EQ(Variants(0), (std::vector<std::array<int, 3>>{{0, 0, 0}, {1, 0, 0}}));
}

TEST_F(Level2Cases, InertiaDirectionsByTheOption) {
    int first = -1, last = -1;
    SetOption(kFootLevel2InertiaDirection, 1);
    // The range is inclusive. With option 1 a section takes its own side, the far one (1) for
    // section 3 and the near one (0) for section 0.
    GetEqInertiaDirectionRange(model, 3, first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    GetEqInertiaDirectionRange(model, 0, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    // As the level-1 cases: none with an inertia force gives the own side; a case to the right
    // allows 1 only.
    SetOption(kFootLevel2InertiaDirection, 2);
    GetEqInertiaDirectionRange(model, 0, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    auto right = std::make_unique<CTarvoCalcCaseInfo>();
    right->m_inertiaDirection = CaseInertiaDirection::Right;
    model.AddCalcCase(0, std::move(right));
    GetEqInertiaDirectionRange(model, 0, first, last);
    // The case list now overrides the section's own side, which would be 0.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    GetEqInertiaDirectionRange(model, 2, first, last);
    EXPECT_EQ(first, 0) << "direction 1 has no such case: its own side";
    auto both = std::make_unique<CTarvoCalcCaseInfo>();
    both->m_inertiaDirection = CaseInertiaDirection::Both;
    model.AddCalcCase(0, std::move(both));
    // The range covers the sides of all cases in the direction: Right gives 1, Both adds 0.
    GetEqInertiaDirectionRange(model, 1, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 1);
}

TEST_F(Level2Cases, PileFoundationCasesComeFromTheirRules) {
    // Piles go in before the build, since the foundation decides which result class is created.
    PlacePiles(model);
    model.GetEqCaseRoot().m_nSoilRule = 0;
    BuildLevel2Cases(model);
    ASSERT_GT(model.GetEqCaseRoot().GetCaseCount(0), 0);
    EXPECT_NE(dynamic_cast<CTarvoSafetyLV2PileResult*>(model.GetEqCaseRoot().GetCase(0, 0)), nullptr);
}

TEST_F(Level2Cases, StabilityCaseTable) {
    CTarvoSafetyBase* seismicWithWater = model.GetSafetyResult(1, 0);
    seismicWithWater->SetInertiaDirection(2);
    seismicWithWater->SetBuoyancy(1);
    // The returned pointer is not needed; asking for the result is enough to have it counted in
    // the table.
    model.GetSafetyResult(0, 0);  // ordinary, dry
    RebuildStabilityCaseTable(model);
    // Inertia direction 2 stands for both sides, so the query for side 1 finds it.
    EXPECT_EQ(AnyFlagInTable(model, 1, 1, 1), 1);
    EXPECT_EQ(AnyFlagInTable(model, 1, 0, -1), 0);
    EXPECT_EQ(AnyFlagInTable(model, 0, 0, 0), 1);
    EXPECT_EQ(HasBuoyancyCases(model, 1), 1);
    EXPECT_EQ(HasBuoyancyCases(model, 0), 0);
    ClearStabilityCaseTable(model);
    // -1 leaves a key open, so a 0 here shows that no flag is left at all.
    EXPECT_EQ(AnyFlagInTable(model, -1, -1, -1), 0);
}

TEST_F(Level2Cases, PileReactionEntriesByRowOrByPile) {
    PlacePiles(model);  // 4 rows along × 3 across, 12 piles
    SetOption(kFootSameRowReaction, 1);
    EXPECT_EQ(GetReactionEntryCount(model, 0, 1), 4);
    // first and last go in as entry numbers and come back as row numbers, so they must be set anew
    // before the next call.
    int first = 2, firstInRow = -1, last = 3, lastInRow = -1;
    MapPileRange(model, 0, first, firstInRow, last, lastInRow, 1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(firstInRow, 0);
    EXPECT_EQ(last, 3);
    SetOption(kFootSameRowReaction, 0);
    EXPECT_EQ(GetReactionEntryCount(model, 0, 1), 12);
    // Rows of 3 piles: pile 4 is the second of row 1, pile 11 the last of row 3.
    first = 4;
    last = 11;
    MapPileRange(model, 0, first, firstInRow, last, lastInRow, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(firstInRow, 1);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(lastInRow, 2);
    // Level 2 reads the case lists' options.
    model.GetEqCaseRoot().m_nRowReaction = 1;
    model.GetEqCaseRoot().m_nPileHeadForces = 0;
    // The footing option is still 0 from above, so the 1 can come only from the case list's own
    // setting.
    EXPECT_EQ(ReactionsByPileRow(model, 0), 1);
    EXPECT_EQ(UsesStabilityPileReactions(model, 0), 0);
}

TEST_F(Level2Cases, FittingPileReactionsNeedsPiles) {
    model.GetSafetyResult(0, 0);
    EXPECT_EQ(FitPileReactions(model, 0), 0);
    model.RemoveSafetyResults();
    PlacePiles(model);
    // Fetched again because the earlier results were removed; the fit then sizes this object's
    // reactions to the 4 pile rows along the axis.
    CTarvoSafetyBase* result = model.GetSafetyResult(0, 0);
    EXPECT_EQ(FitPileReactions(model, 0), 1);
    EXPECT_EQ(result->GetPileReactRoot()->GetRowCount(), 4);
}

TEST_F(Level2Cases, ShearPositionsOnLevelTwoBarsDependOnLevelTwo) {
    CCheckPositionRoot& root = *GetFootingCheckRoot(model, 1, 1, 1, 1);
    auto position = root.CreatePosition();
    position->SetBarPositionSide(1);
    position->SetEnabled(1, 0);
    // The list takes ownership and the local pointer is empty afterwards, so later changes go
    // through GetPosition.
    root.InsertPosition(std::move(position), -1);
    root.UpdateEnabled();
    model.SetCalcDone(CalcBit::FootingShear1, 1);
    EXPECT_EQ(HasDependentShearPosition(model), 0);
    root.GetPosition(0)->SetBarPositionSide(0);
    // Both conditions are needed: the shear calculation marked as done and a position with bar
    // side 0. Clearing the mark below is enough to end the dependence, although the position
    // stays.
    EXPECT_EQ(HasDependentShearPosition(model), 1);
    model.ClearCalcDone(CalcBit::FootingShear1);
    EXPECT_EQ(HasDependentShearPosition(model), 0);
}

}  // namespace
}  // namespace pier::calc
