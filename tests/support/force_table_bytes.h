#pragma once
// Bytes of a force table without elements as the pier writes it: version 1, attribute 0, attribute 2
// and both hidden-element positions −1, then the two empty lists.

#include "support/le_bytes.h"

namespace test_support {

inline LeBytes& AppendEmptyForceTable(LeBytes& b) { return b.I32(1).I32(0).I32(-1).I32(-1).I32(-1).U16(0).U16(0); }

}  // namespace test_support
