#pragma once
// Expected bytes of the base part that every pile section writes first, built from its layout.

#include "support/le_bytes.h"

#include <cstdint>

namespace pile_test {

using test_support::LeBytes;

// A bending-stress result as a new one writes it: version 1, seven ints, nine reals.
inline LeBytes& AppendEmptyMomentResult(LeBytes& b) {
    b.I32(1);
    for (int i = 0; i < 7; ++i) b.I32(0);
    for (int i = 0; i < 9; ++i) b.F64(0.0);
    return b;
}

struct BaseValues {
    std::int32_t kind = 5;
    double D = 0.0, weight = 0.0, E = 0.0, I = 0.0, A = 0.0;
};

// Version 0, kind, section index −1, D, weight, E, I, A, start 0, computed −1, five zeros, the
// four stress results, two zero flags, twelve empty lists.
inline LeBytes& AppendBasePart(LeBytes& b, const BaseValues& v) {
    b.I32(0).I32(v.kind).I32(-1).F64(v.D).F64(v.weight).F64(v.E).F64(v.I).F64(v.A).F64(0.0).F64(-1.0);
    for (int i = 0; i < 5; ++i) b.F64(0.0);
    for (int i = 0; i < 4; ++i) AppendEmptyMomentResult(b);
    b.I32(0).I32(0);
    for (int i = 0; i < 12; ++i) b.U16(0);
    return b;
}

}  // namespace pile_test
