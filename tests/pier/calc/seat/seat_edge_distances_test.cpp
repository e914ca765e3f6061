// Edge distances of bearings on the tapered cap beam of the fixture (SI: distances in mm), worked
// by hand from the beam's plan: the underside width is 1.6 m up to 2 m from the column centre and
// grows to 2.0 m at the tips (5 m), the top is 2.0 m wide.

#include "pier/calc/seat/seat_edge_distances.h"

#include "common/model/globals.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "pier/calc/seat/seat_fixture.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace seat_edge_distances_test {

// c1 and c1' run from the bolt row farther from the governing edge to the half width at each end
// of the group; e1 and e2 are the smaller of the distance to the top's side (B1/2 ± y) and to the
// tip, from the group's end toward that tip.
TEST(SeatEdgeDistances, DistancesAcrossAndAlongTheBeam) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const CTarvoStructPier pier = seat_test::TaperedBeam();
    const struct {
        const char* what;
        CShoeSeatInfo seat;
        double c1, c1Other, e1, e2;
        int tipLeft, tipRight;
    } cases[] = {
        // half width 0.8: c1 = 0.8 − 0.3; toward both ends the top's side 1.0 − 0.3 governs.
        {"point, side 0", seat_test::PointSeat(1.0, 0.3, 0), 500.0, 500.0, 0.7, 0.7, 0, 0},
        // half width at 4.7: (1.6 + 0.4·2.7/3)/2 = 0.98; the right tip 0.3 away governs e2.
        {"point near the right tip", seat_test::PointSeat(4.7, 0.0, 1), 980.0, 980.0, 1.0, 0.3, 0, 1},
        // bolts 0.2 m either side along, 0.1 m across; row −0.3 + 0.1 = −0.2 to the edge at −0.8.
        {"group, side 1", seat_test::BoltGroup(1.0, -0.3, 1, 200.0, 400.0), 600.0, 600.0, 0.8, 0.8, 0, 0},
        // group ends at −4.7 (half width 0.98) and −4.3 (0.953333); row 0.2 − 0.1 = 0.1 on side 0:
        // c1 = 0.1 − 0.2 + 0.98; the left tip 0.3 away governs e1, the top's side 1.0 − 0.1 e2.
        {"group near the left tip", seat_test::BoltGroup(-4.5, 0.2, 0, 200.0, 400.0), 880.0, 853.333333333, 0.3,
         0.9, 1, 0},
    };
    for (const auto& c : cases) {
        CShoeSeatInfo seat = c.seat;
        ASSERT_EQ(CalcSeatEdgeDistances(pier, seat, 1), 1) << c.what;
        EXPECT_EQ(seat.m_bGeometry, 1) << c.what;
        EXPECT_NEAR(seat.m_dEdgeY1, c.c1, 1e-6) << c.what;
        EXPECT_NEAR(seat.m_dEdgeY2, c.c1Other, 1e-6) << c.what;
        EXPECT_NEAR(seat.m_dEdgeLeft0, c.e1, 1e-12) << c.what;
        EXPECT_NEAR(seat.m_dEdgeRight0, c.e2, 1e-12) << c.what;
        EXPECT_NEAR(seat.m_dEdgeLeft, 1000.0 * c.e1, 1e-9) << c.what;
        EXPECT_NEAR(seat.m_dEdgeRight, 1000.0 * c.e2, 1e-9) << c.what;
        EXPECT_EQ(seat.m_bFixLeft, c.tipLeft) << c.what;
        EXPECT_EQ(seat.m_bFixRight, c.tipRight) << c.what;
    }
}

// In gravitational units the same bearing gives its distances in cm.
TEST(SeatEdgeDistances, GravitationalUnitsInCentimetres) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 0;
    CShoeSeatInfo seat = seat_test::BoltGroup(1.0, -0.3, 1, 20.0, 40.0);
    ASSERT_EQ(CalcSeatEdgeDistances(seat_test::TaperedBeam(), seat, 0), 1);
    EXPECT_NEAR(seat.m_dEdgeY1, 60.0, 1e-9);
    EXPECT_NEAR(seat.m_dEdgeLeft, 80.0, 1e-9);
    EXPECT_NEAR(seat.m_dEdgeLeft0, 0.8, 1e-12);
}

// A bearing on the edge or at the limit of the raised part is outside; the refusal clears the
// valid and tip flags, and its message appears only when asked for.
TEST(SeatEdgeDistances, BearingsOutsideTheBeamOrTheRaisedPart) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CTarvoStructPier level = seat_test::TaperedBeam();
    CTarvoStructPier raisedStart = level;  // raised part on the start side: side 1 below s = 1.2 − 1.0
    raisedStart.m_nTopShape = 1;
    raisedStart.m_dHT = 0.2;
    raisedStart.m_dBT = 1.2;
    CTarvoStructPier raisedEnd = raisedStart;  // on the end side: side 0 above s = 1.0 − 1.2
    raisedEnd.m_nTopShape = 2;
    const struct {
        const char* what;
        const CTarvoStructPier* pier;
        CShoeSeatInfo seat;
        const char* message;  // null: inside
    } cases[] = {
        {"on the edge (half width = |y|)", &level, seat_test::PointSeat(1.0, 0.8, 0), kSeatOutsideBeam},
        {"beyond the tip", &level, seat_test::PointSeat(5.2, 0.0, 0), kSeatOutsideBeam},
        {"side 1 at the limit", &raisedStart, seat_test::PointSeat(1.0, 0.2, 1), kSeatOutsideStep},
        {"side 1 within", &raisedStart, seat_test::PointSeat(1.0, 0.19, 1), nullptr},
        {"side 0 at the limit", &raisedEnd, seat_test::PointSeat(1.0, -0.2, 0), kSeatOutsideStep},
        {"side 0 unlimited on the start-side raise", &raisedStart, seat_test::PointSeat(1.0, -0.7, 0), nullptr},
        {"bolts reach the edge", &level, seat_test::BoltGroup(1.0, -0.3, 1, 1000.0, 400.0), kSeatBoltsOutsideBeam},
        {"outer row at the limit", &raisedStart, seat_test::BoltGroup(1.0, 0.0, 1, 400.0, 400.0), kSeatBoltsOutsideStep},
    };
    for (const auto& c : cases) {
        for (int show : {0, 1}) {
            platform::RecordingMessageService messages;
            platform::ScopedMessageService scope(messages);
            CShoeSeatInfo seat = c.seat;
            seat.m_bGeometry = 1;
            seat.m_bFixLeft = seat.m_bFixRight = 1;
            const int result = CalcSeatEdgeDistances(*c.pier, seat, show);
            EXPECT_EQ(result, c.message == nullptr ? 1 : 0) << c.what;
            EXPECT_EQ(seat.m_bGeometry, result) << c.what;
            if (c.message == nullptr) continue;
            EXPECT_EQ(seat.m_bFixLeft + seat.m_bFixRight, 0) << c.what;
            ASSERT_EQ(messages.Shown().size(), static_cast<std::size_t>(show)) << c.what;
            if (show != 0) {
                EXPECT_EQ(messages.Shown()[0].text, c.message) << c.what;
            }
        }
    }
}

}  // namespace seat_edge_distances_test
}  // namespace pier::calc
