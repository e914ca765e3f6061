// Stability input of a direct foundation and the per-direction summary: defaults in both unit
// systems, the stream byte for byte from the field tables, the record of object version 0 without
// γ, and what the calculation derives before its checks (φ held at 45, the cohesion ratio C/Co).

#include "pier/model/stability/safety_basic_info.h"
#include "pier/model/stability/safety_direct_info.h"

#include "common/model/globals.h"
#include "common/model/loads/unit_weight.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace safety_direct_info_test {

using pier::CTarvoSafetyBasicInfo;
using pier::CTarvoSafetyDirectInfo;
using test_support::LeBytes;

// The stream of a new record, built from the field table: version 1; fields 2 to 24; fields 25 to
// 40 with qo and Co given; γ; two zero slope records; the ordinary and seismic allowable values.
LeBytes NewRecordBytes(double qoCo, int version = 1, bool withGamma = true) {
    LeBytes b;
    b.I32(version);
    for (int v : {0, 2, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0}) b.I32(v);
    for (double v : {-0.3, -0.3, -0.3, qoCo, qoCo, 1.0, 1.0, 20.0, 10.0, 20.0, 10.0, 30.0, 0.0, 0.6, 0.0, 0.0})
        b.F64(v);
    if (withGamma) b.F64(1.0);
    for (int slope = 0; slope < 2; ++slope) b.I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0);
    b.I32(0).F64(600.0).F64(1.5).F64(6.0).F64(3.0).F64(3.0);
    b.I32(0).F64(900.0).F64(1.2).F64(3.0).F64(2.0).F64(2.0);
    return b;
}

TEST(SafetyDirectInfo, ANewRecordFollowsTheUnitSystemOnlyInQoAndCo) {
    test_support::GlobalsScope globals;
    for (int unitSystem : {1, 0}) {
        SCOPED_TRACE("unit system " + std::to_string(unitSystem));
        g_UnitSystem = unitSystem;
        CTarvoSafetyDirectInfo info;
        const double qoCo = unitSystem == 1 ? 10.0 : 1.0;
        EXPECT_EQ(info.m_dQo, qoCo);
        EXPECT_EQ(info.m_dCo, qoCo);
        EXPECT_EQ(pier::UnitFactorCmOrMm(), qoCo);
        EXPECT_EQ(test_support::StoreRecord(info), NewRecordBytes(qoCo).bytes());
    }
    EXPECT_EQ(pier::UnitFactorOne(), 1.0);
    EXPECT_EQ(pier::DefaultSizeEffectExponent(), -0.3);
    test_support::ExpectEveryTruncationRefused<CTarvoSafetyDirectInfo>(NewRecordBytes(10.0));
}

// A value in the first and last place of each group lands where the field table puts it.
TEST(SafetyDirectInfo, FieldsStandInTheOrderOfTheTable) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CTarvoSafetyDirectInfo info;
    info.m_nSlopePosition = 7;          // field 2
    info.m_bStepSurfaceCheck = 8;       // field 19
    info.m_nFactorGraph = 9;            // field 24
    info.m_dLambda = -0.5;              // field 25
    info.m_dPhi = 35.0;                 // field 36
    info.m_dGroundValue40 = 4.5;        // field 40
    info.m_dGamma = 1.25;               // field 41
    info.m_slopes[1].m_dH2 = 2.5;       // perpendicular slope, h2
    info.m_seismicAllow.m_dFc = 1.75;

    LeBytes b;
    b.I32(1).I32(7);
    for (int v : {2, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 8, 0, 0, 0, 1, 9}) b.I32(v);
    for (double v : {-0.5, -0.3, -0.3, 10.0, 10.0, 1.0, 1.0, 20.0, 10.0, 20.0, 10.0, 35.0, 0.0, 0.6, 0.0, 4.5})
        b.F64(v);
    b.F64(1.25);
    b.I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0);
    b.I32(0).F64(0.0).F64(0.0).F64(0.0).F64(2.5);
    b.I32(0).F64(600.0).F64(1.5).F64(6.0).F64(3.0).F64(3.0);
    b.I32(0).F64(900.0).F64(1.2).F64(3.0).F64(2.0).F64(1.75);
    EXPECT_EQ(test_support::StoreRecord(info), b.bytes());

    CTarvoSafetyDirectInfo read;
    test_support::LoadRecord(read, b);
    CTarvoSafetyDirectInfo copy;
    copy.CopyFrom(read);
    EXPECT_EQ(test_support::StoreRecord(copy), b.bytes());
}

TEST(SafetyDirectInfo, AVersionZeroRecordReadsWithoutGammaAndIsWrittenWithIt) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    const LeBytes old = NewRecordBytes(10.0, 0, false);
    CTarvoSafetyDirectInfo info;
    info.m_dGamma = 3.0;
    test_support::LoadRecord(info, old);
    EXPECT_EQ(info.m_dGamma, 1.0);
    EXPECT_EQ(test_support::StoreRecord(info), NewRecordBytes(10.0).bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoSafetyDirectInfo>(old);
}

TEST(SafetyDirectInfo, PreparingTheCheckHoldsPhiAndBoundsTheCohesionRatio) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    // C/Co with Co = 10: 25 gives 2.5; 5 gives 0.5, raised to 1.0; 200 gives 20, held at 10.0;
    // 12.34 gives 1.234 to three decimals.
    const struct {
        double c;
        int fixed;
        double ratio;
    } cases[] = {{25.0, 0, 2.5}, {5.0, 0, 1.0}, {200.0, 0, 10.0}, {12.34, 0, 1.234}, {25.0, 1, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("C " + std::to_string(c.c) + ", fixed " + std::to_string(c.fixed));
        CTarvoSafetyDirectInfo info;
        info.m_dC = c.c;
        info.m_nSizeEffectFixed = c.fixed;
        info.PrepareForCheck(CUnitWeight{});
        EXPECT_DOUBLE_EQ(info.m_dCohesionRatio, c.ratio);
    }

    CTarvoSafetyDirectInfo info;
    info.m_dPhi = 50.0;
    CUnitWeight weights;
    weights.m_dSurcharge = 17.0;
    weights.m_dSurchargeSubmerged = 8.0;
    weights.m_dGround = 21.0;
    weights.m_dGroundSubmerged = 12.0;
    info.PrepareForCheck(weights);
    EXPECT_EQ(info.m_dPhi, 45.0);
    EXPECT_EQ(info.m_dSurchargeWeight, 17.0);
    EXPECT_EQ(info.m_dSurchargeWeightSubmerged, 8.0);
    EXPECT_EQ(info.m_dBearingWeight, 21.0);
    EXPECT_EQ(info.m_dBearingWeightSubmerged, 12.0);
    info.m_dPhi = 40.0;
    info.PrepareForCheck(weights);
    EXPECT_EQ(info.m_dPhi, 40.0);

    // A reference cohesion of 0 has no ratio: no size effect rather than a ratio that is not a number.
    info.m_dCo = 0.0;
    info.PrepareForCheck(weights);
    EXPECT_EQ(info.m_dCohesionRatio, 1.0);
}

LeBytes BasicInfoFields(LeBytes b) {
    for (int v : {12, 1, 2, 3, 4, -1, 2}) b.I32(v);
    return b.F64(10.0).F64(8.0).F64(1.5).F64(7.0);
}

CTarvoSafetyBasicInfo CalculatedBasicInfo() {
    CTarvoSafetyBasicInfo info;
    info.m_nResultCount = 12;
    info.m_nFailedReaction = 1;
    info.m_nFailedSliding = 2;
    info.m_nFailedEccentricity = 3;
    info.m_nFailedBearing = 4;
    info.m_nFailedStepSurface = -1;
    info.m_nBaseShape = 2;
    info.m_dB = 10.0;
    info.m_dWidthAcross = 8.0;
    info.m_dStepHeight = 1.5;
    info.m_dLowestBaseWidth = 7.0;
    return info;
}

TEST(SafetyBasicInfo, CurrentAndOldLayouts) {
    CTarvoSafetyBasicInfo fresh;
    LeBytes freshBytes;
    freshBytes.I32(0);
    for (int i = 0; i < 6; ++i) freshBytes.I32(-1);
    freshBytes.I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0);
    EXPECT_EQ(test_support::StoreRecord(fresh), freshBytes.bytes());

    CTarvoSafetyBasicInfo info = CalculatedBasicInfo();
    LeBytes version;
    version.I32(0);
    const LeBytes current = BasicInfoFields(version);
    EXPECT_EQ(test_support::StoreRecord(info), current.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoSafetyBasicInfo>(current);

    // Documents before 4.11: the same fields without the version.
    CTarvoSafetyBasicInfo old;
    old.m_nVersion = 5;
    platform::Archive ar(BasicInfoFields(LeBytes{}));
    old.SerializeOld(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
    EXPECT_EQ(old.m_nVersion, 0);
    EXPECT_EQ(test_support::StoreRecord(old), current.bytes());
}

TEST(SafetyBasicInfo, ResettingTheCountsKeepsWidthsAndShape) {
    CTarvoSafetyBasicInfo info = CalculatedBasicInfo();
    info.ResetCounts();
    for (std::int32_t count : {info.m_nResultCount, info.m_nFailedReaction, info.m_nFailedSliding,
                               info.m_nFailedEccentricity, info.m_nFailedBearing, info.m_nFailedStepSurface})
        EXPECT_EQ(count, -1);
    EXPECT_EQ(info.m_nBaseShape, 2);
    EXPECT_EQ(info.m_dB, 10.0);
    EXPECT_EQ(info.m_dWidthAcross, 8.0);
    EXPECT_EQ(info.m_dStepHeight, 1.5);
    EXPECT_EQ(info.m_dLowestBaseWidth, 7.0);
}

}  // namespace safety_direct_info_test
