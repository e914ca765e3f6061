// The level-2 result of one side and motion type: the stream of every record version with the
// repairs of the older ones, the ordering and numbering of the points, and the plastic hinge
// length and allowable ductility against values worked by hand from the design code's formulas.

#include "common/model/globals.h"
#include "pier/model/column/column_test_bytes.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <vector>

namespace column_level2_result_test {

using column_model_test::Append;
using column_model_test::BytesOf;
using column_model_test::PositionBytes;
using pier::CColumnLevel2Result;
using pier::CColumnLV2SegmentResult;
using test_support::LeBytes;

// A value that tells the field it came from: field n holds n + 0.5.
double Field(int n) { return n + 0.5; }

// A point whose answers hold the moments of states 0 to 3.
void PointWithMoments(CColumnLV2SegmentResult& point, double m0, double m1, double m2, double m3) {
    const double moments[] = {m0, m1, m2, m3};
    for (int s = 0; s < 4; ++s) point.m_answers[s].m_dM = moments[s];
}

// A stored result of the given version, built from the layout: flags 1, ints 5 to 12 holding
// their field numbers, 13 and 14 set, field n holding n + 0.5; version 4 adds an inertia of 123.
LeBytes ResultBytes(std::int32_t v, std::int32_t present, const std::vector<std::uint8_t>& pointBytes = {}) {
    LeBytes b;
    b.I32(v).I32(1).I32(present).I32(1);
    if (v >= 1)
        for (int n = 5; n <= 12; ++n) b.I32(n);
    if (v >= 8) b.I32(1).I32(1);
    if (v >= 1)
        for (int n = 15; n <= 27; ++n) b.F64(Field(n));
    if (v >= 3) b.F64(Field(28)).F64(Field(29));
    if (v >= 1)
        for (int n = 30; n <= 43; ++n) b.F64(Field(n));
    if (v >= 2) b.I32(44);
    if (v >= 5) b.F64(Field(45)).F64(Field(46));
    if (v == 4) b.F64(Field(45));
    if (v >= 6) b.F64(Field(47));
    if (v >= 7) b.F64(Field(48));
    if (v >= 1) {
        for (int s = 0; s < 4; ++s) Append(b, BytesOf(pier::CColumnLV2MomentResult{}));
        Append(b, BytesOf(pier::CColumnLV2ShearResult{}));
        Append(b, BytesOf(pier::CColumnLV2ShearResult{}));
        if (pointBytes.empty()) {
            b.U16(0);
        } else {
            b.U16(1).NewClass(0, "CColumnLV2SegmentResult");
            Append(b, pointBytes);
        }
    }
    if (v == 4) {
        b.U16(2).NewClass(0, "CColumnLV2MomentInertiaSection");
        PositionBytes(b, 0x2, 0, -1, 0.0, 0).I32(0).F64(123.0);
        // Class numbers: the point's class 1 and the point 2 came first, so this class is 3.
        PositionBytes(b.OldClass(pointBytes.empty() ? 1 : 3), 0x80, 1, -1, 3.0, 0).I32(0).F64(99.0);
    }
    return b;
}

TEST(ColumnLevel2ResultStream, NewResultWritesVersionEight) {
    LeBytes expected;
    expected.I32(8).I32(1).I32(0).I32(0).I32(2).Zeros(7 * 4).I32(0).I32(0).Zeros(29 * 8).I32(0).Zeros(4 * 8);
    for (int s = 0; s < 4; ++s) expected.I32(1).I32(-1).Zeros(8 * 8);  // governing point −1
    for (int k = 0; k < 2; ++k) expected.I32(1).I32(0).Zeros(16 * 8);
    expected.U16(0);
    CColumnLevel2Result result;
    EXPECT_EQ(test_support::StoreRecord(result), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CColumnLevel2Result>(expected);
}

TEST(ColumnLevel2ResultStream, EveryVersionReadsItsFieldsInPlace) {
    CColumnLV2SegmentResult point;
    PointWithMoments(point, 10.0, 50.0, 60.0, 80.0);
    const std::vector<std::uint8_t> pointBytes = BytesOf(point);
    for (std::int32_t v = 0; v <= 8; ++v) {
        SCOPED_TRACE(v);
        CColumnLevel2Result read;
        read.m_dBeamInertia = -7.0;  // versions 2 and 3 leave the inertias as they were
        read.m_dColumnInertia = -8.0;
        test_support::LoadRecord(read, ResultBytes(v, 1, pointBytes));
        EXPECT_EQ(read.m_bRequested, 1);
        EXPECT_EQ(read.m_nFailureMode, v >= 1 ? 7 : 0);
        EXPECT_EQ(read.m_dPu, v >= 1 ? Field(15) : 0.0);
        EXPECT_EQ(read.m_dAlpha, v >= 1 ? Field(27) : 0.0);
        EXPECT_EQ(read.m_dDelta0, v >= 3 ? Field(28) : 0.0);
        EXPECT_EQ(read.m_dCdKhc, v >= 3 ? Field(29) : 0.0);
        EXPECT_EQ(read.m_dCsFactor, v >= 1 ? Field(43) : 0.0);
        EXPECT_EQ(read.m_bMuaLimited, v >= 2 ? 44 : 0);
        const double beam = v >= 4 ? Field(45) : v >= 2 ? -7.0 : 0.0;
        const double column = v >= 5 ? Field(46) : v == 4 ? 123.0 : v >= 2 ? -8.0 : 0.0;
        EXPECT_EQ(read.m_dBeamInertia, beam);
        EXPECT_EQ(read.m_dColumnInertia, column);
        // Before version 6 the bound khc was field 22; before 7 there was no φ0.
        EXPECT_EQ(read.m_dCzKhc0, v >= 6 ? Field(47) : v >= 1 ? Field(22) : 0.0);
        EXPECT_EQ(read.m_dPhi0, v >= 7 ? Field(48) : 0.0);
        EXPECT_EQ(read.GetItemCount(), v >= 1 ? 1u : 0u);
        // Judgements Mc ≤ My and My ≤ Mu: stored from version 8, rebuilt from the points before.
        EXPECT_EQ(read.m_bMcBelowMy, 1);
        EXPECT_EQ(read.m_bMyBelowMu, 1);
        EXPECT_EQ(read.m_nVersion, v);
    }
}

TEST(ColumnLevel2ResultStream, OlderJudgementsAreRebuiltFromThePoints) {
    struct Case {
        double m0, m1, m3;
        std::int32_t present;
        std::int32_t mcBelowMy, myBelowMu;
    };
    const Case cases[] = {
        {60.0, 50.0, 80.0, 1, 0, 1},  // the first-yield moment below the cracking moment
        {10.0, 50.0, 40.0, 1, 1, 0},  // the ultimate moment below the first-yield moment
        {60.0, 50.0, 40.0, 0, 0, 0},  // not present: the values read (none) stay
    };
    for (const Case& c : cases) {
        CColumnLV2SegmentResult point;
        PointWithMoments(point, c.m0, c.m1, 0.0, c.m3);
        CColumnLevel2Result read;
        test_support::LoadRecord(read, ResultBytes(7, c.present, BytesOf(point)));
        EXPECT_EQ(read.m_bMcBelowMy, c.mcBelowMy);
        EXPECT_EQ(read.m_bMyBelowMu, c.myBelowMu);
    }
    // Version 8 keeps what it stored whatever the points say.
    CColumnLV2SegmentResult point;
    PointWithMoments(point, 60.0, 50.0, 0.0, 40.0);
    CColumnLevel2Result read;
    test_support::LoadRecord(read, ResultBytes(8, 1, BytesOf(point)));
    EXPECT_EQ(read.m_bMcBelowMy, 1);
    EXPECT_EQ(read.m_bMyBelowMu, 1);
    // Written back in the current layout, which reads to the same values.
    CColumnLevel2Result again;
    test_support::LoadRecord(again, test_support::StoreRecord(read));
    EXPECT_EQ(test_support::StoreRecord(again), test_support::StoreRecord(read));
}

std::vector<double> Ys(const CColumnLevel2Result& result) {
    std::vector<double> ys;
    for (std::size_t i = 0; i < result.GetItemCount(); ++i) ys.push_back(result.GetItem(static_cast<std::ptrdiff_t>(i))->m_dY);
    return ys;
}

TEST(ColumnLevel2Result, PointsRunDownTheColumnByDistanceBelowTheInertiaForce) {
    CColumnLevel2Result result;
    for (double y : {1.0, 3.0, 2.0}) EXPECT_EQ(result.InsertSegmentAt(y, 10.0 - y, 0x1), 1);
    EXPECT_EQ(Ys(result), (std::vector<double>{1.0, 2.0, 3.0}));

    struct Case {
        std::int32_t existing, added;
        std::size_t points;  // at y = 2.0 afterwards
        std::int32_t firstKinds;
    };
    const Case cases[] = {
        {0x100, 0x80, 2, 0x100},   // the other side of a section change: a second point after it
        {0x1000, 0x800, 2, 0x1000},
        {0x20, 0x40, 2, 0x20},
        {0x10, 0x8, 2, 0x10},
        {0x100, 0x2, 1, 0x102},    // no shared discontinuity: the kinds join
        {0x100, 0x800, 1, 0x900},  // sides of different discontinuities join as well
    };
    for (const Case& c : cases) {
        CColumnLevel2Result r;
        r.InsertSegmentAt(1.0, 9.0, 0x4);
        r.InsertSegmentAt(2.0, 8.0, c.existing);
        r.InsertSegmentAt(3.0, 7.0, 0x2);
        r.InsertSegmentAt(2.00005, 8.0, c.added);
        EXPECT_EQ(r.GetItemCount(), 2 + c.points);
        EXPECT_EQ(r.GetItem(1)->m_nKinds, c.firstKinds);
        if (c.points == 2) {
            EXPECT_EQ(r.GetItem(2)->m_nKinds, c.added);
        }
        EXPECT_EQ(r.GetItem(static_cast<std::ptrdiff_t>(r.GetItemCount()) - 1)->m_dY, 3.0);
    }

    EXPECT_EQ(result.InsertSegmentAfter(0, 1.5, 8.5, 0x1), 1);
    EXPECT_EQ(result.InsertSegmentAfter(-1, 0.5, 9.5, 0x4), 1);
    EXPECT_EQ(Ys(result), (std::vector<double>{0.5, 1.0, 1.5, 2.0, 3.0}));
    EXPECT_EQ(result.InsertSegmentAfter(5, 9.0, 1.0, 0x1), 0);
    EXPECT_EQ(result.InsertSegmentAfter(-2, 9.0, 1.0, 0x1), 0);
    EXPECT_EQ(result.GetItem(5), nullptr);
    EXPECT_EQ(result.GetItem(-1), nullptr);
}

TEST(ColumnLevel2Result, NumberingCountsSectionsZonesAndTheHollowPartFromTheTop) {
    // From the top: a point, the hollow part's upper end (hollow side), a section change (section
    // below), a tie zone change (zone below), the hollow part's lower end (solid side), the base.
    CColumnLevel2Result result;
    const std::int32_t kinds[] = {0x4, 0x20, 0x80, 0x800, 0x8, 0x2};
    for (int i = 0; i < 6; ++i) result.InsertSegmentAt(i * 1.0, 10.0 - 2.0 * i, kinds[i]);
    result.NumberSegments(3, 2, 9.0);
    const std::int32_t sections[] = {2, 2, 1, 1, 1, 1};
    const std::int32_t zones[] = {1, 1, 1, 0, 0, 0};
    const std::int32_t regions[] = {0, 1, 1, 1, 0, 0};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(result.GetItem(i)->m_nSectionIndex, sections[i]);
        EXPECT_EQ(result.GetItem(i)->m_nTieZone, zones[i]);
        EXPECT_EQ(result.GetItem(i)->m_nRegion, regions[i]);
    }
    // A first point below the upper end of the hollow part starts inside it.
    result.NumberSegments(3, 2, 12.0);
    EXPECT_EQ(result.GetItem(0)->m_nRegion, 1);
    result.NumberSegments(1, 0, -1.0);
    EXPECT_EQ(result.GetItem(0)->m_nTieZone, -1);
}

TEST(ColumnLevel2Result, PresenceWeightFactorAndStateDisplacements) {
    CColumnLevel2Result result;
    result.InsertSegmentAt(1.0, 5.0, 0x1);
    result.SetResultPresent(1);
    EXPECT_EQ(result.GetItemCount(), 1u);
    result.SetResultPresent(0);
    EXPECT_EQ(result.GetItemCount(), 0u);

    const double factors[] = {0.5, 0.5, 1.0};
    for (int mode = 0; mode < 3; ++mode) {
        result.m_nFailureMode = mode;
        result.UpdateWeightFactor();
        EXPECT_EQ(result.m_dCp, factors[mode]);
    }

    for (int s = 0; s < 4; ++s) result.m_states[s].m_dDelta = 0.01 * (s + 1);
    result.m_dDelta0 = 0.003;
    EXPECT_EQ(result.GetStateDisplacement(3), 0.04);
    EXPECT_EQ(result.GetStateDisplacement(-1), 0.003);
    EXPECT_EQ(result.GetStateDisplacement(4), 0.003);
}

TEST(ColumnLevel2Result, PlasticHingeLengthByTheDesignCode) {
    // Lp = 0.2·h − 0.1·D, kept within 0.1·D and 0.5·D.
    struct Case {
        double h, D, raw, Lp;
    };
    const Case cases[] = {
        {10.0, 2.0, 1.8, 1.0},    // above 0.5·D = 1.0
        {3.0, 2.5, 0.35, 0.35},   // inside 0.25 .. 1.25
        {1.0, 2.0, 0.0, 0.2},     // below 0.1·D = 0.2
        {8.0, 3.0, 1.3, 1.3},
    };
    for (const Case& c : cases) {
        CColumnLevel2Result result;
        result.m_dD = c.D;
        result.UpdatePlasticHingeLength(c.h);
        EXPECT_NEAR(result.m_dLpRaw, c.raw, 1e-12) << c.h;
        EXPECT_NEAR(result.m_dLp, c.Lp, 1e-12) << c.h;
    }
}

TEST(ColumnLevel2Result, AllowableDuctilityByTheDesignCode) {
    // μa = 1 + (δu − δy)/(α·(δy − δ0)) for flexural failure, 1.0 otherwise.
    test_support::GlobalsScope globals;
    struct Case {
        int edition, failureMode;
        double alpha, delta0;
        int ok;
        double mua;
    };
    const Case cases[] = {
        {4, 0, 2.4, 0.0, 1, 1.0 + 0.08 / 0.048},    // δy 0.02 (state 2), δu 0.10: 2.6667
        {4, 0, 2.4, 0.005, 1, 1.0 + 0.08 / 0.036},  // with the eccentric moments' δ0: 3.2222
        {2, 0, 1.5, 0.0, 1, 3.0},                   // older editions: δy of state 1 (0.025)
        {4, 1, 2.4, 0.0, 1, 1.0},                   // shear failure after flexural damage
        {4, 0, 0.0, 0.0, 0, -5.0},                  // no safety factor: left as it was
        {4, 0, 2.4, 0.02, 0, -5.0},                 // δ0 reaching δy: left as it was
    };
    for (const Case& c : cases) {
        g_CodeEdition = c.edition;
        CColumnLevel2Result result;
        result.m_states[1].m_dDelta = 0.025;
        result.m_states[2].m_dDelta = 0.02;
        result.m_states[3].m_dDelta = 0.10;
        result.m_nFailureMode = c.failureMode;
        result.m_dAlpha = c.alpha;
        result.m_dDelta0 = c.delta0;
        result.m_dMuaComputed = -5.0;
        EXPECT_EQ(result.UpdateComputedDuctility(), c.ok);
        EXPECT_NEAR(result.m_dMuaComputed, c.mua, 1e-12);
    }
}

TEST(ColumnLevel2Result, CopyIsDeepWithThePoints) {
    CColumnLevel2Result result;
    result.m_dPu = 1234.5;
    result.m_states[3].m_nGoverningPoint = 2;
    result.m_ps.m_dSc = 55.0;
    result.InsertSegmentAt(1.0, 4.0, 0x2);
    result.GetItem(0)->m_answers[1].m_dM = 77.0;
    CColumnLevel2Result copy;
    copy.InsertSegmentAt(5.0, 1.0, 0x1);
    copy.CopyFrom(result);
    EXPECT_EQ(test_support::StoreRecord(copy), test_support::StoreRecord(result));
    EXPECT_NE(copy.GetItem(0), result.GetItem(0));
}

}  // namespace column_level2_result_test
