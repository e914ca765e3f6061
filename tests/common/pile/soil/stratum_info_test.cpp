// The strata and analysis layers of the pile model: the reduction factor DE, the current layouts
// against hand-built bytes, and what each older layout gives the values it lacks.

#include "common/pile/soil/formed_stratum_info.h"
#include "common/pile/soil/stratum_info.h"
#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace stratum_info_test {

using test_support::LeBytes;

// DE by the code's table of soil-constant reductions: 1, 2/3, 1/3, 1/6, 0, then the entered value.
TEST(StratumDEFactor, ByReductionTypeAndLevel) {
    struct Case { std::int32_t type; double stored; double expected; };
    const Case cases[] = {{0, 0.5, 1.0}, {1, 0.5, 2.0 / 3.0}, {2, 0.5, 1.0 / 3.0}, {3, 0.5, 1.0 / 6.0},
                          {4, 0.5, 0.0}, {5, 0.5, 0.5},       {7, 0.5, 0.0},       {-1, 0.5, 0.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(DEFactor(c.type, c.stored), c.expected) << "type " << c.type;

    CStratumInfo stratum;
    stratum.m_nDEType = 5;
    stratum.m_dDEValue = 0.4;
    stratum.m_nLevel2DEType = {2, 5};
    stratum.m_dLevel2DEValue = {0.9, 0.25};
    EXPECT_EQ(stratum.DEFactor(false, 0), 0.4);
    EXPECT_DOUBLE_EQ(stratum.DEFactor(true, 0), 1.0 / 3.0);
    EXPECT_EQ(stratum.DEFactor(true, 1), 0.25);
}

// Two doubles (a, a + 0.5) for a passive pressure or reaction-limit element.
LeBytes& Pair(LeBytes& b, double a) { return b.F64(a).F64(a + 0.5); }

// The stratum's values up to field 16: version, DE1 type 1, thickness 2, E0 3, DE1 value 4, kH 5 and
// 6, cohesive 1, DE2 type 3 and value 0.7 of variant 1, fields 11-16 as 11..16.
LeBytes StratumHead(std::int32_t version) {
    LeBytes b;
    b.I32(version).I32(1).F64(2.0).F64(3.0).F64(4.0).F64(5.0).F64(6.0).I32(1).I32(3).F64(0.7);
    for (int i = 11; i <= 16; ++i) b.F64(i);
    return b;
}

// A reaction limit of version 2 whose elements are A0 A1 B.. numbered from base.
LeBytes& ReactLimitV2(LeBytes& b, double base) {
    b.I32(2).F64(base);
    for (int i = 1; i <= 12; ++i) Pair(b, base + i);
    return b;
}

TEST(StratumInfo, TheCurrentLayout) {
    LeBytes current = StratumHead(3);
    current.F64(17.0).F64(17.5).I32(2).F64(0.8).F64(20.0);
    for (double a : {30.0, 31.0, 32.0, 33.0, 34.0, 35.0}) Pair(current, a);  // C, D, A0, B0, A1, B1
    ReactLimitV2(current, 100.0);
    ReactLimitV2(current, 200.0);
    CStratumInfo stratum;
    test_support::LoadRecord(stratum, current);
    EXPECT_EQ(stratum.m_dPairValues[1], 17.5);
    EXPECT_EQ(stratum.m_nLevel2DEType[0], 2);
    EXPECT_EQ(stratum.m_passiveC.m_dValues[0], 30.0);
    EXPECT_EQ(stratum.m_passiveA[1].m_dValues[0], 34.0);
    EXPECT_EQ(stratum.m_passiveB[1].m_dValues[1], 35.5);
    // Stored order A0, B0, A1, B1, C0, D0, A2, B2, A3, B3, C1, D1: D1 is the twelfth pair.
    EXPECT_EQ(stratum.m_reactLimits[1].m_d[1].m_dValues[0], 212.0);
    EXPECT_EQ(stratum.m_reactLimits[0].m_a[2].m_dValues[0], 107.0);
    EXPECT_EQ(test_support::StoreRecord(stratum), current.bytes());
    test_support::ExpectEveryTruncationRefused<CStratumInfo>(current);
}

TEST(StratumInfo, AVersionZeroStratumTakesFieldTwentyForBothPairValuesAndDropsItsOldLimits) {
    LeBytes old = StratumHead(0);
    old.F64(20.0);
    Pair(old, 32.0);  // A0
    Pair(old, 33.0);  // B0
    for (int i = 0; i < 2; ++i) {
        old.F64(1.0);
        Pair(old, 90.0);
        Pair(old, 91.0);
    }
    CStratumInfo stratum;
    stratum.m_reactLimits[1].m_dValue = 5.0;
    test_support::LoadRecord(stratum, old);
    EXPECT_EQ(stratum.m_nVersion, 3);
    EXPECT_EQ(stratum.m_dValue20, 20.0);
    EXPECT_EQ(stratum.m_dPairValues[0], 20.0);
    EXPECT_EQ(stratum.m_dPairValues[1], 20.0);
    EXPECT_EQ(stratum.m_nLevel2DEType[0], 3) << "variant 0 copies variant 1";
    EXPECT_EQ(stratum.m_dLevel2DEValue[0], 0.7);
    EXPECT_EQ(stratum.m_passiveA[1].m_dValues[0], 32.0);
    EXPECT_EQ(stratum.m_passiveC.m_dValues[0], 32.0);
    EXPECT_EQ(stratum.m_passiveD.m_dValues[1], 33.5);
    EXPECT_EQ(stratum.m_passiveB[1].m_dValues[1], 33.5);
    EXPECT_EQ(stratum.m_reactLimits[1].m_dValue, 0.0) << "the limits keep their defaults";
    test_support::ExpectEveryTruncationRefused<CStratumInfo>(old);
}

TEST(StratumInfo, AVersionTwoStratumHasOnePairValueAndItsOwnCAndD) {
    LeBytes old = StratumHead(2);
    old.F64(20.0).F64(17.0);
    for (double a : {30.0, 31.0, 32.0, 33.0}) Pair(old, a);  // C, D, A0, B0
    ReactLimitV2(old, 100.0);
    ReactLimitV2(old, 200.0);
    CStratumInfo stratum;
    test_support::LoadRecord(stratum, old);
    EXPECT_EQ(stratum.m_dPairValues[0], 17.0);
    EXPECT_EQ(stratum.m_dPairValues[1], 17.0);
    EXPECT_EQ(stratum.m_dValue20, 20.0);
    EXPECT_EQ(stratum.m_passiveC.m_dValues[0], 30.0);
    EXPECT_EQ(stratum.m_passiveA[1].m_dValues[0], 32.0);
    EXPECT_EQ(stratum.m_passiveB[1].m_dValues[0], 33.0);
    EXPECT_EQ(stratum.m_reactLimits[1].m_dValue, 200.0);
}

TEST(HeReactLimitInfo, OlderLimitsCopyTheElementsTheyLack) {
    LeBytes v0;
    v0.I32(0).F64(1.0);
    for (double a : {10.0, 11.0, 12.0, 13.0}) Pair(v0, a);  // C0, D0, A0, B0
    CHeReactLimitInfo limit;
    test_support::LoadRecord(limit, v0);
    EXPECT_EQ(limit.m_nVersion, 2);
    EXPECT_EQ(limit.m_c[1].m_dValues[0], 10.0);
    EXPECT_EQ(limit.m_d[1].m_dValues[1], 11.5);
    EXPECT_EQ(limit.m_a[3].m_dValues[0], 12.0);
    EXPECT_EQ(limit.m_b[2].m_dValues[0], 13.0);

    LeBytes v1;
    v1.I32(1).F64(1.0);
    for (double a : {10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0}) Pair(v1, a);  // C0 D0 A0 B0 C1 D1 A2 B2
    test_support::LoadRecord(limit, v1);
    EXPECT_EQ(limit.m_a[1].m_dValues[0], 12.0);
    EXPECT_EQ(limit.m_b[1].m_dValues[0], 13.0);
    EXPECT_EQ(limit.m_c[1].m_dValues[0], 14.0);
    EXPECT_EQ(limit.m_a[3].m_dValues[0], 16.0);
    EXPECT_EQ(limit.m_b[3].m_dValues[0], 17.0);
    test_support::ExpectEveryTruncationRefused<CHeReactLimitInfo>(v1);
}

// The layer up to its states: version, stratum 2, segment 1, thickness, diameter, E, I.
LeBytes LayerHead(std::int32_t version) {
    LeBytes b;
    b.I32(version).I32(2).I32(1).F64(0.5).F64(1000.0).F64(2.0e8).F64(0.05);
    return b;
}

LeBytes& States(LeBytes& b) {
    for (int s = 0; s < 3; ++s) b.F64(100.0 * (s + 1)).F64(0.3).F64(1.2);
    return b;
}

TEST(FormedStratumInfo, CurrentLayoutAndTheOlderOnes) {
    LeBytes current = LayerHead(3);
    current.F64(4.0e6).F64(0.2);
    States(current).F64(0.9).F64(1.0).F64(2.0).I32(3).F64(4.0).F64(5.0).I32(6).F64(7.0).F64(8.0).I32(9);
    CFormedStratumInfo layer;
    test_support::LoadRecord(layer, current);
    EXPECT_EQ(layer.m_states[2].kH, 300.0);
    EXPECT_EQ(layer.m_triples[1].value, 9);
    EXPECT_EQ(test_support::StoreRecord(layer), current.bytes());
    test_support::ExpectEveryTruncationRefused<CFormedStratumInfo>(current);

    LeBytes v1 = LayerHead(1);
    States(v1).F64(0.9).F64(1.0).F64(2.0).I32(3).F64(4.0).F64(5.0).I32(6);
    test_support::LoadRecord(layer, v1);
    EXPECT_EQ(layer.m_dSecondE, 0.0);
    EXPECT_EQ(layer.m_dSecondI, 0.0);
    EXPECT_EQ(layer.m_triples[0].value, 6);
    EXPECT_EQ(layer.m_triples[1].value, 6) << "one triple, which both take";
    EXPECT_EQ(layer.m_triples[1].first, 4.0);

    LeBytes v0 = LayerHead(0);
    States(v0);
    test_support::LoadRecord(layer, v0);
    EXPECT_EQ(layer.m_dFactor, 1.0);
    EXPECT_EQ(layer.m_triples[1].value, 0);
    EXPECT_EQ(layer.m_states[1].kH, 200.0);
}

}  // namespace stratum_info_test
