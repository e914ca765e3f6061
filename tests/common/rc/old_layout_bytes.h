#pragma once
// Expected bytes of the check-position records of older documents (before file version 3.04) and
// of the records they embed, built field by field from their layouts.

#include "support/le_bytes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace rc_test {

using test_support::LeBytes;

// An empty force table as the pier writes it: version 1, attribute, attribute 2, both hidden
// positions, two empty lists.
inline LeBytes& AppendEmptyForceTable(LeBytes& b) { return b.I32(1).I32(0).I32(-1).I32(-1).I32(-1).U16(0).U16(0); }

// An empty force table of object version 0, whose extra int up front (the legacy value) carries
// the pass word 1 into the converted result.
inline LeBytes& AppendPassedVersion0ForceTable(LeBytes& b) {
    return b.I32(0).I32(1).I32(0).I32(-1).I32(-1).I32(-1).U16(0).U16(0);
}

// The required reinforcement of an older bending case: version, then values first, first+1, ...
inline LeBytes& AppendOldNeedAs(LeBytes& b, double first) {
    b.I32(0);
    for (int i = 0; i < 13; ++i) b.F64(first + i);
    return b;
}

struct OldLayer {
    std::string_view bar = "";
    double cover = 0.0, area = 0.0, pitch = 0.0, standardPitch = 0.0, realCount = 0.0;
    std::int32_t count = 0;
};

// The older bending arrangement: pitch input, layer count, d, provided area, bar ratio, height,
// width, governing case, three layers and the required reinforcement (values from needFirst on).
struct OldArrangement {
    std::int32_t pitchInput = 0, layerCount = 0;
    double d = 0.0, provided = 0.0, ratio = 0.0, height = 0.0, width = 0.0;
    std::int32_t governing = 0;
    OldLayer layers[3];
    double needFirst = 0.0;
};

inline LeBytes& AppendOldArrangement(LeBytes& b, const OldArrangement& a) {
    b.I32(0).I32(0).I32(a.pitchInput).I32(a.layerCount).I32(-1);
    b.F64(a.d).F64(0.0).F64(a.provided).F64(a.ratio).F64(a.height).F64(a.width);
    b.I32(a.governing).F64(0.0).F64(0.0).F64(0.0);
    for (const OldLayer& l : a.layers) {
        b.I32(0).ShortString(l.bar).F64(l.cover).F64(l.area).F64(l.pitch).F64(l.standardPitch).F64(l.realCount);
        b.I32(l.count).I32(-1);
    }
    return AppendOldNeedAs(b, a.needFirst);
}

// The values of an older level-1 bending result: flags 2 and 3, result flag, word 5, buoyancy,
// case index, inertia direction, state word, D0..D18 as given.
struct OldMoment {
    std::int32_t flag2 = 1, flag3 = 1, resultFlag = 1, word5 = 0, buoyancy = 0;
    std::int32_t caseIndex = -1, inertia = 0, state = 3;
    double d[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0};
};

inline LeBytes& AppendOldMomentValues(LeBytes& b, const OldMoment& m) {
    b.I32(0).I32(0).I32(m.flag2).I32(m.flag3).I32(m.resultFlag).I32(m.word5).I32(m.buoyancy);
    b.ShortString("").I32(m.caseIndex).I32(m.inertia).I32(m.state);
    for (double v : m.d) b.F64(v);
    return b;
}

// CTarvoMomentResultV2: the values, two extra words, the block.
inline LeBytes& AppendMomentResultV2(LeBytes& b, const OldMoment& m, double needFirst) {
    AppendOldMomentValues(b, m).I32(0).I32(0);
    return AppendOldNeedAs(b, needFirst);
}

// CTarvoMomentResult: an empty force table, the values, the block.
inline LeBytes& AppendMomentResult(LeBytes& b, const OldMoment& m, double needFirst) {
    AppendOldMomentValues(AppendEmptyForceTable(b), m);
    return AppendOldNeedAs(b, needFirst);
}

// The head of a position of 3.00 to 3.03: version 0, print mode, reserved, kind bits, pile row,
// calculated, position OK, needs set-up, H, B, d, reference offset, distance, Y.
struct OldPositionHead {
    std::int32_t printMode = 2, reserved = 0, kindBits = 4, pileRow = -1, calculated = 0, ok = 0, setup = 1;
    double h = 0, b = 0, d = 0, reference = 0, distance = 0, y = 0;
};

// The head of a calculated, satisfied position with print mode 1, H 800, B 1000, d 700, reference
// offset 0.5 and distance 2.0: the values the older positions of the conversion tests are stored with.
inline OldPositionHead CalculatedPositionHead(std::int32_t reserved, double y) {
    OldPositionHead head;
    head.printMode = 1;
    head.reserved = reserved;
    head.calculated = 1;
    head.ok = 1;
    head.h = 800.0;
    head.b = 1000.0;
    head.d = 700.0;
    head.reference = 0.5;
    head.distance = 2.0;
    head.y = y;
    return head;
}

inline LeBytes& AppendOldPositionHead(LeBytes& b, const OldPositionHead& p) {
    b.I32(0).I32(p.printMode).I32(p.reserved).I32(p.kindBits).I32(p.pileRow).I32(p.calculated).I32(p.ok);
    return b.I32(p.setup).F64(p.h).F64(p.b).F64(p.d).F64(p.reference).F64(p.distance).F64(p.y);
}

// The older diagonal-bar record: three values, six indices, value, bar angle, then the shear info
// (first value, name, six values, count, three indices).
struct OldShearArrangement {
    std::int32_t values[3] = {0, 0, 0};
    std::int32_t indices[6] = {-1, -1, -1, -1, -1, -1};
    double value = 0.0, angle = 90.0;
    std::string_view bar = "";
    double infoValues[6] = {0, 0, 0, 0, 0, 0};
    std::int32_t count = 0;
    std::int32_t infoIndices[3] = {-1, -1, -1};
};

inline LeBytes& AppendOldShearArrangement(LeBytes& b, const OldShearArrangement& a) {
    for (std::int32_t v : a.values) b.I32(v);
    for (std::int32_t v : a.indices) b.I32(v);
    b.F64(a.value).F64(a.angle).I32(0).ShortString(a.bar);
    for (double v : a.infoValues) b.F64(v);
    b.I32(a.count);
    for (std::int32_t v : a.infoIndices) b.I32(v);
    return b;
}

// CTarvoShearResultV2: version, u2..u9 = 0, u10 the result flag, u11 and u12 = 1, u13 the pass
// word; an empty name, case 0, no inertia; d0..d31; two extra words.
inline LeBytes& AppendShearResultV2(LeBytes& b, std::int32_t resultFlag, std::int32_t pass,
                                    const std::array<double, 32>& d) {
    b.I32(0);
    for (int i = 0; i < 8; ++i) b.I32(0);         // u2..u9
    b.I32(resultFlag).I32(1).I32(1).I32(pass);  // u10 (w9 later), u11, u12, u13
    b.ShortString("").I32(0).I32(0);
    for (double v : d) b.F64(v);
    return b.I32(0).I32(0);
}

// The head of a level-2 list before 3.00: word 7, on/off flag, two unused ints, offset, overhang.
inline LeBytes& AppendLevel2HeadV2(LeBytes& b, std::int32_t on) {
    return b.I32(7).I32(on).I32(55).I32(66).F64(1.25).F64(2.75);
}

inline OldArrangement OneLayer() {
    OldArrangement a;
    a.layerCount = 1;
    a.d = 700.0;
    a.height = 800.0;
    a.width = 1000.0;
    a.layers[0] = {"D25", 100.0, 4053.6, 125.0, 125.0, 8.0, 8};
    return a;
}

// A bending position record before 3.00 without results of its own.
inline LeBytes& AppendMomentPositionV2(LeBytes& b, std::int32_t on, const OldArrangement& arrangement = OneLayer()) {
    b.I32(1).I32(1).I32(0).I32(on).I32(1);
    b.F64(800.0).F64(1000.0).F64(700.0).F64(0.0).F64(0.0).F64(0.3);
    rc_test::AppendOldArrangement(b, arrangement);
    return b.U16(0);
}

// The level-2 bending result before 3.00: version, ground motion 1, two ints, D0 = -120, E1,
// E2 = 2, D15 = 15, E3 .. E7 = 3 .. 7, E8 = 100, E9 = 9, three ints, the further word from version 1.
inline LeBytes& AppendOldEqMoment(LeBytes& b, std::int32_t version, double e1) {
    b.I32(version).I32(1).I32(-3).I32(-4);
    for (double v : {-120.0, e1, 2.0, 15.0, 3.0, 4.0, 5.0, 6.0, 7.0, 100.0, 9.0}) b.F64(v);
    b.I32(-5).I32(-6).I32(-7);
    if (version > 0) b.I32(77);
    return b;
}

// A shear position record before 3.00 with one result of its own (pass word 0).
inline LeBytes& AppendShearPositionV2(LeBytes& b, std::int32_t on) {
    b.I32(1).I32(1).I32(4).I32(1).I32(on).I32(1).I32(6).I32(1).I32(-1).I32(-1);
    b.F64(800.0).F64(1000.0).F64(700.0).F64(0.5).F64(2.0).F64(0.1).F64(0.2).F64(1.0).F64(0.35);
    rc_test::AppendOldShearArrangement(b, {});
    std::array<double, 32> d{};
    d[28] = 0.45;
    return rc_test::AppendShearResultV2(b.U16(1), 1, 0, d);
}

}  // namespace rc_test
