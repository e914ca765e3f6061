// The lateral-flow forces before an analysis, worked by hand: one force per pile line across the
// bridge axis with the pressure of the lateral-movement study shared by loading widths, equal forces
// linked and grouped by the rows along the bridge axis, one force for all piles, and the pile-head
// results of a case that follow them.

#include "common/pile/analysis/flow/lateral_flow_preparation.h"
#include "common/pile/arrangement/pile_arrangement.h"
#include "common/pile/flow/lateral_flow.h"
#include "common/pile/results/safety_pile_result.h"

#include <gtest/gtest.h>

#include <vector>

namespace lateral_flow_preparation_test {

using namespace pile_analysis;

CPilePosition RowAt(double position, int piles) {
    CPilePosition row;
    row.m_dPosition = position;
    row.m_nPileCount = piles;
    return row;
}

// Rows of axis 0 at x = −1.5 and 1.5; rows of axis 1 at y = −2, 0, 2; every crossing carries a pile
// but (1, 2).
CPileArrangement TwoByThree() {
    CPileArrangement a;
    a.GetRows(0).m_rows = {RowAt(-1.5, 3), RowAt(1.5, 2)};
    a.GetRows(1).m_rows = {RowAt(-2.0, 2), RowAt(0.0, 2), RowAt(2.0, 1)};
    a.ResetBitmap(1);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) a.SetPilePresent(i, j, !(i == 1 && j == 2));
    a.m_nTotalPileCount = 5;
    return a;
}

// A layer of 5 m, intensity 0.8 × 10 × 1.5 = 12, footing width 6.
void StudyData(CAbutLateralFlowInfo& flow) {
    flow.m_dLayerThickness = 5.0;
    flow.m_dValues8[2] = 10.0;
    flow.m_dValue11 = 1.5;
    flow.m_dFootingWidth = 6.0;
}

TEST(LateralFlowPreparation, ForcesPerLineShareThePressureByLoadingWidth) {
    const CPileArrangement arrangement = TwoByThree();
    CAbutLateralFlowInfo flow;
    StudyData(flow);
    SizeLateralFlowForces(flow, arrangement);
    ASSERT_EQ(flow.GetForceCount(), 3u);
    EXPECT_EQ(flow.GetForce(2)->m_nPileCount, 1);
    EXPECT_EQ(flow.GetForce(2)->m_dPosition, 2.0);
    DeriveLateralFlowPressures(flow, arrangement, true);
    EXPECT_EQ(flow.m_dUpperThickness, 2.5);
    EXPECT_EQ(flow.m_dLowerThickness, 2.5);
    EXPECT_DOUBLE_EQ(flow.m_dPressureIntensity, 12.0);
    // Widths −3..−1, −1..1 and 1..3 (the edges at ± half the footing width): 2 m each, so the middle
    // pressures are 2·12/2, 2·12/2 and 2·12/1.
    const double middles[] = {12.0, 12.0, 24.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(flow.GetForce(i)->m_dLoadingWidth, 2.0) << i;
        EXPECT_EQ(flow.GetForce(i)->m_dMiddle, middles[i]) << i;
        EXPECT_EQ(flow.GetForce(i)->m_dTop, 0.0);
        EXPECT_EQ(flow.GetForce(i)->m_dBottom, 0.0);
    }
    ASSERT_EQ(flow.ResetGroups(arrangement.GetRowCount(0)), 1);
    ASSERT_EQ(LinkLateralFlowForces(flow, arrangement), 1);
    // Resultants (0 + 12)·2.5/2 + (12 + 0)·2.5/2 = 30, and 60 for the single pile's line.
    EXPECT_DOUBLE_EQ(flow.GetForce(0)->m_dResultant, 30.0);
    EXPECT_DOUBLE_EQ(flow.GetForce(2)->m_dResultant, 60.0);
    EXPECT_EQ(flow.GetForce(0)->m_nSameAs, -1);
    EXPECT_EQ(flow.GetForce(1)->m_nSameAs, 0);
    EXPECT_EQ(flow.GetForce(2)->m_nSameAs, -1);
    // Row 0 meets the equal forces 0/1 and force 2; row 1 has no pile on line 2.
    EXPECT_EQ(flow.GetGroup(0)->m_entries, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(flow.GetGroup(1)->m_entries, (std::vector<std::int32_t>{0}));

    CSafetyPileResult result;
    ASSERT_EQ(PrepareRowResults(result, arrangement, flow, 0, true, 0, 1), 1);
    ASSERT_EQ(result.GetRowCount(), 2u);
    ASSERT_EQ(result.GetRowResultCount(1, 0), 2u);
    const CPileColumnResult* a = result.GetRowResult(0, 0, 0);
    const CPileColumnResult* b = result.GetRowResult(0, 0, 1);
    EXPECT_EQ(a->m_nForceIndex, 0);
    EXPECT_EQ(a->m_nPileCount, 2);
    EXPECT_EQ(a->m_nFirstForce, 0);
    EXPECT_EQ(b->m_nForceIndex, 2);
    EXPECT_EQ(b->m_nPileCount, 1);
    ASSERT_EQ(result.GetRowResultCount(0, 1), 1u);
    EXPECT_EQ(result.GetRowResult(0, 1, 0)->m_nPileCount, 2);
    EXPECT_EQ(result.GetRowRoot(1, false)->m_dPosition, 1.5);
}

TEST(LateralFlowPreparation, OneForceForAllPilesAndRoundingByUnitSystem) {
    CPileArrangement arrangement = TwoByThree();
    arrangement.m_nTotalPileCount = 7;
    struct Case { bool si; double middle; };
    // 12 × 6 / 7 = 10.2857…: 10.29 in SI units, 10.286 in gravitational units.
    for (const Case c : {Case{true, 10.29}, Case{false, 10.286}}) {
        CAbutLateralFlowInfo flow;
        StudyData(flow);
        flow.m_nSetting26 = 1;
        SizeLateralFlowForces(flow, arrangement);
        ASSERT_EQ(flow.GetForceCount(), 1u);
        EXPECT_EQ(flow.GetForce(0)->m_nPileCount, 7);
        DeriveLateralFlowPressures(flow, arrangement, c.si);
        EXPECT_DOUBLE_EQ(flow.GetForce(0)->m_dMiddle, c.middle);
        EXPECT_EQ(flow.GetForce(0)->m_dLoadingWidth, 6.0);
        ASSERT_EQ(flow.ResetGroups(2), 1);
        ASSERT_EQ(LinkLateralFlowForces(flow, arrangement), 1);
        EXPECT_EQ(flow.GetForce(0)->m_nSameAs, -1);
        // Every row with piles meets the one force, with all its piles.
        EXPECT_EQ(flow.GetGroup(1)->m_entries, (std::vector<std::int32_t>{0}));
        CSafetyPileResult result;
        ASSERT_EQ(PrepareRowResults(result, arrangement, flow, 0, true, 0, 0), 1);
        EXPECT_EQ(result.GetRowResult(0, 0, 0)->m_nPileCount, 3);
        EXPECT_EQ(result.GetRowResult(0, 1, 0)->m_nPileCount, 2);
    }
}

TEST(LateralFlowPreparation, WithoutLateralFlowOneResultPerRow) {
    const CPileArrangement arrangement = TwoByThree();
    CAbutLateralFlowInfo flow;
    CSafetyPileResult result;
    ASSERT_EQ(PrepareRowResults(result, arrangement, flow, 1, false, 1, 1), 1);
    ASSERT_EQ(result.GetRowCount(), 3u);
    EXPECT_EQ(result.GetRowResultCount(0, 2), 0u);
    const CPileColumnResult* r = result.GetRowResult(1, 2, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_nForceIndex, -1);
    EXPECT_EQ(r->m_nFirstForce, -1);
    EXPECT_EQ(r->m_nPileCount, 1);
}

}  // namespace lateral_flow_preparation_test
