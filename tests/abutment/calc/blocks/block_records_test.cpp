// The ten block records of the abutment and their summation, against weights worked by hand.

#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/support/small_abutments.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace abutment::calc {
namespace {

// Three blocks, γ 24.5, kh 0.2 (SI: force digits 1):
//   rectangle 1.0 × 2.0 × 3.0, x 1.5, y 0.5: W = 147.0, Hk = 29.4, Mv = 220.5, Mh = 14.7
//   triangle  2.0 × 1.0 × 3.0, x 0.333, y 0.667: W = 73.5, Hk = 14.7, Mv = 24.5 (24.4755),
//             Mh = 9.8 (9.8049)
//   deducted rectangle 0.5 × 1.0 × 3.0, x 2.0, y 0.25: W = 36.75 -> 36.8, Hk = 7.36 -> 7.4,
//             Mv = 73.6, Mh = 1.85 -> 1.9
// Sum: V = 147.0 + 73.5 − 36.8 = 183.7; H = 29.4 + 14.7 − 7.4 = 36.7;
//      Mv = 220.5 + 24.5 − 73.6 = 171.4; Mh = 14.7 + 9.8 − 1.9 = 22.6.
TEST(AbutmentBlockRecords, TheSumWeighsRectanglesTrianglesAndSubtractsDeductedBlocks) {
    CTarvoACalc model;
    ClearBodyBlocks(model);
    int n = PutBodyBlock(model, 0, MakeBlock(BlockType::Rectangle, 1.0, 2.0, 3.0, 1.5, 0.5));
    n = PutBodyBlock(model, n, MakeBlock(BlockType::Triangle, 2.0, 1.0, 3.0, 0.333, 0.667));
    CForceTotal deducted = MakeBlock(BlockType::Rectangle, 0.5, 1.0, 3.0, 2.0, 0.25);
    deducted.m_bDeducted = 1;
    n = PutBodyBlock(model, n, deducted);
    ASSERT_EQ(n, 3);

    CForceList out;
    out.m_dV = 999.0;
    SumBodyBlocks(model, 24.5, 0.2, out);
    EXPECT_NEAR(out.m_dV, 183.7, 1e-9);
    EXPECT_NEAR(out.m_dH, 36.7, 1e-9);
    EXPECT_NEAR(out.m_dMx, 171.4, 1e-9);
    EXPECT_NEAR(out.m_dMy, 22.6, 1e-9);
    EXPECT_DOUBLE_EQ(out.m_dVs, out.m_dV);
    EXPECT_DOUBLE_EQ(out.m_dMs, out.m_dMx);

    CForceTotal third;
    ASSERT_TRUE(CopyBodyBlock(model, 2, third));
    EXPECT_DOUBLE_EQ(third.m_dV, 36.8);
    EXPECT_DOUBLE_EQ(third.m_dH, 7.4);
    EXPECT_DOUBLE_EQ(third.m_dMx, 73.6);
    EXPECT_DOUBLE_EQ(third.m_dMy, 1.9);
    EXPECT_EQ(CountBodyBlocks(model), 3);
    EXPECT_FALSE(CopyBodyBlock(model, 10, third));
}

TEST(AbutmentBlockRecords, ATriangleOfNoPositiveWidthWeighsNothing) {
    for (double b : {0.0, -1.0}) {
        CTarvoACalc model;
        ClearBodyBlocks(model);
        CForceTotal stale = MakeBlock(BlockType::Triangle, 2.0, b, 3.0, 1.0, 1.0);
        stale.m_dH = stale.m_dMx = stale.m_dMy = 5.0;  // left from an earlier sum
        PutBodyBlock(model, 0, stale);
        CForceList out;
        SumBodyBlocks(model, 24.5, 0.2, out);
        EXPECT_EQ(out.m_dV, 0.0) << b;
        EXPECT_EQ(out.m_dMx, 0.0) << b;
        EXPECT_EQ(CountBodyBlocks(model), 0) << b;
        CForceTotal block;
        CopyBodyBlock(model, 0, block);
        EXPECT_EQ(block.m_dH, 0.0) << b;
        EXPECT_EQ(block.m_dMy, 0.0) << b;
    }
}

// The force digits follow the unit system: 1 decimal in SI units, 2 in gravitational units. A cube of
// 1 m³, γ 2.45, kh 0.2, x 0.333, y 0.5: W 2.45 (SI 2.5), Hk 0.49 (SI 0.5), Mv 0.81585 -> 0.82
// (SI 2.5 × 0.333 = 0.8325 -> 0.8), Mh 0.245 -> 0.25 (SI 0.25 -> 0.3).
TEST(AbutmentBlockRecords, TheWeightsAreRoundedToTheForceDigitsOfTheUnitSystem) {
    const struct {
        std::int32_t unitSystem;
        double W, Hk, Mv, Mh;
    } cases[] = {{1, 2.5, 0.5, 0.8, 0.3}, {0, 2.45, 0.49, 0.82, 0.25}};
    for (const auto& c : cases) {
        test_support::GlobalsScope restore;
        CTarvoACalc model;  // applies its default options to the globals first
        g_UnitSystem = c.unitSystem;
        ClearBodyBlocks(model);
        PutBodyBlock(model, 0, MakeBlock(BlockType::Rectangle, 1.0, 1.0, 1.0, 0.333, 0.5));
        CForceList out;
        SumBodyBlocks(model, 2.45, 0.2, out);
        EXPECT_NEAR(out.m_dV, c.W, 1e-12) << c.unitSystem;
        EXPECT_NEAR(out.m_dH, c.Hk, 1e-12) << c.unitSystem;
        EXPECT_NEAR(out.m_dMx, c.Mv, 1e-12) << c.unitSystem;
        EXPECT_NEAR(out.m_dMy, c.Mh, 1e-12) << c.unitSystem;
    }
}

}  // namespace
}  // namespace abutment::calc
