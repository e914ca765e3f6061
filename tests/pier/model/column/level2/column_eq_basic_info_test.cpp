// The basic data of the column's level-2 check: its defaults, the zone and importance factors, the
// design horizontal seismic coefficient at the ground surface against the design code's table, the
// choice of entered or computed coefficients, and its stream with the messages.

#include "pier/model/column/level2/column_eq_basic_info.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace column_eq_basic_info_test {

using pier::CColumnEqBasicInfo;
using test_support::LeBytes;

TEST(ColumnEqBasicInfo, Defaults) {
    const CColumnEqBasicInfo basic;
    EXPECT_EQ(basic.m_nKhcInputAxis, 0);  // 計算値を用いる
    EXPECT_EQ(basic.m_nKhcInputPerp, 0);
    EXPECT_EQ(basic.m_nBeamStiffnessAxis, 1);  // 剛体として取扱う
    EXPECT_EQ(basic.m_nBeamStiffnessPerp, 1);
    EXPECT_EQ(basic.m_bResidualCheck, 1);
    EXPECT_EQ(basic.m_nDivisions, 50);
    EXPECT_EQ(basic.m_nZone, 0);
    EXPECT_EQ(basic.m_dZoneFactor, 1.0);
    EXPECT_EQ(basic.m_nGroundType, 0);
    EXPECT_EQ(basic.m_nImportance, 0);
    EXPECT_EQ(basic.m_dImportanceFactor, 1.0);
    EXPECT_EQ(basic.m_dMuLimit, 8.0);
    EXPECT_EQ(basic.m_bEquivalentWeight, 1);
    EXPECT_EQ(basic.m_bLevel2Mark, 1);
    EXPECT_EQ(basic.m_bLevel2Confirmed, 0);
    EXPECT_EQ(basic.GetMessageCount(), 0u);
}

TEST(ColumnEqBasicInfo, ZoneAndImportanceFactors) {
    // Zone Ａ, Ｂ, Ｃ: cz 1.0, 0.85, 0.7; importance class 1 (Ｂ種 or ２級): 0.8.
    const double cz[] = {1.0, 0.85, 0.7};
    for (int zone = 0; zone < 3; ++zone) {
        CColumnEqBasicInfo basic;
        basic.m_nZone = zone;
        basic.m_nImportance = zone == 1 ? 1 : 0;
        basic.RefreshFactors();
        EXPECT_EQ(basic.m_dZoneFactor, cz[zone]);
        EXPECT_EQ(basic.m_dImportanceFactor, zone == 1 ? 0.8 : 1.0);
    }
}

TEST(ColumnEqBasicInfo, GroundSurfaceCoefficientByTheDesignCode) {
    // khg0 of the code's table: type I 0.3, 0.35, 0.4 and type II 0.8, 0.7, 0.6 for ground types
    // Ⅰ, Ⅱ, Ⅲ; times cz, to 2 decimals; the limited form is at least 0.3 (I) or 0.6 (II).
    struct Case {
        int ground, zone, typeII, limited;
        double expected;  // worked by hand
    };
    const Case cases[] = {
        {0, 0, 0, 1, 0.3},  {1, 0, 0, 1, 0.35}, {2, 0, 0, 1, 0.4},
        {0, 0, 1, 1, 0.8},  {1, 0, 1, 1, 0.7},  {2, 0, 1, 1, 0.6},
        {2, 2, 1, 1, 0.6},   // 0.6 × 0.7 = 0.42, raised to the limit
        {2, 2, 1, 0, 0.42},
        {1, 1, 0, 0, 0.3},   // 0.35 × 0.85 = 0.2975 → 0.30
        {1, 1, 0, 1, 0.3},   // 0.2975 below 0.3
        {0, 1, 1, 1, 0.68},  // 0.8 × 0.85
        {2, 1, 0, 0, 0.34},  // 0.4 × 0.85
        {0, 2, 0, 0, 0.21},  // 0.3 × 0.7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ground " << c.ground << " zone " << c.zone << " type " << c.typeII);
        CColumnEqBasicInfo basic;
        basic.m_nGroundType = c.ground;
        basic.m_nZone = c.zone;
        basic.RefreshFactors();
        EXPECT_DOUBLE_EQ(basic.GroundSurfaceCoefficient(c.typeII, c.limited), c.expected);
    }
}

TEST(ColumnEqBasicInfo, StandardCoefficientOfTheGroundType) {
    // The code's spectrum: ground Ⅰ type I is 0.7 up to T = 1.4 s; ground Ⅲ type II is 1.5 from
    // 0.5 s to 1.5 s.
    CColumnEqBasicInfo basic;
    EXPECT_DOUBLE_EQ(basic.StandardCoefficient(0, 1.0), 0.7);
    basic.m_nGroundType = 2;
    EXPECT_DOUBLE_EQ(basic.StandardCoefficient(1, 1.0), 1.5);
}

TEST(ColumnEqBasicInfo, EnteredOrComputedCoefficients) {
    struct Case {
        int axis, perp;
        int uses, computes;
    };
    // 0 computed, 1 entered, 2 compared, 3 0.4･cZ.
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 2, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 0}, {1, 3, 1, 1}, {3, 3, 0, 1}, {2, 2, 1, 1},
    };
    for (const Case& c : cases) {
        CColumnEqBasicInfo basic;
        basic.m_nKhcInputAxis = c.axis;
        basic.m_nKhcInputPerp = c.perp;
        EXPECT_EQ(basic.UsesEnteredCoefficient(), c.uses) << c.axis << c.perp;
        EXPECT_EQ(basic.ComputesCoefficient(), c.computes) << c.axis << c.perp;
    }
}

TEST(ColumnEqBasicInfoStream, OptionsFactorsAndMessages) {
    CColumnEqBasicInfo basic;
    basic.m_nKhcInputAxis = 2;
    basic.m_nDivisions = 40;
    basic.m_nImportance = 1;
    basic.m_dZoneFactor = 0.85;
    basic.m_bLevel2Confirmed = 1;
    basic.m_bEquivalentWeight = 0;
    basic.AddMessage("abc");
    basic.AddMessage("ｹｰｽ 1");  // half-width katakana: one byte each in the code page

    LeBytes expected;
    expected.I32(0).I32(2).I32(1).I32(1).I32(0).I32(0).I32(0).I32(0).I32(0).I32(1).I32(40).I32(0).I32(0).I32(1);
    expected.F64(0.85).F64(1.0).F64(1.0).F64(8.0);
    expected.I32(1).I32(1).I32(0).I32(0).I32(1).I32(0).I32(0).I32(0);
    expected.U16(2).ShortString("abc").U8(5).U8(0xB9).U8(0xB0).U8(0xBD).U8(0x20).U8(0x31);
    EXPECT_EQ(test_support::StoreRecord(basic), expected.bytes());

    CColumnEqBasicInfo read;
    read.AddMessage("old");
    test_support::LoadRecord(read, expected);
    ASSERT_EQ(read.GetMessageCount(), 2u);
    EXPECT_EQ(*read.GetMessage(1), "ｹｰｽ 1");
    EXPECT_EQ(read.GetMessage(2), nullptr);
    EXPECT_EQ(read.GetMessage(-1), nullptr);
    EXPECT_EQ(read.m_bLevel2Confirmed, 1);
    test_support::ExpectEveryTruncationRefused<CColumnEqBasicInfo>(expected);

    CColumnEqBasicInfo copy;
    copy.CopyFrom(basic);
    EXPECT_EQ(test_support::StoreRecord(copy), expected.bytes());
    copy.ClearMessages();
    EXPECT_EQ(basic.GetMessageCount(), 2u);
}

TEST(ColumnEqBasicInfoStream, AMessageCountBeyondTheFileIsRefused) {
    LeBytes stored;
    stored.I32(0).Zeros(13 * 4).F64(1.0).F64(1.0).F64(1.0).F64(8.0).Zeros(8 * 4).U16(0xFFFE).ShortString("a");
    CColumnEqBasicInfo read;
    platform::Archive ar(stored);
    EXPECT_THROW(read.Serialize(ar), platform::ArchiveException);
}

}  // namespace column_eq_basic_info_test
