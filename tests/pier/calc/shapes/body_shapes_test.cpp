// The body builders on the small pier of pier_fixture.h; every expected value is the volume of the
// part worked by hand from the drawing in the fixture's comment, times 24.5 kN/m³.

#include "pier/calc/forces/body_weight_forces.h"
#include "pier/calc/shapes/body_shapes.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"
#include "pier/calc/pier_fixture.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace pier::calc {
namespace {

std::vector<CForceTotal> Solids(const CTarvoPCalc& model) {
    std::vector<CForceTotal> solids;
    for (const CForceTotal& solid : model.GetShapeTable())
        if (solid.m_nShapeKind != ShapeKind::None) solids.push_back(solid);
    return solids;
}

class SmallPierBody : public ::testing::Test {
protected:
    void SetUp() override { pier_calc_test::ShapeSmallPier(model); }
    CTarvoPCalc model;
};

TEST_F(SmallPierBody, TheFootingIsCutIntoItsBaseLayerAndTheLayerOfItsRise) {
    CForceList out;
    CalcFootingWeightForces(model, 0, out);
    // Base 8·1.0·6 = 48 m³ at x 4.0; the wedge under the slope ½·1·0.5·6 = 1.5 m³ at x 2 + ⅔;
    // the box beyond the slope 5·0.5·6 = 15 m³ at x 5.5.
    const std::vector<CForceTotal> solids = Solids(model);
    ASSERT_EQ(solids.size(), 3u);
    EXPECT_DOUBLE_EQ(solids[0].m_dV, 1176.0);
    EXPECT_DOUBLE_EQ(solids[0].m_dX, 4.0);
    EXPECT_DOUBLE_EQ(solids[0].m_dY, 0.5);
    EXPECT_DOUBLE_EQ(solids[1].m_dV, 36.8);  // 36.75 rounds up
    EXPECT_DOUBLE_EQ(solids[1].m_dX, 2.667);
    EXPECT_DOUBLE_EQ(solids[1].m_dY, 1.167);
    EXPECT_DOUBLE_EQ(solids[2].m_dV, 367.5);
    EXPECT_DOUBLE_EQ(solids[2].m_dX, 5.5);
    EXPECT_DOUBLE_EQ(solids[2].m_dY, 1.25);
    EXPECT_NEAR(out.m_dV, 1580.3, 1e-9);
    // Mx = Σ round(W·X): 4704.0 + 98.1 (36.8·2.667) + 2021.3 (367.5·5.5)
    EXPECT_NEAR(out.m_dMx, 4704.0 + 98.1 + 2021.3, 1e-9);
}

TEST_F(SmallPierBody, TheVoidUnderTheHeelStepIsTakenFromTheFooting) {
    CForceList voidPart, net;
    CalcFootingVoidWeightForces(model, 0, voidPart);
    // 0.5·2·6 = 6 m³ at x 7.0 (the riser is vertical: no wedge).
    const std::vector<CForceTotal> solids = Solids(model);
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_EQ(solids[0].m_nShapeKind, ShapeKind::Box);
    EXPECT_DOUBLE_EQ(solids[0].m_dX, 7.0);
    EXPECT_DOUBLE_EQ(solids[0].m_dY, 0.25);
    EXPECT_DOUBLE_EQ(voidPart.m_dV, 147.0);
    CalcFootingNetWeightForces(model, 0, net);
    EXPECT_NEAR(net.m_dV, 1580.3 - 147.0, 1e-9);
    EXPECT_NEAR(net.m_dH, 316.1 - 29.4, 1e-9);  // each solid's W·0.2: 235.2 + 7.4 + 73.5, less 29.4
}

TEST_F(SmallPierBody, WithoutABottomStepTheNetFootingIsTheFooting) {
    CTarvoFootingShape shape;
    model.GetFootingShape(shape);
    shape.m_dBottom.fill(0.0);
    model.SetFootingShape(shape);
    CForceList footing, net;
    CalcFootingWeightForces(model, 0, footing);
    CalcFootingNetWeightForces(model, 0, net);
    EXPECT_EQ(net.m_dV, footing.m_dV);
    EXPECT_EQ(net.m_dMx, footing.m_dMx);
}

TEST_F(SmallPierBody, AcrossTheStepEveryFootingSolidSitsOnTheCentre) {
    CForceList out;
    CalcFootingWeightForces(model, 1, out);
    for (const CForceTotal& solid : Solids(model)) EXPECT_EQ(solid.m_dX, 0.0);
    EXPECT_EQ(out.m_dMx, 0.0);
    EXPECT_NEAR(out.m_dV, 1580.3, 1e-9);
}

TEST_F(SmallPierBody, TheColumnStandsOnTheUpperFlatUpToTheBeamUnderside) {
    CForceList out;
    CalcColumnWeightForces(model, 0, out, 0, 0.0);
    // 2·3·(7.5 - 1.5) = 36 m³ centred at x 4.0, 4.5 high.
    const std::vector<CForceTotal> solids = Solids(model);
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_DOUBLE_EQ(solids[0].m_dV, 882.0);
    EXPECT_DOUBLE_EQ(solids[0].m_dX, 4.0);
    EXPECT_DOUBLE_EQ(solids[0].m_dY, 4.5);
    EXPECT_DOUBLE_EQ(out.m_dMx, 3528.0);
}

TEST_F(SmallPierBody, AColumnAcrossTheSlopeIsCutAtTheFootingTop) {
    // Column moved 2 m towards the toe: faces at x 1 and 3, over the toe flat (to x 2) and the
    // slope (x 2 to 3). Volume 3·[1·(7.5 - 1.0) + 1·(7.5 - 1.25)] = 3·12.75 = 38.25 m³.
    model.SetColumnCenterPosition({-2.0, 0.0});
    CForceList out;
    CalcColumnWeightForces(model, 0, out, 0, 0.0);
    EXPECT_NEAR(out.m_dV, 38.25 * 24.5, 0.2);
    // Its moment about the toe: the column's volume · its centre x 2 less the shift of the
    // missing wedge (½·1·0.5·3 = 0.75 m³ at x 2 + ⅔ under the slope is footing, not column):
    // (39·2 - 0.75·(2 + 2/3))·24.5.
    EXPECT_NEAR(out.m_dMx, (39.0 * 2.0 - 0.75 * (2.0 + 2.0 / 3.0)) * 24.5, 1.0);
}

TEST_F(SmallPierBody, ARoundColumnWeighsItsCircleTimesItsHeight) {
    model.GetStructPierRecord().m_nColumnShape = 1;
    model.SetColumnCenterPosition({-2.0, 0.0});  // across the slope too
    CForceList out;
    CalcColumnWeightForces(model, 0, out, 0, 0.0);
    // π·1²·(7.5 - 1.0) over the flat half ... worked as the circle's area times the mean height of
    // the column above the footing top, integrated across the circle by the test below.
    const double pi = std::numbers::pi;
    double volume = 0.0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const double x = 1.0 + (i + 0.5) * 2.0 / n;  // along the step, from the near face
        const double chord = 2.0 * std::sqrt(1.0 - (x - 2.0) * (x - 2.0));
        const double top = x <= 2.0 ? 1.0 : 1.0 + 0.5 * (x - 2.0);
        volume += chord * (7.5 - top) * 2.0 / n;
    }
    EXPECT_NEAR(out.m_dV, volume * 24.5, 0.5);
    EXPECT_LT(out.m_dV, pi * 6.5 * 24.5);
}

TEST_F(SmallPierBody, TheBeamIsItsUpperBoxAndItsTaperedPart) {
    CForceList out;
    CalcBeamWeightForces(model, 0, out, 0, 0.0);
    // 1·2.5·10 = 25 m³ at level 9.0; the prismoid 1/6·(2·(25 + 8) + 20 + 10) = 16 m³ with its
    // centroid ½·(8 + 20 + 10 + 75)/(20 + 10 + 66) = 0.5885 above its underside at 7.5.
    const std::vector<CForceTotal> solids = Solids(model);
    ASSERT_EQ(solids.size(), 2u);
    EXPECT_DOUBLE_EQ(solids[0].m_dV, 612.5);
    EXPECT_DOUBLE_EQ(solids[0].m_dY, 9.0);
    EXPECT_DOUBLE_EQ(solids[1].m_dV, 392.0);
    EXPECT_DOUBLE_EQ(solids[1].m_dY, 8.089);
    for (const CForceTotal& solid : solids) EXPECT_DOUBLE_EQ(solid.m_dX, 4.0);
    // About the column nothing depends on the footing or the column's place.
    model.SetColumnCenterPosition({1.0, 0.5});
    CalcBeamWeightForces(model, 0, out, 1, 0.0);
    for (const CForceTotal& solid : Solids(model)) EXPECT_EQ(solid.m_dX, 0.0);
}

TEST_F(SmallPierBody, TheBodyOfTheStabilityForcesIsFootingBeamAndColumn) {
    CForceList body;
    CalcBodyWeightForces(model, 0, body);
    EXPECT_NEAR(body.m_dV, 1433.3 + 882.0 + 612.5 + 392.0, 1e-9);
}

TEST_F(SmallPierBody, TheHollowIsDeductedAndNothingAboveItsTop) {
    CTarvoStructPier& pier = model.GetStructPierRecord();
    pier.m_bHollow = 1;
    pier.m_dYV = 2.0;   // hollow top at 9.5 - 2 = 7.5
    pier.m_dHV = 4.0;   // down to 3.5
    pier.m_dBV = pier.m_dBVA = pier.m_dBVB = 1.0;
    pier.m_dLV = pier.m_dLVA = pier.m_dLVB = 2.0;
    const int next = BuildHollowShapes(model, 0, 0.0);
    ASSERT_EQ(next, 1);  // no tapers: the straight part only
    const CForceTotal hollow = model.GetShapeTable()[0];
    EXPECT_EQ(hollow.m_bDeducted, 1);
    EXPECT_DOUBLE_EQ(hollow.m_dDimensions[0], 4.0);
    EXPECT_DOUBLE_EQ(hollow.m_dY, 5.5);
    CForceList out;
    CalcColumnWeightForces(model, 0, out, 0, 0.0);
    EXPECT_DOUBLE_EQ(out.m_dV, 882.0 - 1.0 * 2.0 * 4.0 * 24.5);
    EXPECT_EQ(BuildHollowShapes(model, 0, 7.5), 0);
}

TEST_F(SmallPierBody, AboveASectionTheColumnRunsToTheBeamUnderside) {
    CForceList out;
    CalcColumnWeightForces(model, 0, out, 1, 3.5);
    // 2·3·(7.5 - 3.5) = 24 m³, 2 m above the cut, on the column axis.
    EXPECT_DOUBLE_EQ(out.m_dV, 588.0);
    EXPECT_DOUBLE_EQ(out.m_dMy, 588.0 * 0.2 * 2.0);
    EXPECT_EQ(out.m_dMx, 0.0);
    CalcColumnWeightForces(model, 0, out, 1, 7.5);
    EXPECT_EQ(out.m_dV, 0.0);
}

TEST_F(SmallPierBody, TheTopProfileIsInvertedByPosition) {
    EXPECT_EQ(GetTopProfilePosition(model, 0.5), 0.0);
    EXPECT_DOUBLE_EQ(GetTopProfilePosition(model, 1.25), 2.5);
    EXPECT_DOUBLE_EQ(GetTopProfilePosition(model, 2.0), 8.0);
}

}  // namespace
}  // namespace pier::calc
