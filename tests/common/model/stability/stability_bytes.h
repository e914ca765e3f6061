#pragma once
// Stream bytes of the stability check records, built by hand from their field tables: every field
// holds its own field number (an int field the number, a real field the number as a double), step
// face k (0 or 1) holds 100 × (k + 1) plus its field number. A test reads such bytes and finds each
// value at the field that the table names.

#include "support/le_bytes.h"

namespace stability_test {

using test_support::LeBytes;

// The case record at a layout level: fields 1 to 21, then 22 to 29 from level 2 on.
inline LeBytes& AppendCaseRecord(LeBytes& b, int level) {
    for (int f = 1; f <= 8; ++f) b.I32(f);
    for (int f = 9; f <= 21; ++f) b.F64(f);
    if (level >= 2) b.I32(22).F64(23).F64(24).F64(25).I32(26).F64(27).F64(28).F64(29);
    return b;
}

inline LeBytes& AppendStepFace(LeBytes& b, int face) {
    const int base = 100 * (face + 1);
    b.I32(base + 1);
    for (int f = 2; f <= 17; ++f) b.F64(base + f);
    return b.I32(base + 18);
}

// The check record in the stored order (Ru' and Qa, fields 61 and 62, stand before the surcharge
// layers 53 to 60). With rewritten false: the stream at that level (35 from level 1, 67 to 70 from
// level 2, 71 from level 3). With rewritten true: the full layout that a record read at that level
// writes again (35 from field 30 below level 1, 67 to 70 zero below level 2, Ru from Ru' below 3).
inline LeBytes& AppendCheckRecord(LeBytes& b, int level, bool rewritten = false) {
    b.I32(1).I32(2).F64(3).I32(4).F64(5).F64(6).F64(7).I32(8);
    for (int f = 9; f <= 19; ++f) b.F64(f);
    b.I32(20).I32(21).F64(22).F64(23).F64(24).I32(25).I32(26);
    for (int f = 27; f <= 34; ++f) b.F64(f);
    if (rewritten || level >= 1) b.F64(level >= 1 ? 35 : 30);
    for (int f = 36; f <= 52; ++f) b.F64(f);
    b.F64(61).F64(62).I32(53).F64(54);
    for (int f = 55; f <= 60; ++f) b.F64(f);
    b.I32(63);
    AppendStepFace(b, 0);
    AppendStepFace(b, 1);
    b.I32(66);
    if (rewritten || level >= 2)
        for (int f = 67; f <= 70; ++f) b.F64(level >= 2 ? f : 0);
    if (rewritten || level >= 3) b.F64(level >= 3 ? 71 : 61);
    return b;
}

}  // namespace stability_test
