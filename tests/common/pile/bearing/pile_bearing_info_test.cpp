// The bearing-capacity block: the groups each stored version holds, the values a block of an older
// version gets for the groups it lacks, and its two lists of records stored inline.

#include "common/pile/bearing/pile_bearing_info.h"
#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace pile_bearing_info_test {

using test_support::LeBytes;

// Ints by number: 1 for 16, 17, 23, 24, 25, 33 and 38 (the defaults), else 0, unless given.
std::int32_t DefaultInt(int n) {
    return n == 16 || n == 17 || n == 23 || n == 24 || n == 25 || n == 33 || n == 38 ? 1 : 0;
}

// A block of the given stored version with default values, reals of group G with their sixth 50,
// and the two lists as given.
LeBytes BlockBytes(std::int32_t version, const LeBytes& lists) {
    LeBytes b;
    const auto ints = [&](int first, int last) {
        for (int n = first; n <= last; ++n) b.I32(DefaultInt(n));
    };
    b.I32(version);
    ints(1, 25);
    b.Zeros(7 * 8).Zeros(18 * 8);
    ints(26, 26);
    b.Zeros(11 * 8);
    ints(27, 28);
    b.Zeros(4 * 8);
    if (version >= 3) b.Zeros(2 * 8);
    b.Zeros(20 * 8);
    if (version >= 1) {
        for (int i = 0; i < 13; ++i) b.F64(i == 5 ? 50.0 : 0.0);
        ints(29, 33);
    }
    if (version >= 2) ints(34, 34);
    if (version >= 4) b.Zeros(4 * 8).Zeros(4 * 8);
    if (version >= 5) ints(35, 37);
    if (version >= 6) ints(38, 38);
    b.Raw(std::string_view(reinterpret_cast<const char*>(lists.bytes().data()), lists.bytes().size()));
    return b;
}

LeBytes NoLists() {
    LeBytes b;
    b.U16(0).U16(0);
    return b;
}

TEST(PileBearingInfo, ANewBlockIsWrittenAsVersionSixWithTwoEmptyLists) {
    CPileBearingInfo block;
    const LeBytes expected = BlockBytes(6, NoLists());
    EXPECT_EQ(test_support::StoreRecord(block), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CPileBearingInfo>(expected);
}

TEST(PileBearingInfo, AVersionZeroBlockGetsZerosForTheLaterGroupsAndKeepsGroupG) {
    LeBytes old = BlockBytes(0, NoLists());
    CPileBearingInfo block;
    block.m_dRealsE = {7.0, 7.0};
    block.m_dRealsH[3] = 7.0;
    block.m_dRealsX[1] = block.m_dRealsY[0] = 7.0;
    for (int n : {29, 34, 35, 37}) block.Int(n) = 7;
    test_support::LoadRecord(block, old);
    EXPECT_EQ(block.m_nVersion, 0) << "the version read stays until the next write";
    EXPECT_EQ(block.m_dRealsE[0] + block.m_dRealsE[1] + block.m_dRealsH[3], 0.0);
    EXPECT_EQ(block.m_dRealsX[1] + block.m_dRealsY[0], 0.0);
    for (int n : {29, 34, 35, 37, 38}) EXPECT_EQ(block.Int(n), 0) << "int " << n;
    EXPECT_EQ(block.Int(33), 1) << "ints 30-33 keep their values";
    EXPECT_EQ(block.m_dRealsG[5], 50.0);

    LeBytes complete = BlockBytes(6, NoLists());
    // Written back complete: int 38 now 0.
    std::vector<std::uint8_t> expected = complete.bytes();
    expected[expected.size() - 2 * 2 - 4] = 0;
    EXPECT_EQ(test_support::StoreRecord(block), expected);
}

TEST(PileBearingInfo, AVersionFiveBlockSetsInt38ToZeroNotToTheNewBlocksOne) {
    CPileBearingInfo block;
    test_support::LoadRecord(block, BlockBytes(5, NoLists()));
    EXPECT_EQ(block.Int(38), 0);
    EXPECT_EQ(block.Int(33), 1);
}

TEST(PileBearingInfo, TheRecordListsTravelInlineAndAreReplacedOnReading) {
    CPileBearingInfo block;
    CPileWeightInfo weight;
    weight.m_nValues = {3, 4};
    weight.m_dValues = {1.5, 2.5, 3.5};
    block.m_weights = {weight, weight};
    block.m_skinFrictions.resize(1);
    block.m_skinFrictions[0].m_nValues[4] = 9;

    LeBytes lists;
    lists.U16(2);
    for (int i = 0; i < 2; ++i) lists.I32(3).I32(4).F64(1.5).F64(2.5).F64(3.5);
    lists.U16(1).I32(0).I32(0).I32(0).I32(0).I32(9).F64(0.0).F64(1.0).Zeros(10 * 8);
    const LeBytes expected = BlockBytes(6, lists);
    EXPECT_EQ(test_support::StoreRecord(block), expected.bytes());

    CPileBearingInfo read;
    read.m_skinFrictions.resize(4);
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(read.m_weights.size(), 2u);
    ASSERT_EQ(read.m_skinFrictions.size(), 1u);
    EXPECT_EQ(read.m_skinFrictions[0].m_dValues[1], 1.0);
    test_support::ExpectEveryTruncationRefused<CPileBearingInfo>(expected);

    CPileBearingInfo copy;
    copy.CopyFrom(read);
    EXPECT_EQ(test_support::StoreRecord(copy), expected.bytes());
}

TEST(PileBearingInfo, ARecordCountTheFileCannotHoldIsRefusedBeforeAnythingIsMade) {
    LeBytes lists;
    lists.U16(0xFFFF).U32(100000000).U16(0);
    test_support::ExpectRefused<CPileBearingInfo>(BlockBytes(6, lists), platform::ArchiveException::Cause::EndOfFile);
}

}  // namespace pile_bearing_info_test
