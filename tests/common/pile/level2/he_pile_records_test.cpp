// The records of a level-2 case of the pile-foundation program: the step state of the first layout,
// the rows of an event, the shear check, response and pile rows with the values older layouts lack,
// and the record that holds nothing.

#include "common/pile/level2/he_pile_column.h"
#include "common/pile/level2/he_pile_records.h"
#include "common/pile/level2/he_pile_status.h"
#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace he_pile_records_test {

using test_support::LeBytes;

TEST(HePileStatusInfo, AVersionZeroStateTurnsFirstAndLastValuesIntoRows) {
    LeBytes old;
    old.I32(0).I32(16 | 64);
    for (int i = 3; i <= 11; ++i) old.F64(i);
    for (std::int32_t first : {-1, 2, 0, 5}) old.I32(first);
    for (std::int32_t last : {0, 4, 0, 7}) old.I32(last);
    CHePileStatusInfo state;
    test_support::LoadRecord(state, old);
    // A negative first value gives 0, else last − first + 1.
    EXPECT_EQ(state.m_nRows, (std::array<std::int32_t, 4>{0, 3, 1, 3}));
    EXPECT_EQ(state.m_dResponses[3], 11.0);
    EXPECT_EQ(state.m_dValues12[0], 0.0);

    LeBytes current;
    current.I32(2).I32(16 | 64);
    for (int i = 3; i <= 11; ++i) current.F64(i);
    current.F64(0.0).F64(0.0).I32(0).I32(3).I32(1).I32(3);
    EXPECT_EQ(test_support::StoreRecord(state), current.bytes());
    test_support::ExpectEveryTruncationRefused<CHePileStatusInfo>(current);
    test_support::ExpectEveryTruncationRefused<CHePileStatusInfo>(old);
}

TEST(HePileStatusInfo, RowsOfAnEventAreTheSameOnlyWhenNotNegativeAndEqual) {
    CHePileStatusInfo a;
    CHePileStatusInfo b;
    a.m_nRows = {-1, 0, 2, 3};
    b.m_nRows = {-1, 0, 2, 4};
    EXPECT_FALSE(a.IsSameRow(&b, 0)) << "rows of -1 never match";
    EXPECT_TRUE(a.IsSameRow(&b, 1)) << "rows of 0 match";
    EXPECT_TRUE(a.IsSameRow(&b, 2));
    EXPECT_FALSE(a.IsSameRow(&b, 3));
    EXPECT_FALSE(a.IsSameRow(nullptr, 1));
    a.m_nBits = 6;
    a.Clear();
    EXPECT_EQ(a.m_nBits, 0);
    EXPECT_EQ(a.GetRow(3), 0);
}

TEST(HePileShearResult, AVersionZeroResultGetsItsDefaultsAndIsWrittenAsVersionTwo) {
    LeBytes old;
    old.I32(0).I32(1).I32(2);
    for (int i = 1; i <= 25; ++i) old.F64(i);
    CHePileShearResult shear;
    shear.m_nIndexes = {4, 4, 4};
    shear.m_strText = "x";
    test_support::LoadRecord(shear, old);
    EXPECT_EQ(shear.m_nIndexes, (std::array<std::int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(shear.m_nKind, 5);
    EXPECT_TRUE(shear.m_strText.empty());
    EXPECT_EQ(shear.m_dValues[24], 25.0);

    LeBytes current;
    current.I32(2).I32(1).I32(2).I32(-1).I32(-1).I32(-1).F64(0.0).I32(5).ShortString("").F64(0.0).F64(0.0);
    for (int i = 1; i <= 25; ++i) current.F64(i);
    EXPECT_EQ(test_support::StoreRecord(shear), current.bytes());
    test_support::ExpectEveryTruncationRefused<CHePileShearResult>(current);
}

TEST(HePileResponceResult, EachVersionHoldsItsShare) {
    struct Case { std::int32_t version; int extra; std::int32_t sw; double later; };
    for (const Case c : {Case{0, 0, 0, 0.0}, Case{1, 1, 1, 0.0}, Case{2, 2, 1, 9.0}}) {
        LeBytes stored;
        stored.I32(c.version).I32(4);
        for (int i = 1; i <= 6; ++i) stored.F64(i);
        if (c.extra >= 1) stored.I32(1).F64(7.0).F64(8.0);
        if (c.extra >= 2) stored.F64(9.0).F64(9.0).F64(9.0);
        CHePileResponceResult response;
        response.m_nSwitch = 5;
        response.m_dLaterValues = {3.0, 3.0, 3.0};
        test_support::LoadRecord(response, stored);
        EXPECT_EQ(response.m_nSwitch, c.sw) << c.version;
        EXPECT_EQ(response.m_dLaterValues[2], c.later) << c.version;
        EXPECT_EQ(response.m_nVersion, 2);
    }
}

TEST(HePileMemberInfo, AVersionTwoMemberTakesItsTopRatioForTheLastValue) {
    LeBytes old;
    old.I32(2);
    for (int i = 2; i <= 9; ++i) old.I32(i);
    for (int i = 10; i <= 21; ++i) old.F64(i);
    old.F64(22.0).I32(23).F64(24.0);
    CHePileMemberInfo member;
    test_support::LoadRecord(member, old);
    EXPECT_EQ(member.m_dTopRatio, 14.0);
    EXPECT_EQ(member.m_dValue25, 14.0);
    EXPECT_EQ(member.m_nCurveIndex, 9);
    EXPECT_EQ(member.m_dMemberMoment, 19.0);
    EXPECT_EQ(member.m_nSetting23, 23);

    LeBytes current;
    current.I32(3);
    for (int i = 2; i <= 9; ++i) current.I32(i);
    for (int i = 10; i <= 21; ++i) current.F64(i);
    current.F64(22.0).I32(23).F64(24.0).F64(14.0);
    EXPECT_EQ(test_support::StoreRecord(member), current.bytes());
    test_support::ExpectEveryTruncationRefused<CHePileMemberInfo>(current);
}

// A row of version 0 up to its springs: six ints 2..7, thirteen doubles 8..20.
LeBytes RowHead(std::int32_t version) {
    LeBytes b;
    b.I32(version);
    for (int i = 2; i <= 7; ++i) b.I32(i);
    for (int i = 8; i <= 20; ++i) b.F64(i);
    return b;
}

TEST(HePileColumnInfo, OlderRowsGetTheInitialScanValuesAndTheCurrentLayoutKeepsTheMembers) {
    LeBytes old = RowHead(0);
    old.I32(0).Zeros(5 * 8).U16(0);
    CHePileColumnInfo row;
    row.m_nCriticalPoint = 4;
    row.m_dValues21 = {1.0, 1.0, 1.0};
    test_support::LoadRecord(row, old);
    EXPECT_EQ(row.m_nPileCount, 7);
    EXPECT_EQ(row.m_dHeadMoment, 12.0);
    EXPECT_EQ(row.m_dAxialForce, 17.0);
    EXPECT_EQ(row.m_nCriticalPoint, -1);
    EXPECT_EQ(row.m_nReferencePoint, -1);
    EXPECT_EQ(row.m_dValues21[0], 0.0);

    LeBytes current = RowHead(3);
    current.F64(21.0).F64(22.0).F64(23.0).I32(1).I32(2).F64(26.0).F64(27.0).F64(28.0).F64(29.0).I32(1);
    current.F64(31.0).F64(32.0).F64(33.0).I32(0).Zeros(5 * 8);
    current.U16(1).NewClass(0, "CHePileMemberInfo").I32(3).Zeros(8 * 4).F64(2.5).Zeros(11 * 8).F64(0.0).I32(0).F64(0.0).F64(0.0);
    test_support::LoadRecord(row, current);
    EXPECT_EQ(row.m_nCriticalPoint, 2);
    EXPECT_EQ(row.m_dLargestEndRatio, 29.0);
    ASSERT_NE(row.GetMember(0), nullptr);
    EXPECT_EQ(row.GetMember(0)->m_dLength, 2.5);
    EXPECT_EQ(row.GetMember(1), nullptr);
    EXPECT_EQ(test_support::StoreRecord(row), current.bytes());
    test_support::ExpectEveryTruncationRefused<CHePileColumnInfo>(current);
}

TEST(HeMakingMemberInfo, ReadFromADocumentItTakesNothingAfterItsClassRecord) {
    LeBytes stored;
    stored.NewClass(0, "CHeMakingMemberInfo").I32(12345);
    platform::Archive ar(stored);
    std::unique_ptr<CHeMakingMemberInfo> record = ar.ReadObjectAs<CHeMakingMemberInfo>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(ar.Remaining(), 4u);
    EXPECT_EQ(record->m_nIndexes[0], -1);
}

TEST(HePileShearPosition, PositionsOfAnyClassTheDocumentNames) {
    LeBytes stored;
    stored.I32(0).I32(1).I32(2).I32(3).I32(4).F64(5.0);
    stored.U16(2).NewClass(0, "CHePileVariance").I32(0).Zeros(3 * 8).NewClass(0, "CHePileBaneBase").I32(0).Zeros(5 * 8);
    CHePileShearPosition position;
    test_support::LoadRecord(position, stored);
    ASSERT_EQ(position.GetPositions().size(), 2u);
    EXPECT_NE(dynamic_cast<CHePileBaneBase*>(position.GetPositions()[1].get()), nullptr);
    EXPECT_EQ(test_support::StoreRecord(position), stored.bytes());
    test_support::ExpectEveryTruncationRefused<CHePileShearPosition>(stored);
}

}  // namespace he_pile_records_test
