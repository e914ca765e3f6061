#pragma once
// Expected bytes of the pile-head spring records, built from their layouts.

#include "support/le_bytes.h"

#include <array>

namespace pile_test {

using test_support::LeBytes;

// Version 2 and K1..K4.
inline LeBytes& AppendSpringBase(LeBytes& b, const std::array<double, 4>& k = {}) {
    b.I32(2);
    for (double v : k) b.F64(v);
    return b;
}

// Version 1, two zero spring bases, and an empty data list.
inline LeBytes& AppendEmptyPileBane(LeBytes& b) {
    b.I32(1);
    AppendSpringBase(b);
    AppendSpringBase(b);
    return b.U16(0);
}

}  // namespace pile_test
