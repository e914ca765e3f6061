#pragma once
// Expected bytes of the stability result base as a pile-foundation document holds it, built from
// the layout: the short force table of the pile program, then the case fields.

#include "support/le_bytes.h"

#include <array>
#include <cstdint>

namespace pile_test {

using test_support::LeBytes;

// The force table in the pile program's form: version 1, attribute, no elements, no arbitrary loads.
inline LeBytes& AppendEmptyPileForceTable(LeBytes& b, std::int32_t attribute = 0) {
    return b.I32(1).I32(attribute).U16(0).U16(0);
}

struct ResultBaseFields {
    std::int32_t version = 1;
    std::int32_t caseIndex = 0, inertia = 0, buoyancy = 0, value5 = 2, situation = 0, value7 = 0;
    double factor = 1.0;
    std::int32_t firstKeyPresent = 0, firstKey = 0, springState = 0;
    std::array<double, 20> values{};
    std::int32_t secondKeyPresent = 0, secondKey = 0;
};

// The fields after the force table; the second key only for version 1 or more.
inline LeBytes& AppendResultBaseFields(LeBytes& b, const ResultBaseFields& f) {
    b.I32(f.version).I32(f.caseIndex).I32(f.inertia).I32(f.buoyancy).I32(f.value5).I32(f.situation).I32(f.value7);
    b.F64(f.factor).I32(f.firstKeyPresent).I32(f.firstKey).I32(f.springState);
    for (double v : f.values) b.F64(v);
    if (f.version >= 1) b.I32(f.secondKeyPresent).I32(f.secondKey);
    return b;
}

}  // namespace pile_test
