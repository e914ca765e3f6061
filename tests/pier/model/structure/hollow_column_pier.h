#pragma once
// The pier of the column-section tests: a hollow column 2.0 along and 3.0 across the bridge axis
// (or of diameter 2.0), its hollow 1.2 × 2.0 (diameter 1.2) from 1 m to 7 m above the column base.

#include "pier/model/structure/tarvo_struct_pier.h"

namespace pier_test {

inline pier::CTarvoStructPier HollowColumn(int shape) {
    pier::CTarvoStructPier pier;
    pier.m_nColumnShape = shape;
    pier.m_bHollow = 1;
    pier.m_dB3 = 2.0;
    pier.m_dL3 = shape == 1 ? 2.0 : 3.0;
    pier.m_dHollowBottom = 1.0;
    pier.m_dHV = 6.0;
    pier.m_dBV = pier.m_dBVA = pier.m_dBVB = 1.2;
    pier.m_dLV = pier.m_dLVA = pier.m_dLVB = shape == 1 ? 1.2 : 2.0;
    return pier;
}

}  // namespace pier_test
