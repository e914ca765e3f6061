#pragma once
// The pier of the quantity tests: a cap beam 10 m long (5 m each side), 1 m deep at its ends and 2 m
// at the column, 2.0 m wide on top and 1.6 m under the full-depth part 4 m long, with a raised part
// 0.2 high on a 1.0 m strip; a column 2.0 × 3.0; and a rectangular hollow 1.2 × 2.0, 6 m high,
// narrowing to 0.8 × 1.6 over its upper 0.5 m.

#include "pier/model/structure/tarvo_struct_pier.h"

namespace quantity_test {

inline pier::CTarvoStructPier Beam() {
    pier::CTarvoStructPier p;
    p.m_dL1 = 10.0;
    p.m_dL1L = p.m_dL1R = 5.0;
    p.m_dH1 = 1.0;
    p.m_dH2 = 1.0;
    p.m_dB1 = 2.0;
    p.m_dB2 = 1.6;
    p.m_dL2 = 4.0;
    p.m_dB3 = 2.0;
    p.m_dL3 = 3.0;
    p.m_dHT = 0.2;
    p.m_dBT = 1.0;
    return p;
}

inline void GiveRectangularHollow(pier::CTarvoStructPier& p) {
    p.m_dBV = 1.2;
    p.m_dLV = 2.0;
    p.m_dHV = 6.0;
    p.m_dHVA = 0.5;
    p.m_dBVA = 0.8;
    p.m_dLVA = 1.6;
}

}  // namespace quantity_test
