// The bearing records of the bridge-seat check made from the bearing positions of the bearing lines.

#include "pier/calc/seat/shoe_seat_init.h"

#include "common/model/globals.h"
#include "pier/calc/seat/seat_fixture.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_info.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace pier::calc {
namespace shoe_seat_init_test {

CShoeLoadPositionArr Bearings(std::initializer_list<double> xs) {
    CShoeLoadPositionArr line;
    line.SetCount(static_cast<std::ptrdiff_t>(xs.size()));
    std::ptrdiff_t i = 0;
    for (double x : xs) {
        CShoeLoadPosition p;
        p.m_dX = x;
        line.SetPosition(i++, p);
    }
    return line;
}

// Bearing lines 0.5 m before and behind the beam's centre line; the first vertical case carries
// dead-load reactions 100 + 10·k on line 0 and 200 + 10·k on line 1.
CPierBeamInfo BeamWithFirstCase() {
    CPierBeamInfo beam;
    beam.m_superload.m_dY1 = -0.5;
    beam.m_superload.m_dY2 = 0.5;
    auto first = std::make_unique<CBeamCalcCaseInfo>();
    for (int line = 0; line < 2; ++line) {
        first->SetShoeLoadCount(line, 3);
        for (int k = 0; k < 3; ++k) first->SetShoeLoadValue(line, k, CShoeLoadInfo::kDeadLoad, 100.0 * (line + 1) + 10.0 * k);
    }
    beam.AddCalcCase(std::move(first), 0);
    return beam;
}

TEST(ShoeSeatInit, OneRecordPerBearingOfEachLine) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const CTarvoStructPier pier = seat_test::TaperedBeam();
    const CPierBeamInfo beam = BeamWithFirstCase();
    const CShoeLoadPositionArr line0 = Bearings({-2.0, 2.0});
    const CShoeLoadPositionArr line1 = Bearings({-3.0, 0.0, 6.0});  // the last beyond the tip
    CPierShoeSeatInfo seats;
    seats.m_nShoeType = 1;  // new seats are points
    ASSERT_EQ(InitShoeSeatData(seats, {pier, beam, {&line0, &line1}}), 1);
    EXPECT_EQ(seats.m_nLineRule, 1);
    ASSERT_EQ(seats.GetSeatCount(0), 2u);
    ASSERT_EQ(seats.GetSeatCount(1), 3u);
    for (int line = 0; line < 2; ++line) {
        for (std::size_t k = 0; k < seats.GetSeatCount(line); ++k) {
            const CShoeSeatInfo& seat = *seats.GetShoeSeat(line, static_cast<std::ptrdiff_t>(k));
            EXPECT_EQ(seat.m_dY, line == 0 ? -0.5 : 0.5);
            EXPECT_EQ(seat.m_bSideFlag, line == 0 ? 1 : 0);  // two lines: line 0 takes side 1
            EXPECT_EQ(seat.m_dRd, 100.0 * (line + 1) + 10.0 * static_cast<double>(k));
            EXPECT_EQ(seat.m_bGeometry, line == 1 && k == 2 ? 0 : 1) << line << k;
        }
    }
    // Line 0, x = 2.0: half width 0.8, side 1: c1 = 0.8 − 0.5.
    EXPECT_NEAR(seats.GetShoeSeat(0, 1)->m_dEdgeY1, 300.0, 1e-9);
    EXPECT_EQ(seats.GetShoeSeat(1, 1)->m_dX, 0.0);
}

// One line: its side follows the sign of its offset; the second line is emptied. With α or Rd
// entered the reactions stay as they were.
TEST(ShoeSeatInit, OneLineSideAndEnteredReactions) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const CTarvoStructPier pier = seat_test::TaperedBeam();
    const CShoeLoadPositionArr none;
    const CShoeLoadPositionArr line1 = Bearings({1.0});
    for (const double y : {0.5, 0.0, -0.5}) {
        CPierBeamInfo beam = BeamWithFirstCase();
        beam.m_superload.m_dY2 = y;
        CPierShoeSeatInfo seats;
        seats.m_nRdRule = 1;
        seats.SetSeatCount(1, 4);
        ASSERT_EQ(InitShoeSeatData(seats, {pier, beam, {&none, &line1}}), 1);
        EXPECT_EQ(seats.m_nLineRule, 0);
        ASSERT_EQ(seats.GetSeatCount(0), 1u);
        EXPECT_EQ(seats.GetSeatCount(1), 0u);
        EXPECT_EQ(seats.GetShoeSeat(0, 0)->m_bSideFlag, y <= 0.0 ? 1 : 0) << y;
        EXPECT_EQ(seats.GetShoeSeat(0, 0)->m_dRd, 0.0);
    }
}

TEST(ShoeSeatInit, NoBearingsEmptiesBothLines) {
    const CTarvoStructPier pier = seat_test::TaperedBeam();
    const CPierBeamInfo beam = BeamWithFirstCase();
    const CShoeLoadPositionArr none;
    CPierShoeSeatInfo seats;
    seats.m_nLineRule = 1;
    seats.SetSeatCount(0, 2);
    seats.SetSeatCount(1, 2);
    ASSERT_EQ(InitShoeSeatData(seats, {pier, beam, {&none, nullptr}}), 1);
    EXPECT_EQ(seats.m_nLineRule, 0);
    EXPECT_EQ(seats.GetSeatCount(0), 0u);
    EXPECT_EQ(seats.GetSeatCount(1), 0u);
}

// Entered seats stay where the user put them; their distances are checked again, a second line
// beyond the line count is emptied, and the line count is the user's.
TEST(ShoeSeatInit, EnteredSeatsAreCheckedAgain) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const CTarvoStructPier pier = seat_test::TaperedBeam();
    const CPierBeamInfo beam = BeamWithFirstCase();
    const CShoeLoadPositionArr line0 = Bearings({-2.0});
    const CShoeLoadPositionArr line1 = Bearings({2.0});
    CPierShoeSeatInfo seats;
    seats.m_nPositionRule = 1;
    seats.InsertSeat(0, std::make_unique<CShoeSeatInfo>(seat_test::PointSeat(1.0, 0.3, 0)));
    seats.InsertSeat(0, std::make_unique<CShoeSeatInfo>(seat_test::PointSeat(1.5, 0.9, 0)));
    seats.InsertSeat(1, std::make_unique<CShoeSeatInfo>(seat_test::PointSeat(0.0, 0.0, 0)));
    ASSERT_EQ(InitShoeSeatData(seats, {pier, beam, {&line0, &line1}}), 1);
    EXPECT_EQ(seats.m_nLineRule, 0);
    ASSERT_EQ(seats.GetSeatCount(0), 2u);
    EXPECT_EQ(seats.GetSeatCount(1), 0u);
    EXPECT_EQ(seats.GetShoeSeat(0, 0)->m_dX, 1.0);
    EXPECT_EQ(seats.GetShoeSeat(0, 0)->m_bGeometry, 1);
    EXPECT_NEAR(seats.GetShoeSeat(0, 0)->m_dEdgeY1, 500.0, 1e-9);
    EXPECT_EQ(seats.GetShoeSeat(0, 1)->m_bGeometry, 0);  // 0.9 beyond the half width 0.8
}

// A seat calculated before counts as calculated again only while the record's results are valid.
TEST(ShoeSeatInit, SeatsForgetTheirCalculationOnlyWhenTheResultsAreNotValid) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const CTarvoStructPier pier = seat_test::TaperedBeam();
    const CPierBeamInfo beam = BeamWithFirstCase();
    const CShoeLoadPositionArr line0 = Bearings({-2.0, 2.0});
    for (const std::int32_t done : {0, 1}) {
        for (const std::int32_t entered : {0, 1}) {
            CPierShoeSeatInfo seats;
            seats.m_nPositionRule = entered;
            seats.SetSeatCount(0, 2);
            for (std::ptrdiff_t k = 0; k < 2; ++k) seats.GetShoeSeat(0, k)->m_bComputed = 1;
            seats.m_bDone = done;
            ASSERT_EQ(InitShoeSeatData(seats, {pier, beam, {&line0, nullptr}}), 1);
            ASSERT_EQ(seats.GetSeatCount(0), 2u);
            for (std::ptrdiff_t k = 0; k < 2; ++k)
                EXPECT_EQ(seats.GetShoeSeat(0, k)->m_bComputed, done) << "done " << done << ", entered " << entered;
        }
    }
}

}  // namespace shoe_seat_init_test
}  // namespace pier::calc
