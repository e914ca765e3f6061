// The footing geometry of the model root against values worked from the profile by hand.

#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

namespace pier {
namespace {

namespace P = StepProfile;

CTarvoFootingShape TenMetreFooting() {
    CTarvoFootingShape shape;
    shape.m_dWidth = 6.0;
    shape.m_dTop[P::H1] = 1.0;
    shape.m_dTop[P::H2] = 0.5;
    shape.m_dTop[P::B1] = 3.0;
    shape.m_dTop[P::S1] = 1.0;
    shape.m_dTop[P::B2] = 6.0;
    return shape;
}

// The entered column widths B3, L3 and the check widths B, L.
void SetColumnWidths(CTarvoPCalc& model, std::pair<double, double> entered, std::pair<double, double> check) {
    CTarvoStructPier pier;
    pier.m_dB3 = entered.first;
    pier.m_dL3 = entered.second;
    pier.m_dCheckWidthB = check.first;
    pier.m_dCheckWidthL = check.second;
    model.SetStructPier(pier);
}

void SetStep(CTarvoPCalc& model, std::int32_t position, std::int32_t count) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    options.m_nStepPosition = position;
    options.m_nStepCount = count;
    model.SetBodyOption(options);
}

TEST(FootingGeometry, TheColumnCentreOfTheStepDirectionCarriesTheStepSign) {
    // L = 10, o0 = 0.5: x_c = 5.5 from the start edge; stepping at the end side it is 4.5 and
    // the centre offset is -4.5.
    for (const auto& [position, expected] : {std::pair{0, 5.5}, std::pair{2, -4.5}}) {
        CTarvoPCalc model;
        {
            CTarvoBodyOption options;
            model.GetBodyOption(options);
            options.m_nStepPosition = position;
            model.SetBodyOption(options);
        }
        model.SetFootingShape(TenMetreFooting());
        model.SetColumnCenterPosition({0.5, 0.0});
        EXPECT_DOUBLE_EQ(model.GetFootingLength(0), 10.0);
        EXPECT_DOUBLE_EQ(model.GetColumnCentreOffset(0), expected);
        EXPECT_DOUBLE_EQ(model.GetColumnCentreOffset(1), 0.0);
        EXPECT_DOUBLE_EQ(model.GetFootingLength(1), 6.0);
    }
}

TEST(FootingGeometry, ThePileRowsSpanThePlanOfTheProfileNotTheLengthHandedIn) {
    // The form hands in a shape whose L is stale (0 here); L = 10 from the profile, W = 6. Across
    // the bridge axis (step position 1) the two spans change places.
    for (const auto& [position, along, across] : {std::tuple{0, 10.0, 6.0}, std::tuple{1, 6.0, 10.0}}) {
        SCOPED_TRACE(position);
        CTarvoPCalc model;
        SetStep(model, position, 0);
        CTarvoFootingShape shape = TenMetreFooting();
        shape.m_dLength = 0.0;
        model.SetFootingShape(shape);
        EXPECT_DOUBLE_EQ(model.GetPileArrangement().GetSpan(0), along);
        EXPECT_DOUBLE_EQ(model.GetPileArrangement().GetSpan(1), across);
    }
}

TEST(FootingGeometry, AOneStepFootingDropsItsSecondStepAndSumsItsProfile) {
    CTarvoPCalc model;
    CTarvoFootingShape shape = TenMetreFooting();
    shape.m_dTop[P::H3] = 0.7;
    shape.m_dTop[P::S2] = 2.0;
    shape.m_dBottom[P::H2] = 0.3;
    model.SetFootingShape(shape);
    model.GetFootingShape(shape);
    EXPECT_EQ(shape.m_dTop[P::H3], 0.0);
    EXPECT_EQ(shape.m_dTop[P::S2], 0.0);
    EXPECT_EQ(shape.m_dBottom[P::H2], 0.0);
    EXPECT_DOUBLE_EQ(shape.m_dThickness, 1.5);
    EXPECT_DOUBLE_EQ(shape.m_dLength, 10.0);
}

TEST(FootingGeometry, DepthsAlongTheProfileAndAtAVerticalStepFace) {
    CTarvoPCalc model;
    model.SetFootingShape(TenMetreFooting());
    EXPECT_EQ(model.GetFootingDepthAt(1.0, 0), 1.0);
    EXPECT_EQ(model.GetFootingDepthAt(3.0, 0), 1.0);  // the slope starts at BA1
    EXPECT_DOUBLE_EQ(model.GetFootingDepthAt(3.5, 0), 1.25);
    EXPECT_DOUBLE_EQ(model.GetFootingDepthAt(12.0, 0), 1.5);

    CTarvoFootingShape vertical = TenMetreFooting();
    vertical.m_dTop[P::S1] = 0.0;
    vertical.m_dTop[P::B2] = 7.0;
    model.SetFootingShape(vertical);
    EXPECT_EQ(model.GetFootingDepthAt(3.0, 1), 1.0);
    EXPECT_EQ(model.GetFootingDepthAt(3.0, 0), 1.5);
}

TEST(FootingGeometry, TheUndersideRisesOnlyOverItsRaisedPartAtTheFarEnd) {
    // L = 10. One step: the raised part is SB1 + BB1 = 1 + 2 long, it starts at x = 7 and rises
    // 0.4 over its first metre. Two steps add SB2 + BB2 = 0.5 + 1: it starts at x = 5.5, and the
    // second rise of 0.3 runs over 0.5 from x = 8.5.
    CTarvoFootingShape shape = TenMetreFooting();
    shape.m_dBottom[P::H1] = 0.4;
    shape.m_dBottom[P::S1] = 1.0;
    shape.m_dBottom[P::B1] = 2.0;
    shape.m_dBottom[P::H2] = 0.3;
    shape.m_dBottom[P::S2] = 0.5;
    shape.m_dBottom[P::B2] = 1.0;
    const struct {
        std::int32_t steps;
        double x;
        double height;
    } cases[] = {{0, 0.0, 0.0},  {0, 6.99, 0.0}, {0, 7.5, 0.2}, {0, 9.0, 0.4}, {0, 10.0, 0.4},
                 {1, 5.0, 0.0},  {1, 6.0, 0.2},  {1, 8.0, 0.4}, {1, 8.75, 0.55}, {1, 9.5, 0.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steps << " steps, x " << c.x);
        CTarvoPCalc model;
        SetStep(model, 0, c.steps);
        CTarvoFootingShape twoStep = shape;
        twoStep.m_dTop[P::B2] = c.steps != 0 ? 4.0 : 6.0;  // L stays 10 with the second top level
        twoStep.m_dTop[P::B3] = c.steps != 0 ? 2.0 : 0.0;
        model.SetFootingShape(twoStep);
        ASSERT_DOUBLE_EQ(model.GetFootingLength(0), 10.0);
        EXPECT_NEAR(model.GetFootingUndersideAt(c.x), c.height, 1e-12);
    }
}

TEST(FootingGeometry, TheGroundLinePassesTheColumnCentreAtItsHeight) {
    // L = 10, o0 = 0.5: the column centre lies at x 5.5 stepping towards the start and at 4.5
    // towards the end. A ground of 45° and Hd 2 is 2 there and 3 a metre further on.
    for (const auto& [position, centre] : {std::pair{0, 5.5}, std::pair{2, 4.5}}) {
        SCOPED_TRACE(position);
        CTarvoPCalc model;
        SetStep(model, position, 0);
        model.SetFootingShape(TenMetreFooting());
        model.SetColumnCenterPosition({0.5, 0.0});
        CTarvoSoilData soil;
        soil.m_dHd = 2.0;
        soil.m_dThetaD = 45.0;
        model.SetSoilData(soil);
        EXPECT_NEAR(model.GetGroundLevelAt(centre), 2.0, 1e-12);
        EXPECT_NEAR(model.GetGroundLevelAt(centre + 1.0), 3.0, 1e-12);
    }
}

TEST(FootingGeometry, ColumnWidthsByDirectionAndTheRadiusOfACircularColumn) {
    CTarvoPCalc model;
    SetColumnWidths(model, {2.4, 3.0}, {2.0, 2.8});
    EXPECT_EQ(model.GetStructDimension(0, 1), 2.4);
    EXPECT_EQ(model.GetStructDimension(1, 1), 3.0);
    EXPECT_EQ(model.GetStructDimension(0, 0), model.GetStructPier().m_dCheckWidthB);
    EXPECT_EQ(model.GetStructDimension(5, 0), model.GetStructPier().m_dCheckWidthL);
    EXPECT_EQ(model.GetColumnRadius(), 0.0);  // a rectangular column
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    options.m_nColumnShape = 1;
    model.SetBodyOption(options);
    EXPECT_EQ(model.GetColumnRadius(), 1.2);
}

TEST(FootingGeometry, EdgeDistancesFromTheColumnFaceAndFromASectionPoint) {
    CTarvoPCalc model;
    model.SetFootingShape(TenMetreFooting());
    SetColumnWidths(model, {2.0, 3.0}, {2.0, 3.0});
    model.SetColumnCenterPosition({0.5, 0.4});
    // Along the bridge axis D0 = 10: 5 - 0.5 - 1 = 3.5 and 5 + 0.5 - 1 = 4.5; across D1 = 6:
    // 3 - 0.4 - 1.5 = 1.1 and 3 + 0.4 - 1.5 = 1.9.
    EXPECT_DOUBLE_EQ(model.GetEdgeDistance(2, 1), 3.5);
    EXPECT_DOUBLE_EQ(model.GetEdgeDistance(4, 1), 4.5);
    EXPECT_DOUBLE_EQ(model.GetEdgeDistance(1, 0), 1.1);
    EXPECT_DOUBLE_EQ(model.GetEdgeDistance(3, 0), 1.9);
    // Sections: 1 towards the end (5 - 0.5), 0 towards the start; no point means the column face.
    EXPECT_DOUBLE_EQ(model.GetSideEdgeDistance(1, 1.0), 3.5);
    EXPECT_DOUBLE_EQ(model.GetSideEdgeDistance(0, -1.0), model.GetEdgeDistance(4, 1));
    EXPECT_DOUBLE_EQ(model.GetSideEdgeDistance(2, 0.0), 2.6);
}

TEST(FootingGeometry, ALevelGroundAboveTheWholeTopIsOneStretch) {
    for (const auto& [range, x1, y1] : {std::tuple{0, 0.0, 2.0}, std::tuple{2, 0.0, 2.0}, std::tuple{1, 0.0, 0.0}}) {
        CTarvoPCalc model;
        model.SetFootingShape(TenMetreFooting());
        CTarvoSoilData soil;
        soil.m_nShape = 1;
        soil.m_nRange = range;
        soil.m_dHd = 2.0;
        model.SetSoilData(soil);
        model.BuildSoilPositions();
        ASSERT_EQ(model.HasSoilPositions(), 1);
        ASSERT_EQ(model.GetSoilData().GetPositionCount(), 1u);
        const CTarvoSoilPositionInfo* stretch = model.GetSoilData().GetPosition(0);
        EXPECT_EQ(stretch->m_dX1, x1);
        EXPECT_EQ(stretch->m_dY1, y1);
        EXPECT_DOUBLE_EQ(stretch->m_dX2, 10.0);
        EXPECT_DOUBLE_EQ(stretch->m_dY2, 2.0);
    }
}

TEST(FootingGeometry, ARisingGroundCoversTheTopFromWhereItCrossesIt) {
    // Ground 0.2 above the top at the column centre x 5 rising 1:10: g(x) = 0.1·(x - 5) + 1.7.
    // At the toe g = 1.2 > 1.0 (buried), at x 3 g = 1.5 (buried), at x 4 g = 1.6 > 1.5 and at
    // x 10 g = 2.2: one stretch over the whole top.
    CTarvoPCalc model;
    model.SetFootingShape(TenMetreFooting());
    CTarvoSoilData soil;
    soil.m_nShape = 1;
    soil.m_dHd = 1.7;
    soil.m_dThetaD = 5.710593137499643;  // atan(0.1) in degrees
    model.SetSoilData(soil);
    model.BuildSoilPositions();
    ASSERT_EQ(model.GetSoilData().GetPositionCount(), 1u);
    EXPECT_NEAR(model.GetSoilData().GetPosition(0)->m_dY1, 1.2, 1e-12);
    EXPECT_NEAR(model.GetSoilData().GetPosition(0)->m_dY2, 2.2, 1e-12);

    // Lower it by 0.4, g(x) = 0.1·x + 0.8: the toe is bare, the ground meets the toe flat at
    // x 2; the slope top (4, 1.5) is above g = 1.2, so the stretch ends on the slope where
    // 0.1·x + 0.8 = 1.0 + 0.5·(x - 3), x = 3.25; the ground rises above the upper flat again
    // where 0.1·x + 0.8 = 1.5, x = 7, and covers it to the heel.
    soil.m_dHd = 1.3;
    model.SetSoilData(soil);
    model.BuildSoilPositions();
    ASSERT_EQ(model.GetSoilData().GetPositionCount(), 2u);
    const CTarvoSoilPositionInfo* first = model.GetSoilData().GetPosition(0);
    EXPECT_NEAR(first->m_dX1, 2.0, 1e-9);
    EXPECT_NEAR(first->m_dY1, 1.0, 1e-9);
    EXPECT_NEAR(first->m_dX2, 3.25, 1e-9);
    EXPECT_NEAR(first->m_dY2, 1.125, 1e-9);
    const CTarvoSoilPositionInfo* second = model.GetSoilData().GetPosition(1);
    EXPECT_NEAR(second->m_dX1, 7.0, 1e-9);
    EXPECT_NEAR(second->m_dX2, 10.0, 1e-9);
    EXPECT_NEAR(second->m_dY2, 1.8, 1e-9);

    // Counting the toe side only (range 0), a stretch must start at the toe: the second goes.
    soil.m_nRange = 0;
    model.SetSoilData(soil);
    model.BuildSoilPositions();
    EXPECT_EQ(model.GetSoilData().GetPositionCount(), 1u);
}

}  // namespace
}  // namespace pier
