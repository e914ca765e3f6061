// The backfill and surcharge soil blocks of the small abutments against the values worked by hand
// in tools/abutment_calc/soil_blocks.py (each case's blocks drawn by hand and checked there against
// the region's polygon).

#include "abutment/calc/blocks/soil_blocks.h"

#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/support/small_abutments.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

namespace abutment::calc::soil_tests {
namespace {

using test::MakeSmallAbutment;
using test::SmallAbutmentOptions;

struct Forces {
    double V, H, Mv, Mh;
};

void ExpectForces(const CForceList& out, const Forces& expected) {
    EXPECT_NEAR(out.m_dV, expected.V, 1e-6);
    EXPECT_NEAR(out.m_dH, expected.H, 1e-6);
    EXPECT_NEAR(out.m_dMx, expected.Mv, 1e-6);
    EXPECT_NEAR(out.m_dMy, expected.Mh, 1e-6);
}

void SetSoil(CTarvoACalc& model, int shape, double hs, double slope, double alpha) {
    SoilOnFootingBlock soil;
    model.GetSoilOnFooting(soil);
    soil.m_nShape = shape;
    soil.m_dHd = hs;
    soil.m_dThetaD = slope;
    soil.m_dAlpha = alpha;
    model.SetSoilOnFooting(soil);
    model.SetSoilOutlineMode(0);
}

void SetSurchargeKh(CTarvoACalc& model, double kh) {
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> coefficients{};
    model.GetSeismicCoefficients(coefficients);
    coefficients[CTarvoACalc::kPairSurchargeSoil * 2] = kh;
    coefficients[CTarvoACalc::kPairSurchargeSoil * 2 + 1] = kh;
    model.SetSeismicCoefficients(coefficients);
}

int CountDeducted(const CTarvoACalc& model) {
    int count = 0;
    for (int i = 0; i < kBodyBlockCount; ++i) {
        CForceTotal block;
        if (CopyBodyBlock(model, i, block) && block.m_nShapeKind != 0 && block.m_bDeducted != 0) ++count;
    }
    return count;
}

// Abutment options in the order of SmallAbutmentOptions: steps, side, varying wall, step option.
SmallAbutmentOptions Options(int steps, int side, bool varying, int stepPosition) {
    SmallAbutmentOptions o;
    o.steps = steps;
    o.side = side;
    o.varyingWall = varying;
    o.stepPosition = stepPosition;
    return o;
}

struct BackfillCase {
    const char* name;
    SmallAbutmentOptions abutment;
    double alpha;
    int direction;
    int sectionMode;
    double position;
    double topLimit;
    Forces expected;
    int deducted;  // deducted blocks among them
};

std::ostream& operator<<(std::ostream& os, const BackfillCase& c) { return os << c.name; }

class BackfillTerm : public ::testing::TestWithParam<BackfillCase> {};

// The backfill weighed with 18.0 and kh 0.2 (the model's defaults).
void WeighBackfill(CTarvoACalc& model, const BackfillCase& c, CForceList& out) {
    if (c.sectionMode == 0 && c.position < 0.0 && c.topLimit < 0.0) {
        CalcBackfillForces(model, c.direction, out);
    } else {
        BuildBackfillBlocks(model, c.sectionMode, c.direction, c.position, c.topLimit);
        SumBodyBlocks(model, 18.0, 0.2, out);
    }
}

TEST_P(BackfillTerm, MatchesTheBlocksWorkedByHand) {
    const BackfillCase& c = GetParam();
    auto model = MakeSmallAbutment(c.abutment);
    SetSoil(*model, 1, 3.5, 45.0, c.alpha);
    CForceList out;
    WeighBackfill(*model, c, out);
    ExpectForces(out, c.expected);
    EXPECT_EQ(CountDeducted(*model), c.deducted);

    // Nothing another builder leaves in the records changes the term.
    CForceList other;
    CalcSurchargeGrossForces(*model, c.direction, 18.0, -1.0, other);
    CForceList again;
    WeighBackfill(*model, c, again);
    ExpectForces(again, c.expected);
}

// Values: tools/abutment_calc/soil_blocks.py.
INSTANTIATE_TEST_SUITE_P(
    SmallAbutments, BackfillTerm,
    ::testing::Values(
        // Heel behind the wall from the first slope (2.6) to the back edge, up to the wall top.
        BackfillCase{"OneStepEndSide", Options(1, 1, false, 0), 0.0, 0, 0, -1.0, -1.0,
                     {1349.3, 269.9, 5797.4, 1145.4}, 0},
        BackfillCase{"OneStepEndSideAcross", Options(1, 1, false, 0), 0.0, 1, 0, -1.0, -1.0,
                     {1349.3, 269.9, -674.7, 1145.4}, 0},
        // The step on the back; the widened top of the varying wall over the heel is deducted.
        BackfillCase{"VaryingWallOverTheHeel", Options(2, 0, true, 0), 0.0, 0, 0, -1.0, -1.0,
                     {597.6, 119.6, 415.2, 466.0}, 2},
        // A rising surface adds the wedge up to the heel edge...
        BackfillCase{"RisingSurfaceAddsTheWedge", Options(2, 0, true, 0), 45.0, 0, 0, -1.0, -1.0,
                     {658.4, 131.8, 441.5, 556.7}, 2},
        // ...unless a level is given, even one above the wall top.
        BackfillCase{"LevelAboveTheWallLeavesOutTheWedge", Options(2, 0, true, 0), 45.0, 0, 0, -1.0, 20.0,
                     {597.6, 119.6, 415.2, 466.0}, 2},
        // A level inside the taper cuts its triangle to BT · (l − Hb) / H2.
        BackfillCase{"LevelInsideTheTaper", Options(2, 0, true, 0), 45.0, 0, 0, -1.0, 3.5,
                     {268.2, 53.6, 199.9, 120.2}, 1},
        // Step across the axis: along the step the wall's width, the depth the heel behind it.
        BackfillCase{"StepAcrossTheAxis", Options(1, 0, false, 3), 0.0, 1, 0, -1.0, -1.0,
                     {769.6, 153.9, 2668.6, 644.0}, 0},
        BackfillCase{"StepAcrossTheAxisAlongIt", Options(1, 0, false, 3), 0.0, 0, 0, -1.0, -1.0,
                     {769.6, 153.9, -1962.4, 644.0}, 0},
        BackfillCase{"StepOnTheBack", Options(1, 1, false, 2), 0.0, 0, 0, -1.0, -1.0,
                     {1436.4, 287.3, 2402.9, 1167.3}, 0},
        // A falling surface deducts the soil above it.
        BackfillCase{"FallingSurface", Options(1, 1, false, 2), -45.0, 0, 0, -1.0, -1.0,
                     {1020.2, 204.1, 1931.3, 679.2}, 1},
        // From a section 1.6 behind the wall centre, the wedge over it and the levers from it.
        BackfillCase{"FromASection", Options(1, 1, false, 0), 45.0, 0, 1, 1.6, -1.0,
                     {1330.6, 266.2, 1679.7, 1432.6}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A section at or beyond the back edge leaves no region: no blocks and a zero term, whatever an
// earlier builder left in the records and whatever the backfill slope.
TEST(BackfillBlocks, SectionBeyondTheBackEdgeGivesNothing) {
    struct Row {
        const char* name;
        SmallAbutmentOptions abutment;
        double alpha;
        int sectionMode;
        double position;
    };
    const Row rows[] = {
        {"heel toward the high end", Options(1, 1, false, 0), 0.0, 1, 4.0},
        {"heel toward the high end, rising surface", Options(1, 1, false, 0), 30.0, 1, 9.0},
        {"step on the back", Options(2, 0, true, 0), 30.0, 1, 2.0},
        {"step across the axis", Options(1, 0, false, 3), 30.0, 1, 2.5},
        {"step across the axis, plain levers", Options(1, 0, false, 1), -30.0, 0, 6.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto model = MakeSmallAbutment(row.abutment);
        SetSoil(*model, 0, 0.0, 0.0, row.alpha);
        CForceList before;
        CalcBackfillForces(*model, 0, before);
        ASSERT_GT(CountBodyBlocks(*model), 0);

        EXPECT_EQ(BuildBackfillBlocks(*model, row.sectionMode, 0, row.position, -1.0), 0);
        CForceList out;
        SumBodyBlocks(*model, 18.0, 0.2, out);
        EXPECT_EQ(CountBodyBlocks(*model), 0);
        ExpectForces(out, {0.0, 0.0, 0.0, 0.0});
    }
}

enum class SurchargeTerm { Gross, FootingPart, OverWall };

struct SurchargeCase {
    const char* name;
    SmallAbutmentOptions abutment;
    int shape;
    double hs;
    double slope;
    SurchargeTerm term;
    int direction;
    double position;  // over the wall: < 0 the whole footprint with its inertia, else from the section
    double level;
    Forces expected;
};

std::ostream& operator<<(std::ostream& os, const SurchargeCase& c) { return os << c.name; }

class SurchargeBlocks : public ::testing::TestWithParam<SurchargeCase> {};

void WeighSurcharge(CTarvoACalc& model, const SurchargeCase& c, CForceList& out) {
    switch (c.term) {
    case SurchargeTerm::Gross: CalcSurchargeGrossForces(model, c.direction, 18.0, c.level, out); break;
    case SurchargeTerm::FootingPart: CalcSurchargeFootingPart(model, c.direction, 18.0, c.level, out); break;
    case SurchargeTerm::OverWall:
        CalcSurchargeSoilForce(model, c.position < 0.0 ? 1 : 0, c.direction, c.position, 18.0, c.level, out);
        break;
    }
}

// The surcharge soil weighed with 18.0 and kh 0.1.
TEST_P(SurchargeBlocks, MatchesTheBlocksWorkedByHand) {
    const SurchargeCase& c = GetParam();
    auto model = MakeSmallAbutment(c.abutment);
    SetSoil(*model, c.shape, c.hs, c.slope, 0.0);
    SetSurchargeKh(*model, 0.1);
    CForceList out;
    WeighSurcharge(*model, c, out);
    ExpectForces(out, c.expected);
}

// The first small abutment: one step, end side, step toward the start; wall centre 2.0 (1.4 .. 2.6).
const SmallAbutmentOptions kEndSide = Options(1, 1, false, 0);
// Two steps, the same otherwise.
const SmallAbutmentOptions kEndSideTwoSteps = Options(2, 1, false, 0);
// Step across the axis toward the right, start side: the wall 1.5 .. 5.5 along the step.
const SmallAbutmentOptions kAcross = Options(1, 0, false, 3);

// Values: tools/abutment_calc/soil_blocks.py.
INSTANTIATE_TEST_SUITE_P(
    SmallAbutments, SurchargeBlocks,
    ::testing::Values(
        // Constant slope: the surface 3.5 at the wall centre rising at 45 degrees.
        SurchargeCase{"SlopeGross", kEndSide, 1, 3.5, 45.0, SurchargeTerm::Gross, 0, -1.0, -1.0,
                      {3402.0, 340.2, 12474.0, 878.9}},
        SurchargeCase{"SlopeGrossCut", kEndSide, 1, 3.5, 45.0, SurchargeTerm::Gross, 0, -1.0, 4.5,
                      {2835.0, 283.5, 9639.0, 567.1}},
        SurchargeCase{"SlopeFootingPart", kEndSide, 1, 3.5, 45.0, SurchargeTerm::FootingPart, 0, -1.0, -1.0,
                      {976.5, 97.7, 3202.5, 65.1}},
        SurchargeCase{"SlopeOverWall", kEndSide, 1, 3.5, 45.0, SurchargeTerm::OverWall, 0, -1.0, -1.0,
                      {1265.0, 126.5, 5196.9, 444.7}},
        SurchargeCase{"SlopeFromASection", kEndSide, 1, 3.5, 45.0, SurchargeTerm::OverWall, 0, 1.6, -1.0,
                      {829.4, 0.0, 1078.3, 0.0}},
        SurchargeCase{"SlopeOverWallAcross", kEndSide, 1, 3.5, 45.0, SurchargeTerm::OverWall, 1, -1.0, -1.0,
                      {1265.0, 126.5, -632.5, 444.7}},
        // Constant height: a layer on the footing top.
        SurchargeCase{"HeightOverWall", kEndSide, 2, 1.0, 0.0, SurchargeTerm::OverWall, 0, -1.0, -1.0,
                      {331.2, 33.1, 1225.4, 62.3}},
        SurchargeCase{"HeightOverWallCut", kEndSide, 2, 1.0, 0.0, SurchargeTerm::OverWall, 0, -1.0, 1.8,
                      {139.0, 14.0, 446.4, 21.6}},
        SurchargeCase{"HeightReachesTheLevelOnASlope", kEndSideTwoSteps, 2, 0.6, 0.0, SurchargeTerm::OverWall, 0,
                      -1.0, 2.3, {175.3, 17.5, 613.9, 30.8}},
        SurchargeCase{"HeightFromASection", kEndSide, 2, 1.0, 0.0, SurchargeTerm::OverWall, 0, 1.6, -1.0,
                      {172.8, 0.0, 207.4, 0.0}},
        // Step across the axis: along the bridge axis every block's lever is the footprint's centre.
        SurchargeCase{"SlopeOverWallStepAcross", kAcross, 1, 3.5, 0.0, SurchargeTerm::OverWall, 0, -1.0, -1.0,
                      {474.4, 47.4, -925.1, 115.2}},
        SurchargeCase{"HeightOverWallStepAcross", kAcross, 2, 1.0, 0.0, SurchargeTerm::OverWall, 0, -1.0, -1.0,
                      {223.2, 22.4, -435.2, 42.0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without surcharge soil (shape 0) none of the three regions has a block, and a constant height of
// 0 or less has none over the wall and backfill; no block an earlier builder left is summed.
TEST(SurchargeBlocks, NoSoilGivesNoBlocks) {
    struct Row {
        const char* name;
        int shape;
        double hs;
        SurchargeTerm term;
    };
    const Row rows[] = {
        {"shape 0 gross", 0, 3.5, SurchargeTerm::Gross},
        {"shape 0 footing part", 0, 3.5, SurchargeTerm::FootingPart},
        {"shape 0 over the wall", 0, 3.5, SurchargeTerm::OverWall},
        {"height 0 over the wall", 2, 0.0, SurchargeTerm::OverWall},
        {"negative height over the wall", 2, -0.5, SurchargeTerm::OverWall},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto model = MakeSmallAbutment(Options(1, 1, false, 0));
        SetSoil(*model, row.shape, row.hs, 0.0, 0.0);
        CForceList before;
        CalcBackfillForces(*model, 0, before);
        ASSERT_GT(CountBodyBlocks(*model), 0);

        CForceList out;
        WeighSurcharge(*model, {row.name, {}, row.shape, row.hs, 0.0, row.term, 0, -1.0, -1.0, {}}, out);
        EXPECT_EQ(CountBodyBlocks(*model), 0);
        ExpectForces(out, {0.0, 0.0, 0.0, 0.0});
    }
}

// A surface below the footing top everywhere builds no outline segment and so no soil.
TEST(SurchargeBlocks, SurfaceBelowTheFootingAddsNothing) {
    auto model = MakeSmallAbutment(Options(1, 1, false, 0));
    SetSoil(*model, 1, 0.5, 0.0, 0.0);
    CForceList out;
    CalcSurchargeGrossForces(*model, 0, 18.0, -1.0, out);
    ExpectForces(out, {0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(BuildSurchargeOverWallBlocks(*model, 1, 0, -1.0, -1.0), 0);
}

// A range of the constant slope's gross region with its levers re-based on a reference position:
// measured on from a reference before the range, back toward one inside it (values:
// tools/abutment_calc/soil_blocks.py).
TEST(SurchargeBlocks, SlopeRangeLeversFromAReference) {
    struct Row {
        double reference;
        Forces expected;
    };
    const Row rows[] = {{1.0, {1890.0, 189.0, 5008.5, 486.7}}, {4.0, {1890.0, 189.0, 661.5, 486.7}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reference);
        auto model = MakeSmallAbutment(kEndSide);
        SetSoil(*model, 1, 3.5, 45.0, 0.0);
        EXPECT_EQ(BuildSurchargeSlopeBlocks(*model, 0, row.reference, -1.0, 2.0, 5.0), 2);
        CForceList out;
        SumBodyBlocks(*model, 18.0, 0.1, out);
        ExpectForces(out, row.expected);
    }
}

// The footing raised by the surcharge height, from a section to a footing end (values:
// tools/abutment_calc/soil_blocks.py).
TEST(SoilBlocks, FootingRaisedByTheSurchargeFromASection) {
    struct Row {
        const char* name;
        int fromPosition;
        int zeroOffset;
        double position;
        Forces expected;
    };
    const Row rows[] = {
        {"from the section to the high end", 1, 0, 4.0, {504.0, 50.4, 504.0, 50.4}},
        {"from the low end to the section", 0, 1, 1.0, {189.0, 18.9, 94.5, 14.2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto model = MakeSmallAbutment(kEndSide);
        SetSoil(*model, 2, 0.5, 0.0, 0.0);
        EXPECT_EQ(BuildFootingBlocksForSoil(*model, 0, row.fromPosition, row.zeroOffset, -1.0, row.position), 1);
        CForceList out;
        SumBodyBlocks(*model, 18.0, 0.1, out);
        ExpectForces(out, row.expected);
    }
}

bool AllFinite(const CTarvoACalc& model, const CForceList& out) {
    bool finite = std::isfinite(out.m_dV) && std::isfinite(out.m_dH) && std::isfinite(out.m_dMx) &&
                  std::isfinite(out.m_dMy);
    for (const CForceTotal& block : model.GetBodyBlocks()) {
        for (double v : block.m_dDimensions) finite = finite && std::isfinite(v);
        finite = finite && std::isfinite(block.m_dV) && std::isfinite(block.m_dH) && std::isfinite(block.m_dX) &&
                 std::isfinite(block.m_dY) && std::isfinite(block.m_dMx) && std::isfinite(block.m_dMy);
    }
    return finite;
}

// Geometry that divides by zero (a vertical or flat rise, a footing or wall of no size, a taper of
// no width but a height, a section inside the wall, vertical slopes) gives finite blocks and terms.
TEST(SoilBlocks, DegenerateGeometryGivesFiniteTerms) {
    namespace P = StepProfile;
    struct Row {
        const char* name;
        void (*change)(CTarvoACalc&);
    };
    const Row rows[] = {
        {"vertical and flat rises",
         [](CTarvoACalc& m) {
             CTarvoFootingShape shape;
             m.GetFootingShape(shape);
             shape.m_dTop[P::S1] = 0.0;
             shape.m_dTop[P::H3] = 0.0;
             m.SetFootingShape(shape);
         }},
        {"footing of no size",
         [](CTarvoACalc& m) {
             CTarvoFootingShape shape;
             m.SetFootingShape(shape);
         }},
        {"taper of no width",
         [](CTarvoACalc& m) {
             CTarvoStructWall wall;
             m.GetStructWall(wall);
             wall.m_dBW = wall.m_dBP + wall.m_dBS;
             wall.m_dThicknessDifference = 0.0;
             m.SetStructWall(wall);
         }},
        {"wall of no height",
         [](CTarvoACalc& m) {
             CTarvoStructWall wall;
             m.GetStructWall(wall);
             wall.m_dH = 0.0;
             m.SetStructWall(wall);
         }},
    };
    const double slopes[] = {90.0, -90.0, 0.0};
    for (const Row& row : rows) {
        for (int stepPosition : {0, 2, 3}) {
            for (double slope : slopes) {
                SCOPED_TRACE(std::string(row.name) + " step " + std::to_string(stepPosition) + " slope " +
                             std::to_string(slope));
                auto model = MakeSmallAbutment(Options(2, 0, true, stepPosition));
                row.change(*model);
                for (int shape : {1, 2}) {
                    SetSoil(*model, shape, 1.0, slope, slope);
                    for (int d : {0, 1}) {
                        CForceList out;
                        CalcBackfillForces(*model, d, out);
                        EXPECT_TRUE(AllFinite(*model, out));
                        BuildBackfillBlocks(*model, 1, d, 0.1, -1.0);
                        SumBodyBlocks(*model, 18.0, 0.2, out);
                        EXPECT_TRUE(AllFinite(*model, out));
                        CalcSurchargeGrossForces(*model, d, 18.0, -1.0, out);
                        EXPECT_TRUE(AllFinite(*model, out));
                        CalcSurchargeFootingPart(*model, d, 18.0, -1.0, out);
                        EXPECT_TRUE(AllFinite(*model, out));
                        CalcSurchargeSoilForce(*model, 1, d, -1.0, 18.0, -1.0, out);
                        EXPECT_TRUE(AllFinite(*model, out));
                        CalcSurchargeSoilForce(*model, 0, d, 0.1, 18.0, 1.2, out);
                        EXPECT_TRUE(AllFinite(*model, out));
                    }
                }
            }
        }
    }
}

TEST(SoilBlocks, StepOnTheBackSide) {
    struct Row {
        int side;
        int stepPosition;
        bool onBack;
    };
    const Row rows[] = {{0, 0, true}, {0, 2, false}, {1, 2, true}, {1, 0, false}, {0, 1, false}, {1, 3, false}};
    for (const Row& row : rows) {
        auto model = MakeSmallAbutment(Options(1, row.side, false, row.stepPosition));
        EXPECT_EQ(model->IsStepOnBackSide(), row.onBack) << "side " << row.side << " step " << row.stepPosition;
    }
}

}  // namespace
}  // namespace abutment::calc::soil_tests
