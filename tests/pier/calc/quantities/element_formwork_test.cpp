// Formwork of the column's solids, of the column's faces across the step direction and of the
// footing's outline, worked by hand from the faces each term stands for.

#include "pier/calc/quantities/element_formwork.h"

#include "common/model/text/design_rounding.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace pier::calc {
namespace element_formwork_test {

// A solid of the table with its dimensions d0..d4 (no lever arms).
CForceTotal Solid(int kind, double d0, double d1, double d2, double d3, double d4) {
    return MakeSolid(kind, d0, d1, d2, d3, d4, 0.0, 0.0);
}

constexpr double kPi = std::numbers::pi;

// A box H 2 × B 1.5 has two faces of 3 m²; a wedge H 1 × B 0.6 two triangular ends of 0.3 m²; a
// round column 1 m across and 2 m high, whole (chords at 0 and π), π·1·2 = 6.283 m² of circular
// formwork, as a straight band or as a band whose top does not slope; an empty slot adds nothing.
TEST(ElementFormwork, FacesOfTheColumnsSolids) {
    const std::vector<CForceTotal> solids = {
        Solid(ShapeKind::Box, 2.0, 1.5, 3.0, 0.0, 0.0),          Solid(ShapeKind::Wedge, 1.0, 0.6, 3.0, 0.0, 0.0),
        Solid(ShapeKind::CircleBand, 2.0, 0.5, 0.0, 0.0, kPi),   Solid(ShapeKind::SlopedBand, 2.0, 0.5, 0.0, 0.0, kPi),
        Solid(ShapeKind::None, 9.0, 9.0, 9.0, 9.0, 9.0),
    };
    const ElementFormworkSums sums = SumElementFormwork(solids);
    EXPECT_DOUBLE_EQ(sums.plane, 6.0 + 0.6);
    EXPECT_DOUBLE_EQ(sums.circular, 6.3 + 6.3);
}

// The curved side of a band under a sloping top against a midpoint quadrature of both arcs, each
// point θ as deep as the band there: H − tanα·R·(cos φ1 − cos θ). By hand: 2·((3 − 0.8·cos 0.3)·1.7
// + 0.8·(sin 2 − sin 0.3)) = 8.5835 → 8.6 m².
TEST(ElementFormwork, CurvedSideOfASlopedBand) {
    const double H = 3.0, R = 1.0, phi1 = 0.3, tanAlpha = 0.8, phi2 = 2.0;
    const int n = 4000;
    double quadrature = 0.0;
    for (int i = 0; i < n; ++i) {
        const double theta = phi1 + (phi2 - phi1) * (i + 0.5) / n;
        quadrature += 2.0 * R * (H - tanAlpha * R * (std::cos(phi1) - std::cos(theta))) * (phi2 - phi1) / n;
    }
    const double area = CircularPartArea(Solid(ShapeKind::SlopedBand, H, R, phi1, tanAlpha, phi2));
    EXPECT_DOUBLE_EQ(area, RoundDesignValue(quadrature, 1));
    EXPECT_DOUBLE_EQ(area, 8.6);
}

// Sloping faces: a vertical wedge face 1 × 4; a wedge rising 1 in 2 over 4 m, √5·4 = 8.944; a wedge
// of 1 in 3 is too flat to need a form; a band cut at a single chord through the centre stands
// vertical, 2·1·2; a half disc (chords 0 and π/2) sloping 1 in 2, π/2·√1.25 = 1.756; a band sloping
// 0.3, flatter than 1 in 3, needs none.
TEST(ElementFormwork, SlopingFacesThatNeedAForm) {
    const struct {
        const char* what;
        CForceTotal solid;
        double area;
    } cases[] = {
        {"vertical wedge", Solid(ShapeKind::Wedge, 1.0, 0.0, 4.0, 0.0, 0.0), 4.0},
        {"wedge 1 in 2", Solid(ShapeKind::Wedge, 1.0, 2.0, 4.0, 0.0, 0.0), 8.9},
        {"wedge 1 in 3", Solid(ShapeKind::Wedge, 1.0, 3.0, 4.0, 0.0, 0.0), 0.0},
        {"band at one chord", Solid(ShapeKind::SlopedBand, 2.0, 1.0, kPi / 2.0, 0.5, kPi / 2.0), 4.0},
        {"half disc 1 in 2", Solid(ShapeKind::SlopedBand, 2.0, 1.0, 0.0, 0.5, kPi / 2.0), 1.8},
        {"half disc 0.3", Solid(ShapeKind::SlopedBand, 2.0, 1.0, 0.0, 0.3, kPi / 2.0), 0.0},
        {"box", Solid(ShapeKind::Box, 2.0, 1.0, 1.0, 0.0, 0.0), 0.0},
    };
    std::vector<CForceTotal> all;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(SlopedElementFormwork(std::vector<CForceTotal>{c.solid}), c.area);
        all.push_back(c.solid);
    }
    EXPECT_NEAR(SlopedElementFormwork(all), 18.7, 1e-9);
}

// A column 2 m along the step direction and 3 m across, its centre 1 m beyond the middle of a 10 m
// footing whose top rises 0.1 per metre from 2.0: the faces at x = 5 and 7 stand on 2.5 and 2.7 and
// reach the underside at 9: (6.5 + 6.3)·3 = 38.4 m².
TEST(ElementFormwork, ColumnFacesAcrossTheStep) {
    ColumnFaces faces{9.0, 10.0, 1.0, 2.0, 3.0, [](double x) { return 2.0 + 0.1 * x; }};
    EXPECT_DOUBLE_EQ(ColumnFaceFormwork(faces), 38.4);
    faces.footingTopAt = nullptr;
    EXPECT_EQ(ColumnFaceFormwork(faces), 0.0);
}

// The outline: the toe face (base height 1), the sloping runs that a form holds, those within three
// times their rise, and the heel face, the thickness above the underside's rises; √10 = 3.162 for a
// run of 3 over 1, √(4.5² + 1.5²) = 4.743.
TEST(ElementFormwork, FootingOutline) {
    const struct {
        double thickness, g1, run1, rise1;
        double length;
    } cases[] = {
        {2.0, 0.0, 8.0, 1.5, 1.0 + 3.162 + 2.0},          // 8 > 3·1.5: left out; a heel 2.0 high
        {1.0, 1.0, 3.3, 1.0, 1.0 + 3.162},                // 3 = 3·1 counts, 3.3 does not; no heel face
        {3.0, 1.0, 6.5, 1.5, 1.0 + 3.162 + 2.0},          // 6.5 > 4.5 however thick the footing
        {3.0, 0.5, 4.5, 1.5, 1.0 + 3.162 + 4.743 + 2.5},  // 4.5 = 3·1.5 counts
    };
    for (const auto& c : cases) {
        FootingOutline o;
        o.baseHeight = 1.0;
        o.thickness = c.thickness;
        o.g1 = c.g1;
        o.run[0] = 3.0;
        o.rise[0] = 1.0;
        o.run[1] = c.run1;
        o.rise[1] = c.rise1;
        EXPECT_NEAR(FootingOutlineLength(o), c.length, 1e-9)
            << "run " << c.run1 << ", thickness " << c.thickness
            << ": the outline is the toe face, each sloping run within three times its rise (s ≤ 3h, the "
               "footing's thickness no part of the bound) and the heel face H − g1 − g2";
    }
}

}  // namespace element_formwork_test
}  // namespace pier::calc
