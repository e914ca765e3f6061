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

TEST(FootingGeometry, TheColumnCentreOfTheStepDirectionCarriesTheStepSign) {
    // L = 10, o0 = 0.5: x_c = 5.5 from the start edge; stepping at the end side it is 4.5 and
    // the centre offset is -4.5.
    for (const auto& [position, expected] : {std::pair{0, 5.5}, std::pair{2, -4.5}}) {
        CTarvoPCalc model;
        model.GetBodyOptionRecord().m_nStepPosition = position;
        model.SetFootingShape(TenMetreFooting());
        model.SetColumnCenterPosition({0.5, 0.0});
        EXPECT_DOUBLE_EQ(model.GetFootingLength(0), 10.0);
        EXPECT_DOUBLE_EQ(model.GetColumnCentreOffset(0), expected);
        EXPECT_DOUBLE_EQ(model.GetColumnCentreOffset(1), 0.0);
        EXPECT_DOUBLE_EQ(model.GetFootingLength(1), 6.0);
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

TEST(FootingGeometry, EdgeDistancesFromTheColumnFaceAndFromASectionPoint) {
    CTarvoPCalc model;
    model.SetFootingShape(TenMetreFooting());
    CTarvoStructPier pier;
    pier.m_dB3 = 2.0;
    pier.m_dL3 = 3.0;
    pier.m_dCheckWidthB = 2.0;
    pier.m_dCheckWidthL = 3.0;
    model.SetStructPier(pier);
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
