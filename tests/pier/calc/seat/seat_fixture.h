#pragma once
// Cap beams of the bridge-seat tests: a tapered beam 1.0 + 1.0 m deep, 2.0 m wide at the top and
// 1.6 m at the underside over the full-height length L2 = 4 m, 5 m to either tip, on a column
// 2.0 m along the bridge axis; and seats on it (SI units, spacings in mm).

#include "pier/model/seat/shoe_seat_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"

namespace seat_test {

inline pier::CTarvoStructPier TaperedBeam() {
    pier::CTarvoStructPier pier;
    pier.m_dH1 = 1.0;
    pier.m_dH2 = 1.0;
    pier.m_dB1 = 2.0;
    pier.m_dB2 = 1.6;
    pier.m_dB3 = 2.0;
    pier.m_dL3 = 3.0;
    pier.m_dL1L = pier.m_dL1R = 5.0;
    pier.m_dL1 = 10.0;
    pier.m_dL2 = 4.0;
    return pier;
}

// A point seat (type 2) at (x, y) whose governing edge lies on side `side`.
inline pier::CShoeSeatInfo PointSeat(double x, double y, int side) {
    pier::CShoeSeatInfo seat;
    seat.m_nShoeType = 1;
    seat.m_dX = x;
    seat.m_dY = y;
    seat.m_bSideFlag = side;
    return seat;
}

// An anchor group (type 1) Lh long along the beam and Lv wide across it.
inline pier::CShoeSeatInfo BoltGroup(double x, double y, int side, double Lv, double Lh) {
    pier::CShoeSeatInfo seat = PointSeat(x, y, side);
    seat.m_nShoeType = 0;
    seat.m_dLv = Lv;
    seat.m_dLh = Lh;
    return seat;
}

}  // namespace seat_test
