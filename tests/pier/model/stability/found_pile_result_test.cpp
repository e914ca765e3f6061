// The pile analysis result extended by the pier: its own fields after the pile result, copies and
// clones of its own class.

#include "pier/model/stability/found_pile_result.h"

#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <memory>

namespace found_pile_result_test {

using pier::CFoundPileResult;
using test_support::LeBytes;

TEST(FoundPileResult, ItsFieldsFollowThePileResult) {
    CFoundPileResult result;
    result.m_nFoundValue1 = 4;
    result.m_strName = "\xE6\x9D\xAD";  // 杭
    result.m_nFoundValue2 = -1;
    result.m_nFoundValue3 = 7;
    result.m_nJudgement = 0;

    // The pile result's own layout (tested with its class) with its judgement 0, then int 1, the
    // name in CP932, int 2, int 3.
    CSafetyPileResult base;
    base.m_nJudgement = 0;
    const std::vector<std::uint8_t> basePart = test_support::StoreRecord(base);
    LeBytes tail;
    tail.I32(4).ShortString("\x8D\x59").I32(-1).I32(7);
    std::vector<std::uint8_t> expected = basePart;
    expected.insert(expected.end(), tail.bytes().begin(), tail.bytes().end());
    EXPECT_EQ(test_support::StoreRecord(result), expected);
    test_support::ExpectEveryTruncationRefused<CFoundPileResult>(expected);

    CFoundPileResult read;
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(read.m_strName, "杭");
    EXPECT_EQ(read.GetJudgement(), 0);

    const std::unique_ptr<CForceTableRoot> clone = read.Clone();
    auto* copy = dynamic_cast<CFoundPileResult*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_nFoundValue3, 7);
    EXPECT_EQ(test_support::StoreRecord(*copy), expected);

    // From a plain pile result only the pile part is taken.
    CFoundPileResult target;
    target.m_strName = "kept";
    target.CopyFrom(base);
    EXPECT_EQ(target.m_strName, "kept");
    EXPECT_EQ(target.GetJudgement(), 0);
}

}  // namespace found_pile_result_test
