// The stored stress results of the pile body: the version-0 bending result, the defaults of the
// shear result, and the shear position's four owned lists in the stream and in copies.

#include "common/pile/results/pile_stress_results.h"
#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace {

using test_support::LeBytes;

TEST(PileMomentStressResult, AVersionZeroResultGetsZeroForTheTwoLaterIntsAndIsWrittenWithSeven) {
    LeBytes old;
    old.I32(0).I32(1).I32(2).I32(3).I32(4).I32(5);
    for (int i = 1; i <= 9; ++i) old.F64(i * 0.5);
    CPileMomentStressResult result;
    result.m_nInts[5] = result.m_nInts[6] = 99;
    test_support::LoadRecord(result, old);
    EXPECT_EQ(result.m_nInts[4], 5);
    EXPECT_EQ(result.m_nInts[5], 0);
    EXPECT_EQ(result.m_nInts[6], 0);
    EXPECT_EQ(result.m_dReals[8], 4.5);

    LeBytes current;
    current.I32(1).I32(1).I32(2).I32(3).I32(4).I32(5).I32(0).I32(0);
    for (int i = 1; i <= 9; ++i) current.F64(i * 0.5);
    EXPECT_EQ(test_support::StoreRecord(result), current.bytes());
    test_support::ExpectEveryTruncationRefused<CPileMomentStressResult>(current);
}

TEST(PileShearStressResult, DefaultsAndLayout) {
    CPileShearStressResult result;
    LeBytes expected;
    for (int i = 1; i <= 9; ++i) expected.I32(i == 7 || i == 8 ? -1 : 0);
    for (int i = 1; i <= 19; ++i) expected.F64(i == 10 || i == 14 || i == 15 || i == 16 ? 1.0 : 0.0);
    EXPECT_EQ(test_support::StoreRecord(result), expected.bytes());
}

std::unique_ptr<CPileShearStressResult> ShearResult(std::int32_t first) {
    auto result = std::make_unique<CPileShearStressResult>();
    result->m_nInts[0] = first;
    return result;
}

LeBytes& AppendShearResult(LeBytes& b, std::int32_t first) {
    b.I32(first);
    for (int i = 2; i <= 9; ++i) b.I32(i == 7 || i == 8 ? -1 : 0);
    for (int i = 1; i <= 19; ++i) b.F64(i == 10 || i == 14 || i == 15 || i == 16 ? 1.0 : 0.0);
    return b;
}

TEST(PileShearPositionInfo, TheFourListsTravelAsObjectListsInTheirOrder) {
    CPileShearPositionInfo position;
    position.AddResult(0, 1, ShearResult(11));
    position.AddResult(0, 1, ShearResult(12));
    position.AddResult(1, 1, ShearResult(13));
    position.AddResult(2, 0, ShearResult(99));  // no such list

    LeBytes expected;
    expected.I32(0).I32(0).I32(-1).I32(-1).I32(0).I32(0).F64(0.0);
    expected.U16(0);
    expected.U16(2).NewClass(0, "CPileShearStressResult");
    AppendShearResult(expected, 11).OldClass(1);
    AppendShearResult(expected, 12);
    expected.U16(0);
    expected.U16(1).OldClass(1);
    AppendShearResult(expected, 13);
    EXPECT_EQ(test_support::StoreRecord(position), expected.bytes());

    CPileShearPositionInfo read;
    read.AddResult(0, 0, ShearResult(5));
    test_support::LoadRecord(read, expected);
    EXPECT_TRUE(read.GetResults(0, 0).empty());
    ASSERT_EQ(read.GetResults(0, 1).size(), 2u);
    EXPECT_EQ(read.GetResults(0, 1)[1]->m_nInts[0], 12);
    test_support::ExpectEveryTruncationRefused<CPileShearPositionInfo>(expected);
}

TEST(PileShearPositionInfo, ACopyHoldsNewCopiesOfExactlyTheOtherResults) {
    CPileShearPositionInfo source;
    source.AddResult(0, 1, ShearResult(1));
    source.AddResult(0, 1, ShearResult(2));
    source.AddResult(1, 1, ShearResult(3));
    source.m_dReal = 2.5;
    CPileShearPositionInfo copy;
    copy.AddResult(1, 0, ShearResult(7));
    copy.CopyFrom(source);
    EXPECT_TRUE(copy.GetResults(1, 0).empty());
    ASSERT_EQ(copy.GetResults(0, 1).size(), 2u);
    EXPECT_NE(copy.GetResults(0, 1)[0].get(), source.GetResults(0, 1)[0].get());
    EXPECT_EQ(copy.GetResults(0, 1)[1]->m_nInts[0], 2);
    EXPECT_EQ(copy.GetResults(1, 1)[0]->m_nInts[0], 3);
    EXPECT_EQ(test_support::StoreRecord(copy), test_support::StoreRecord(source));
}

}  // namespace
