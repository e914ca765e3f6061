// The stability result base in a pile-foundation document: its fields after the short force table,
// a result of the first layout without the second key, and the case attributes that the force
// table's accessors reach.

#include "common/pile/stability/safety_basic_info.h"
#include "common/pile/stability/safety_result_base.h"
#include "platform/core/archive.h"
#include "common/pile/stability/safety_result_bytes.h"
#include "support/le_bytes.h"
#include "support/pile_document_reading.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace safety_result_base_test {

using pile_test::ResultBaseFields;
using test_support::LeBytes;

// Checks the two small records that a stability base is built from, the seven-int summary and the
// result base, by comparing stored bytes with hand-built ones and loading them back. A result is
// stored as its force table followed by its own case fields, so the expected bytes are always put
// together in that order. The tests that spell out bytes of a result hold a pile document scope
// throughout, because the table has a shorter form there.
TEST(SafetyBasicInfo, SevenIntsWrittenAsHeld) {
    CSafetyBasicInfo info;
    LeBytes fresh;
    fresh.I32(0).I32(-1).I32(0).I32(0).I32(0).I32(0).I32(0);
    EXPECT_EQ(test_support::StoreRecord(info), fresh.bytes());

    LeBytes stored;
    // The value 2 occurs once, as the fifth int, so finding it under kFailedPullOut fixes the
    // place of that count. Version 3 must survive the round trip as it is.
    stored.I32(3).I32(7).I32(4).I32(1).I32(2).I32(1).I32(0);
    CSafetyBasicInfo read;
    test_support::LoadRecord(read, stored);
    EXPECT_EQ(read.m_nVersion, 3);
    EXPECT_EQ(read.m_nCounts[CSafetyBasicInfo::kFailedPullOut], 2);
    EXPECT_EQ(test_support::StoreRecord(read), stored.bytes()) << "the version is not forced";
}

TEST(SafetyResultBase, CurrentLayoutAfterThePileProgramsForceTable) {
    test_support::PileDocumentReadingScope pileDocument;
    CSafetyResultBase result;
    // The attribute belongs to the force table, so it appears in the table's header in the
    // expected bytes and not among the case fields.
    result.SetAttribute(4);
    result.SetCaseIndex(3);
    result.SetInertiaDirection(2);
    result.SetBuoyancy(1);
    result.m_nSituation = 1;
    result.m_dFactor = 1.5;
    result.m_nFirstKeyPresent = 1;
    result.m_nFirstKey = 1;
    result.m_nSpringState = 2;
    result.m_dValues[2] = 1200.0;
    result.m_dValues[19] = -3.5;
    result.m_nSecondKeyPresent = 1;

    // Fields that are not set on either side are compared too: a new result has to hold the
    // defaults of this struct, such as 2 for value5 and 1.0 for the factor.
    ResultBaseFields f;
    f.caseIndex = 3;
    f.inertia = 2;
    f.buoyancy = 1;
    f.situation = 1;
    f.factor = 1.5;
    f.firstKeyPresent = 1;
    f.firstKey = 1;
    f.springState = 2;
    f.values[2] = 1200.0;
    f.values[19] = -3.5;
    f.secondKeyPresent = 1;
    LeBytes expected;
    pile_test::AppendEmptyPileForceTable(expected, 4);
    pile_test::AppendResultBaseFields(expected, f);
    EXPECT_EQ(test_support::StoreRecord(result), expected.bytes());

    CSafetyResultBase read;
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(read.GetCaseIndex(), 3);
    EXPECT_EQ(read.GetInertiaDirection(), 2);
    EXPECT_EQ(read.GetBuoyancy(), 1);
    EXPECT_TRUE(read.IsSeismic());
    EXPECT_EQ(read.m_dValues[CSafetyResultBase::kVerticalForceValue], 1200.0);
    EXPECT_EQ(test_support::StoreRecord(read), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CSafetyResultBase>(expected);
}

TEST(SafetyResultBase, AVersionZeroResultReadsItsTwentyValuesAndNoSecondKey) {
    test_support::PileDocumentReadingScope pileDocument;
    ResultBaseFields f;
    f.version = 0;
    f.firstKeyPresent = 1;
    // Values from 0.25 to 19.25, all different, so a reader that skipped or repeated one would not
    // end with 19.25 in the last place.
    for (int i = 0; i < 20; ++i) f.values[static_cast<std::size_t>(i)] = i + 0.25;
    LeBytes old;
    pile_test::AppendEmptyPileForceTable(old);
    pile_test::AppendResultBaseFields(old, f);

    CSafetyResultBase result;
    // The second key is filled beforehand, as the old record has none; the load must set both of
    // its fields to 0 and not keep the 1s.
    result.m_nSecondKeyPresent = 1;
    result.m_nSecondKey = 1;
    test_support::LoadRecord(result, old);
    EXPECT_EQ(result.m_dValues[19], 19.25);
    EXPECT_EQ(result.m_nSecondKeyPresent, 0);
    EXPECT_EQ(result.m_nSecondKey, 0);

    // Storing writes the current version whatever was read, so the same fields now end with two
    // more ints, both 0.
    f.version = 1;
    LeBytes current;
    pile_test::AppendEmptyPileForceTable(current);
    pile_test::AppendResultBaseFields(current, f);
    EXPECT_EQ(test_support::StoreRecord(result), current.bytes());
}

TEST(SafetyResultBase, ACopyHoldsTheForceTableAndEveryField) {
    // No document scope is needed: the copy and its source are stored in the same form, and the
    // bytes are compared with each other, not with a fixed layout.
    CSafetyResultBase source;
    auto element = std::make_unique<CForceTableElement>();
    element->m_nKind = 11;
    element->m_dV = -40.0;
    source.AddOrReplaceForce(std::move(element));
    source.m_nValue5 = 9;
    source.m_nValue7 = 8;
    source.m_dValues[7] = 2.5;
    source.m_nSecondKey = 1;
    CSafetyResultBase copy;
    copy.CopyFrom(source);
    ASSERT_NE(copy.FindElement(11), nullptr);
    // The copy must hold an element of its own; a shared one would be owned by two tables.
    EXPECT_NE(copy.FindElement(11), source.FindElement(11));
    EXPECT_EQ(test_support::StoreRecord(copy), test_support::StoreRecord(source));
    EXPECT_EQ(source.Clone(), nullptr) << "the base has no class of its own to clone into";
}

}  // namespace safety_result_base_test
