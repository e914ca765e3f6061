// The resisting area of a bridge seat: the 45° surface from the bearing, its projection times √2,
// against areas worked by hand and, on a tapered beam, against a numerical quadrature of the
// surface's depth clipped to the beam's depth.

#include "pier/calc/seat/seat_resist_area.h"

#include "common/model/globals.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "pier/calc/seat/seat_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pier::calc {
namespace seat_resist_area_test {

const double kRoot2 = std::sqrt(2.0);

CShoeSeatInfo SeatWithDistances(CShoeSeatInfo seat, double c1) {
    seat.m_dEdgeY1 = seat.m_dEdgeY2 = c1;
    return seat;
}

// Within the end height (c ≤ H1) the surface reaches the side at depth c: Ac = (w + cL + cR)·c·√2,
// cL and cR being c unless a tip flag puts that end's distance in its place. With H2 = 0 and c
// beyond H1 the end height bounds it: Ac = (w + cL + cR)·H1·√2 whatever c is.
TEST(SeatResistArea, BoundedByTheEdgeOrByTheEndHeight) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CTarvoStructPier tapered = seat_test::TaperedBeam();
    CTarvoStructPier flat = tapered;
    flat.m_dH1 = 0.4;
    flat.m_dH2 = 0.0;
    CShoeSeatInfo rightTip = SeatWithDistances(seat_test::PointSeat(4.7, 0.0, 1), 500.0);
    rightTip.m_bAdjRight = 1;
    rightTip.m_dEdgeRight = 300.0;
    CShoeSeatInfo bolts = SeatWithDistances(seat_test::BoltGroup(1.0, 0.0, 1, 200.0, 400.0), 600.0);
    CShoeSeatInfo sharedBolts = bolts;  // a neighbour took 100 mm beyond the left bolt: w = 0.3
    sharedBolts.m_dEdgeLeft = -100.0;
    sharedBolts.m_bAdjLeft = 1;
    const struct {
        const char* what;
        const CTarvoStructPier* pier;
        CShoeSeatInfo seat;
        double areaM2;
        int kind;
    } cases[] = {
        {"point, c = 0.5", &tapered, SeatWithDistances(seat_test::PointSeat(1.0, 0.3, 0), 500.0), 1.0 * 0.5 * kRoot2,
         kSeatAreaEdge},
        {"right tip 0.3", &tapered, rightTip, (0.5 + 0.3) * 0.5 * kRoot2, kSeatAreaEdgeTip},
        {"bolts 0.4 long, c = 0.6", &tapered, bolts, (0.4 + 1.2) * 0.6 * kRoot2, kSeatAreaEdge},
        {"shared: w 0.3, cL −0.1", &tapered, sharedBolts, (0.3 - 0.1 + 0.6) * 0.6 * kRoot2, kSeatAreaEdgeTip},
        {"H2 = 0, c = 0.5", &flat, SeatWithDistances(seat_test::PointSeat(1.0, 0.3, 0), 500.0), 1.0 * 0.4 * kRoot2,
         kSeatAreaDepth},
        {"H2 = 0, c = 0.9", &flat, SeatWithDistances(seat_test::PointSeat(1.0, 0.3, 0), 900.0), 1.8 * 0.4 * kRoot2,
         kSeatAreaDepth},
    };
    for (const auto& c : cases) {
        CShoeSeatInfo seat = c.seat;
        int kind = -1;
        ASSERT_EQ(CalcSeatResistArea(*c.pier, seat, 0, &kind), 1) << c.what;
        EXPECT_NEAR(seat.m_dAc, c.areaM2 * 1.0e6, 1e-6) << c.what;
        EXPECT_EQ(kind, c.kind) << c.what;
    }
}

// A tapered beam, H1 0.5, H2 0.5, B1 2.0, B2 1.0 (side slope t = 1), a point with c = 0.9: the
// surface meets the slope at z = (0.9 + 0.5)/2 = 0.7 with r = 0.2/0.2 = 1, so D is 0.7 on
// [−0.7, 0.7] and falls to 0.5 at ±0.9: G = 0.7·1.4 + 2·(0.7 + 0.5)·0.2/2 = 1.22, nowhere below the
// beam's 1.0: Ac = 1.22·√2, kind 0. With H1 0.3, H2 0.2, B2 1.8 (t = 0.5): z = 1.05/1.5 = 0.7,
// r = 0.4/0.2 = 2, D falls to 0.3 at ±0.9; the beam is 0.5 deep, so the band loses (0.7 − 0.5)·1.4
// = 0.28 and each slope a triangle 0.2·0.1/2: Ac = (1.18 − 0.30)·√2, kind 2.
TEST(SeatResistArea, TaperedBeamWithAndWithoutCut) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 0;  // cm²
    CTarvoStructPier deep = seat_test::TaperedBeam();
    deep.m_dH1 = 0.5;
    deep.m_dH2 = 0.5;
    deep.m_dB2 = 1.0;
    CTarvoStructPier shallow = deep;
    shallow.m_dH1 = 0.3;
    shallow.m_dH2 = 0.2;
    shallow.m_dB2 = 1.8;
    for (const auto& [pier, area, kind] : {std::tuple{&deep, 1.22, 0}, std::tuple{&shallow, 0.88, 2}}) {
        CShoeSeatInfo seat = SeatWithDistances(seat_test::PointSeat(0.0, 0.0, 1), 90.0);
        int got = -1;
        ASSERT_EQ(CalcSeatResistArea(*pier, seat, 0, &got), 1);
        EXPECT_NEAR(seat.m_dAc, area * kRoot2 * 1.0e4, 1e-8);
        EXPECT_EQ(got, kind);
    }
}

// The cut below the underside against a midpoint quadrature of min(D, Hb) over the surface, on a
// beam whose taper, tip and raised part all lie under the surface: an anchor group 0.6 m long at
// x = 1.6 (xa 1.3, xb 1.9), c = 1.1, a right tip 0.4 away, on a raised part 0.1 high. The test
// builds D and Hb from their definitions: he = H1 + HT, t = (B1 − B2)/(2·H2), z = (c + t·he)/(t + 1),
// r = (z − he)/(c − z); D = z on [xa − min(cL, z), xb + min(cR, z)] and falls with r to xa − cL and
// xb + cR; Hb = HT + H1 + H2 within L2/2, falling linearly to HT + H1 at the tip, HT beyond it.
TEST(SeatResistArea, CutIntegralAgainstQuadrature) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CTarvoStructPier pier = seat_test::TaperedBeam();
    pier.m_dH1 = 0.6;
    pier.m_dH2 = 0.8;
    pier.m_dB1 = 2.4;
    pier.m_dB2 = 1.6;
    pier.m_dL2 = 2.0;
    pier.m_dL1L = 3.0;
    pier.m_dL1R = 2.5;
    pier.m_nTopShape = 1;
    pier.m_dHT = 0.1;
    for (const double cRight : {0.4, 1.1}) {  // 1.1: no tip, the surface runs beyond the tip at 2.5
        CShoeSeatInfo seat = SeatWithDistances(seat_test::BoltGroup(1.6, 0.0, 1, 200.0, 600.0), 1100.0);
        seat.m_bAdjRight = cRight < 1.1 ? 1 : 0;
        seat.m_dEdgeRight = cRight * 1000.0;
        int kind = -1;
        ASSERT_EQ(CalcSeatResistArea(pier, seat, 1, &kind), 1);

        const double c = 1.1, he = 0.7, t = 0.8 / 1.6;
        const double z = (c + t * he) / (t + 1.0), r = (z - he) / (c - z);
        const double xa = 1.3, xb = 1.9, R = xa - std::min(c, z), Q = xb + std::min(cRight, z);
        auto D = [&](double s) { return s < R ? z - (R - s) * r : s > Q ? z - (s - Q) * r : z; };
        auto Hb = [&](double s) {
            const double tip = s > 0.0 ? 2.5 : 3.0, a = std::fabs(s);
            if (a <= 1.0) return 0.1 + 1.4;
            return a <= tip ? 0.1 + 0.6 + 0.8 * (tip - a) / (tip - 1.0) : 0.1;
        };
        // Midpoint rule on each side of the tip, where the beam's depth jumps.
        auto integrate = [&](double a, double b) {
            const int n = 200000;
            double sum = 0.0;
            for (int i = 0; i < n; ++i) sum += std::min(D(a + (b - a) * (i + 0.5) / n), Hb(a + (b - a) * (i + 0.5) / n));
            return sum * (b - a) / n;
        };
        const double V = xa - c, W = xb + cRight;
        const double sum = W > 2.5 ? integrate(V, 2.5) + integrate(2.5, W) : integrate(V, W);
        EXPECT_NEAR(seat.m_dAc / 1.0e6 / kRoot2, sum, 1e-7) << cRight;
        EXPECT_EQ(kind, cRight < 1.1 ? kSeatAreaDepthTip : kSeatAreaDepth) << cRight;
    }
}

TEST(SeatResistArea, NoBeamNoArea) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    CTarvoStructPier pier = seat_test::TaperedBeam();
    pier.m_dH1 = pier.m_dH2 = 0.0;
    CShoeSeatInfo seat = SeatWithDistances(seat_test::PointSeat(1.0, 0.0, 1), 500.0);
    seat.m_dAc = 7.0;
    EXPECT_EQ(CalcSeatResistArea(pier, seat, 0), 0);
    EXPECT_EQ(seat.m_dAc, 7.0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, kSeatNoBeam);
}

}  // namespace seat_resist_area_test
}  // namespace pier::calc
