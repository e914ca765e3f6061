// The level-2 footing data: one column in version 0 that both motion types take, and the two
// records of the holder.

#include "abutment/model/footing/horizont_endurance.h"

#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace abutment {
namespace {

using test_support::LeBytes;
using test_support::LoadRecord;
using test_support::StoreRecord;

LeBytes& AppendEnduranceHead(LeBytes& b, std::int32_t version) {
    return b.I32(version).I32(2).ShortString("L2").F64(0.1).F64(0.2).F64(0.3).F64(0.4);
}

TEST(AbutmentHorizontEndurance, VersionZeroColumnServesBothMotionTypes) {
    LeBytes v0;
    AppendEnduranceHead(v0, 0);
    for (int row = 1; row <= 7; ++row) v0.F64(row);
    CHorizontEnduranceData data;
    LoadRecord(data, v0);
    EXPECT_EQ(data.m_nVersion, 1);
    EXPECT_EQ(data.m_nCaseIndex, 2);
    EXPECT_EQ(data.m_strCaseName, "L2");
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(data.GetValue(row, 0), row + 1.0);
        EXPECT_EQ(data.GetValue(row, 1), row + 1.0);
    }
    LeBytes v1;
    AppendEnduranceHead(v1, 1);
    for (int type = 0; type < 2; ++type)
        for (int row = 1; row <= 7; ++row) v1.F64(row);
    EXPECT_EQ(StoreRecord(data), v1.bytes());
    test_support::ExpectEveryTruncationRefused<CHorizontEnduranceData>(v0);
    test_support::ExpectEveryTruncationRefused<CHorizontEnduranceData>(v1);
}

TEST(AbutmentHorizontEndurance, TypeOneColumnThenTypeTwoColumn) {
    CHorizontEnduranceData data;
    data.SetValue(CHorizontEnduranceData::kKhcGRow, 0, 0.4);
    data.SetValue(CHorizontEnduranceData::kKhcGRow, 1, 0.7);
    data.SetValue(7, 0, 9.0);  // outside: ignored
    LeBytes expected;
    expected.I32(1).I32(-1).ShortString("").Zeros(32);
    for (int type = 0; type < 2; ++type)
        for (int row = 0; row < 7; ++row) expected.F64(row == 3 ? (type == 0 ? 0.4 : 0.7) : 0.0);
    EXPECT_EQ(StoreRecord(data), expected.bytes());

    CHorizontEnduranceInfo info;
    info.m_nVersion = 4;  // written as held
    info.m_data[1].m_nCaseIndex = 0;
    CHorizontEnduranceInfo read;
    LoadRecord(read, StoreRecord(info));
    EXPECT_EQ(read.m_nVersion, 4);
    EXPECT_EQ(read.m_data[0].m_nCaseIndex, -1);
    EXPECT_EQ(read.m_data[1].m_nCaseIndex, 0);
}

}  // namespace
}  // namespace abutment
