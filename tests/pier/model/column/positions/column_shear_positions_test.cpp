// The shear positions of a load case with their results and numbers, and the governing shear
// record of a direction and sign: streams of the current and the older versions.

#include "pier/model/column/column_test_bytes.h"
#include "pier/model/column/positions/column_shear_positions.h"

#include <gtest/gtest.h>

namespace column_shear_positions_test {

using column_model_test::Append;
using column_model_test::BytesOf;
using column_model_test::PositionBytes;
using pier::CColumnShearCaseInfo;
using pier::CColumnShearInfo;
using pier::CColumnSrListRoot;
using test_support::LeBytes;

// A shear result that stands out from a default one.
std::vector<std::uint8_t> MarkedResult(double valueA, CRcColumnShearResult* into = nullptr) {
    CRcColumnShearResult result;
    result.SetResultValueA(valueA);
    result.m_nTauA1Ok = 1;
    if (into != nullptr) into->Copy(result);
    return BytesOf(result);
}

TEST(ColumnShearPositionsStream, CaseWithNumberedPositions) {
    CColumnShearCaseInfo shearCase;
    shearCase.m_nCaseIndex = 3;
    shearCase.m_dCaseValue = 180.0;
    shearCase.m_nShearCaseWord = 5;
    shearCase.AddShearPosition(0.0, 0x2);
    shearCase.AddShearPosition(1.5, 0x1);
    shearCase.GetPosition(0)->m_nPositionNumber = 0;
    MarkedResult(12.5, &shearCase.GetPosition(0)->m_result);
    shearCase.m_nNumberedCount = 1;

    LeBytes expected;
    expected.I32(1).I32(0).I32(0).I32(3).I32(0).U16(2).NewClass(0, "CColumnShearInfo");
    PositionBytes(expected, 0x2, -1, -1, 0.0, 0).I32(1).I32(0);
    Append(expected, MarkedResult(12.5));
    PositionBytes(expected.OldClass(1), 0x1, -1, -1, 1.5, 0).I32(1).I32(-1);
    Append(expected, BytesOf(CRcColumnShearResult{}));
    expected.I32(1).F64(180.0).I32(5).I32(1);
    EXPECT_EQ(test_support::StoreRecord(shearCase), expected.bytes());

    CColumnShearCaseInfo read;
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(test_support::StoreRecord(read), expected.bytes());
    EXPECT_EQ(read.GetPosition(0)->m_result.GetResultValueA(), 12.5);
    test_support::ExpectEveryTruncationRefused<CColumnShearCaseInfo>(expected);
}

TEST(ColumnShearPositionsStream, VersionZeroCaseNumbersItsPositionsByIndex) {
    // Positions of version 0 carry no number (they read as -10); the case of version 0 numbers
    // every position by its list index.
    LeBytes stored;
    stored.I32(1).I32(1).I32(0).I32(0).I32(0).U16(3).NewClass(0, "CColumnShearInfo");
    PositionBytes(stored, 0x2, -1, -1, 0.0, 0).I32(0);
    Append(stored, BytesOf(CRcColumnShearResult{}));
    for (double y : {1.0, 2.0}) {
        PositionBytes(stored.OldClass(1), 0x1, -1, -1, y, 0).I32(0);
        Append(stored, BytesOf(CRcColumnShearResult{}));
    }
    stored.I32(0).F64(160.0).I32(0);  // no numbered count
    CColumnShearCaseInfo read;
    test_support::LoadRecord(read, stored);
    EXPECT_EQ(read.m_nNumberedCount, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(read.GetPosition(i)->m_nPositionNumber, i);
    EXPECT_EQ(read.FindPositionByNumber(2), read.GetPosition(2));
    EXPECT_EQ(read.FindPositionByNumber(3), nullptr);
    EXPECT_EQ(read.FindPositionByNumber(-1), nullptr);

    // A lone position of version 0 waits with -10 for its case.
    LeBytes position;
    PositionBytes(position, 0x1, -1, -1, 1.0, 0).I32(0);
    Append(position, BytesOf(CRcColumnShearResult{}));
    CColumnShearInfo lone;
    test_support::LoadRecord(lone, position);
    EXPECT_EQ(lone.m_nPositionNumber, -10);
    EXPECT_EQ(lone.m_nShearVersion, 1);
}

TEST(ColumnShearPositions, NumberSearchStartsAtTheNumbersIndex) {
    CColumnShearCaseInfo shearCase;
    for (double y : {0.0, 1.0, 2.0, 3.0}) shearCase.AddShearPosition(y, 0x1);
    // Numbers 0, -1, 1, 2: number 1 stands at index 2, after its own index.
    const int numbers[] = {0, -1, 1, 2};
    for (int i = 0; i < 4; ++i) shearCase.GetPosition(i)->m_nPositionNumber = numbers[i];
    EXPECT_EQ(shearCase.FindPositionByNumber(1), shearCase.GetPosition(2));
    EXPECT_EQ(shearCase.FindPositionByNumber(0), shearCase.GetPosition(0));
    // Number 2 at index 3 is found; a number whose index lies past it is not.
    shearCase.GetPosition(3)->m_nPositionNumber = 1;
    EXPECT_EQ(shearCase.FindPositionByNumber(2), nullptr);
}

TEST(ColumnShearPositions, CopyIsDeepWithTheResults) {
    CColumnShearCaseInfo shearCase;
    shearCase.m_dCaseValue = 140.0;
    shearCase.AddShearPosition(2.0, 0x80);
    MarkedResult(33.0, &shearCase.GetPosition(0)->m_result);
    CColumnShearCaseInfo copy;
    copy.CopyFrom(shearCase);
    EXPECT_EQ(test_support::StoreRecord(copy), test_support::StoreRecord(shearCase));
    EXPECT_NE(copy.GetPosition(0), shearCase.GetPosition(0));
}

TEST(ColumnGoverningShearStream, CurrentAndVersionZero) {
    CColumnSrListRoot record;
    record.m_nInertiaDirection = 2;
    record.m_nCaseIndex = 4;
    record.m_nShearCase = 1;
    record.m_dGoverningValue = 850.0;
    record.m_dSecondValue = 900.0;
    record.m_nResultFlag = 1;
    LeBytes expected;
    expected.I32(1).I32(2).I32(0).I32(4).I32(1).F64(850.0).F64(900.0).I32(1).F64(0.0).F64(90.0);
    EXPECT_EQ(test_support::StoreRecord(record), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CColumnSrListRoot>(expected);

    LeBytes old;
    old.I32(0).I32(1).I32(1).I32(2).I32(-1).F64(10.0).F64(11.0);
    CColumnSrListRoot read;
    read.m_nResultFlag = 1;
    read.m_dAngleValue = 45.0;
    test_support::LoadRecord(read, old);
    EXPECT_EQ(read.m_nResultFlag, 0);
    EXPECT_EQ(read.m_dFurtherValue, 0.0);
    EXPECT_EQ(read.m_dAngleValue, 90.0);
    EXPECT_EQ(read.m_nVersion, 1);
}

}  // namespace column_shear_positions_test
