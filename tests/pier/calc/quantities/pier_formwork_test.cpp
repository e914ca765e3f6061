// Formwork of the cap beam and of the hollow part of the column, worked by hand from the faces.

#include "pier/calc/quantities/pier_formwork.h"

#include "pier/calc/quantities/quantity_fixture.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pier::calc {
namespace pier_formwork_test {

using quantity_test::Beam;

// Beam 10 m long, raised part 0.2 high on a 1.0 m wide top strip: 2·0.2·(1.0 + 10) = 4.4; the sides
// and ends over H1 = 1: 2·1·(10 + 2) = 24; each sloped underside from L2/2 = 2 to the tip 5 over
// H2 = 1: √10 → 3.162 m times the mean width 1.8 → 5.7; the taper's sloped sides, 0.2 in over 1 m
// (1.020 m) along 10 + 4 m: 14.3; the column 2.0 × 3.0 leaves 1.6 × (4 − 3) of the 1.6 × 4 underside.
TEST(PierFormwork, CapBeamByHand) {
    CTarvoBodyOption options;
    options.m_nTopShape = 1;
    EXPECT_DOUBLE_EQ(UpperFormwork(Beam(), options), 4.4 + 24.0 + 5.7 + 5.7 + 14.3 + 1.6);
    options.m_nTopShape = 0;
    options.m_bSymmetric = 0;  // the overhangs taken as they are
    CTarvoStructPier asymmetric = Beam();
    asymmetric.m_dL1R = 6.0;   // h = 11; right slope √17 → 4.123·1.8 = 7.4; taper sides 1.020·15
    EXPECT_DOUBLE_EQ(UpperFormwork(asymmetric, options), 2.0 * 1.0 * 13.0 + 5.7 + 7.4 + 15.3 + 1.6);
}

// The circle's part of the underside against a numerical integral: a circle of diameter K clipped
// to the strip of width s along the beam and other across it.
TEST(PierFormwork, UndersideLeftByARoundColumn) {
    const struct {
        double K, C, E;
    } cases[] = {{1.5, 1.6, 1.2}, {1.5, 1.2, 1.6}, {1.0, 2.0, 2.0}, {2.0, 1.6, 1.2}};
    for (const auto& c : cases) {
        CTarvoStructPier p = Beam();
        p.m_dB3 = c.K;
        p.m_dB2 = c.C;
        p.m_dL2 = c.E;
        const double R = c.K / 2.0;
        const int n = 100000;
        double inside = 0.0;
        for (int i = 0; i < n; ++i) {
            const double x = -c.E / 2.0 + c.E * (i + 0.5) / n;
            const double half = std::sqrt(std::fmax(R * R - x * x, 0.0));
            inside += 2.0 * std::fmin(half, c.C / 2.0);
        }
        inside *= c.E / n;
        EXPECT_NEAR(UncoveredBeamUnderside(p, 1), c.K >= c.C && c.K >= c.E ? 0.0 : c.C * c.E - inside, 0.1) << c.K;
    }
}

TEST(PierFormwork, UndersideLeftByARectangularColumn) {
    const struct {
        double K, C, E, W, uncovered;
    } cases[] = {
        {2.0, 1.6, 4.0, 3.0, 1.6},          // wider than the beam, shorter than L2: 1.6·(4 − 3)
        {2.0, 1.6, 3.0, 3.0, 0.0},          // covers it
        {1.0, 1.6, 2.0, 3.0, 1.2},          // narrower, longer: 2·(1.6 − 1.0)
        {1.0, 1.6, 4.0, 3.0, 6.4 - 3.0},    // inside it: 1.6·4 − 1·3
    };
    for (const auto& c : cases) {
        CTarvoStructPier p = Beam();
        p.m_dB3 = c.K;
        p.m_dB2 = c.C;
        p.m_dL2 = c.E;
        p.m_dL3 = c.W;
        EXPECT_DOUBLE_EQ(UncoveredBeamUnderside(p, 0), c.uncovered) << c.K << " " << c.E;
    }
}

// A rectangular hollow 1.2 × 2.0, 6 m high, narrowing to 0.8 × 1.6 over its upper 0.5 m: the
// trapezoids √(0.2² + 0.5²)·(1.2 + 0.8) + √(0.5² + 0.2²)·(1.6 + 2.0) and the ceiling 0.8·1.6 give
// 4.3; the middle 5.5 m, 2·5.5·(1.2 + 2.0) = 35.2; the floor 1.2·2.0 = 2.4. A round hollow of
// diameter 1.2 widening to 0.8 over its lower 0.5 m: ceiling π·0.6² → 1.1, middle π·1.2·5.5 → 20.7,
// lower cone π·0.5·(0.4 + 0.6) + π·0.4² → 2.1.
TEST(PierFormwork, HollowPartByHand) {
    CTarvoStructPier p;
    quantity_test::GiveRectangularHollow(p);
    EXPECT_NEAR(SpecialColumnFormwork(p, 0), 4.3 + 35.2 + 2.4, 1e-9);
    CTarvoStructPier round;
    round.m_dBV = 1.2;
    round.m_dHV = 6.0;
    round.m_dHVB = 0.5;
    round.m_dBVB = 0.8;
    EXPECT_NEAR(SpecialColumnFormwork(round, 1), 1.1 + 20.7 + 2.1, 1e-9);
}

}  // namespace pier_formwork_test
}  // namespace pier::calc
