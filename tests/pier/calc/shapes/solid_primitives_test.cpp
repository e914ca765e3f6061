// Weights and lever arms of the solids, each against a volume or centroid worked apart from the
// code: closed forms of elementary solids, and for the circle bands a numerical integration over
// the band written here.

#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace pier::calc {
namespace {

// Sums one solid alone through the model's table.
CForceList SumOne(const CForceTotal& solid, double gamma, double kh, CForceTotal* after = nullptr) {
    // A new model takes the globals of a new document; the caller's unit system is the one summed in.
    const std::int32_t unitSystem = g_UnitSystem;
    CTarvoPCalc model;
    g_UnitSystem = unitSystem;
    ResetShapes(model);
    PutShape(model, 0, solid);
    CForceList out;
    SumShapeForces(model, gamma, kh, out);
    if (after != nullptr) GetShape(model, 0, *after);
    return out;
}

TEST(SolidWeights, ABoxTwoByThreeByFourOfConcreteWeighs588WithAnInertiaOf117_6) {
    // 2·3·4 m³ · 24.5 kN/m³ = 588.0 kN; 588.0 · 0.2 = 117.6 kN.
    CForceTotal box = MakeSolid(ShapeKind::Box, 2.0, 3.0, 4.0, 0.0, 0.0, 1.5, 2.0);
    CForceTotal after;
    const CForceList out = SumOne(box, 24.5, 0.2, &after);
    EXPECT_DOUBLE_EQ(out.m_dV, 588.0);
    EXPECT_DOUBLE_EQ(out.m_dH, 117.6);
    EXPECT_DOUBLE_EQ(out.m_dMx, 882.0);   // 588.0 · 1.5
    EXPECT_DOUBLE_EQ(out.m_dMy, 235.2);   // 117.6 · 2.0
    EXPECT_DOUBLE_EQ(out.m_dVs, 588.0);   // the body's dead load is all of it
    EXPECT_DOUBLE_EQ(after.m_dV, 588.0);  // the table keeps what the report prints
    EXPECT_DOUBLE_EQ(after.m_dH, 117.6);
}

TEST(SolidWeights, EachKindAgainstItsClosedForm) {
    const double pi = std::numbers::pi;
    const struct {
        const char* what;
        CForceTotal solid;
        double expected;  // volume times γ = 10, by the elementary formula
    } cases[] = {
        {"wedge ½·2·3·4", MakeSolid(ShapeKind::Wedge, 2.0, 3.0, 4.0, 0.0, 0.0, 0.0, 0.0), 120.0},
        {"prismoid as a pyramid ⅓·2·2·3", MakeSolid(ShapeKind::Prismoid, 3.0, 2.0, 2.0, 0.0, 0.0, 0.0, 0.0), 40.0},
        {"prismoid as a prism 2·2·3", MakeSolid(ShapeKind::Prismoid, 3.0, 2.0, 2.0, 2.0, 2.0, 0.0, 0.0), 120.0},
        {"cylinder π·1²·2", MakeSolid(ShapeKind::Cylinder, 2.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0), 62.8},
        {"cone ⅓·π·1²·3", MakeSolid(ShapeKind::ConeFrustum, 3.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0), 31.4},
        {"frustum π·3/3·(1 + 1·2 + 4)", MakeSolid(ShapeKind::ConeFrustum, 3.0, 1.0, 0.0, 2.0, 0.0, 0.0, 0.0), 219.9},
        {"whole circle band π·1²·2", MakeSolid(ShapeKind::CircleBand, 2.0, 1.0, 0.0, 0.0, pi, 0.0, 0.0), 62.8},
        {"half circle band ½·π·1²·2", MakeSolid(ShapeKind::CircleBand, 2.0, 1.0, 0.0, 0.0, pi / 2.0, 0.0, 0.0), 31.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(SumOne(c.solid, 10.0, 0.0).m_dV, c.expected, 1e-9);
    }
}

TEST(SolidWeights, AWedgeWithoutWidthWeighsNothingAndItsStoredWeightIsCleared) {
    CForceTotal wedge = MakeSolid(ShapeKind::Wedge, 2.0, 0.0, 4.0, 0.0, 0.0, 1.0, 1.0);
    wedge.m_dV = 55.0;
    CForceTotal after;
    EXPECT_EQ(SumOne(wedge, 24.5, 0.2, &after).m_dV, 0.0);
    EXPECT_EQ(after.m_dV, 0.0);
}

TEST(SolidWeights, AGivenWeightKeepsItsValueAndADeductedSolidSubtractsAllFourValues) {
    CTarvoPCalc model;
    ResetShapes(model);
    CForceTotal given = MakeSolid(ShapeKind::GivenWeight, 0.0, 0.0, 0.0, 0.0, 0.0, 2.0, 3.0);
    given.m_dV = 100.0;
    PutShape(model, 0, given);
    // 1 m³ · 10 = 10, at X 1 and Y 2, taken away.
    PutShape(model, 1, MakeSolid(ShapeKind::Box, 1.0, 1.0, 1.0, 0.0, 0.0, 1.0, 2.0, 1));
    CForceList out;
    SumShapeForces(model, 10.0, 0.1, out);
    EXPECT_DOUBLE_EQ(out.m_dV, 90.0);
    EXPECT_DOUBLE_EQ(out.m_dH, 9.0);     // 10 - 1
    EXPECT_DOUBLE_EQ(out.m_dMx, 190.0);  // 200 - 10
    EXPECT_DOUBLE_EQ(out.m_dMy, 28.0);   // 10·3 - 1·2
    EXPECT_EQ(GetShapeCount(model), 2);
}

TEST(SolidWeights, GravitationalUnitsRoundToTwoDecimalsAndSiUnitsToOne) {
    test_support::GlobalsScope globals;
    const CForceTotal box = MakeSolid(ShapeKind::Box, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0);
    g_UnitSystem = 1;
    EXPECT_DOUBLE_EQ(SumOne(box, 2.456, 0.0).m_dV, 2.5);
    g_UnitSystem = 0;
    EXPECT_DOUBLE_EQ(SumOne(box, 2.456, 0.0).m_dV, 2.46);
}

TEST(SolidCentroids, PrismoidAndFrustumCentroidsAboveTheirLowerEnd) {
    // A pyramid (upper end 2 × 2, lower end a point) of height 4 has its centroid at 3/4 of the
    // height above the point; a cone of height 4 standing on its base (R2 = 1 below, R1 = 0 above)
    // at 1/4 of the height; equal radii at the middle.
    EXPECT_NEAR(PrismoidCentroidHeight(MakeSolid(ShapeKind::Prismoid, 4.0, 2.0, 2.0, 0.0, 0.0, 0.0, 0.0)), 3.0, 1e-12);
    // A prism (equal ends) of height 4 at half its height.
    EXPECT_NEAR(PrismoidCentroidHeight(MakeSolid(ShapeKind::Prismoid, 4.0, 2.0, 2.0, 2.0, 2.0, 0.0, 0.0)), 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(ConeFrustumCentroidHeight(MakeSolid(ShapeKind::ConeFrustum, 4.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0)), 1.0);
    EXPECT_DOUBLE_EQ(ConeFrustumCentroidHeight(MakeSolid(ShapeKind::ConeFrustum, 4.0, 1.0, 0.0, 1.00005, 0.0, 0.0, 0.0)),
                     2.0);
}

// Volume and centroid of a band of the circle of radius r between the chords at u1 = r·cos φ1
// and u2 = r·cos φ2 (u measured from the centre towards the edge φ = 0), for a material whose
// thickness is h(u) with a flat top: integrated by Simpson's rule over u.
struct BandIntegral {
    double volume;
    double u;       // centroid along u
    double depth;   // centroid below the flat top
};

template <class Thickness>
BandIntegral IntegrateBand(double r, double phi1, double phi2, Thickness h) {
    const double a = r * std::cos(phi2), b = r * std::cos(phi1);
    const int n = 20000;
    const double step = (b - a) / n;
    double v = 0.0, mu = 0.0, md = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double u = a + i * step;
        const double w = (i == 0 || i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        const double chord = 2.0 * std::sqrt(std::max(r * r - u * u, 0.0));
        const double t = h(u);
        v += w * chord * t;
        mu += w * chord * t * u;
        md += w * chord * t * t / 2.0;
    }
    v *= step / 3.0;
    mu *= step / 3.0;
    md *= step / 3.0;
    return {v, mu / v, md / v};
}

TEST(SolidCentroids, BandsAgainstANumericalIntegrationOverTheBand) {
    const double pi = std::numbers::pi;
    const struct {
        double r, phi1, phi2, h, tanAlpha, y0;
    } cases[] = {
        {1.0, 0.0, pi / 2.0, 1.0, 0.5, 0.0},
        {1.5, 0.4, 2.2, 2.0, 0.3, 1.2},
        {1.0, 0.0, pi, 3.0, 0.0, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r + c.phi1 + c.phi2);
        const double u1 = c.r * std::cos(c.phi1);
        // Sloped band: thickness H at the chord φ1, less towards the centre by tan α; flat top at Y0 + H.
        const BandIntegral sloped =
            IntegrateBand(c.r, c.phi1, c.phi2, [&](double u) { return c.h - c.tanAlpha * (u1 - u); });
        CForceTotal band = MakeSolid(ShapeKind::SlopedBand, c.h, c.r, c.phi1, c.tanAlpha, c.phi2, 0.0, c.y0);
        EXPECT_NEAR(ShapeVolumeWeight(band, 1.0), sloped.volume, 1e-4);
        SlopedBandLevers(band);
        EXPECT_NEAR(band.m_dX, -sloped.u, 0.0015);
        EXPECT_NEAR(band.m_dY, c.y0 + c.h - sloped.depth, 0.0015);

        // Straight band of uniform height H: the centroid lies H/2 above Y0.
        const BandIntegral straight = IntegrateBand(c.r, c.phi1, c.phi2, [&](double) { return c.h; });
        CForceTotal prism = MakeSolid(ShapeKind::CircleBand, c.h, c.r, c.phi1, 0.0, c.phi2, 0.0, c.y0);
        EXPECT_NEAR(ShapeVolumeWeight(prism, 1.0), straight.volume, 1e-4);
        CircleBandLevers(prism);
        EXPECT_NEAR(prism.m_dX, -straight.u, 0.0015);
        EXPECT_NEAR(prism.m_dY, c.y0 + c.h / 2.0, 0.0015);
    }
}

TEST(SolidCentroids, AWholeCircleSitsOnItsAxisAndABandWithoutWidthWeighsNothing) {
    const double pi = std::numbers::pi;
    CForceTotal whole = MakeSolid(ShapeKind::CircleBand, 2.0, 1.0, 0.0, 0.0, pi, 0.0, 3.0);
    CircleBandLevers(whole);
    EXPECT_EQ(whole.m_dX, 0.0);
    EXPECT_DOUBLE_EQ(whole.m_dY, 4.0);

    CForceTotal empty = MakeSolid(ShapeKind::SlopedBand, 2.0, 1.0, 0.7, 0.4, 0.7, 5.0, 3.0);
    EXPECT_EQ(ShapeVolumeWeight(empty, 24.5), 0.0);
    SlopedBandLevers(empty);
    EXPECT_EQ(empty.m_dX, 0.0);
    EXPECT_EQ(empty.m_dY, 3.0);
}

}  // namespace
}  // namespace pier::calc
