// The stability base: its stream with the summaries and the result lists of both directions, the
// version-0 form, clearing one direction, the deep copy through the model's result class, and the
// tables of case kinds, forces and arbitrary loads rebuilt from the results.

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"
#include "common/pile/results/safety_pile_result.h"
#include "common/pile/stability/safety_base.h"
#include "platform/core/archive.h"
#include "common/pile/stability/safety_result_bytes.h"
#include "support/le_bytes.h"
#include "support/pile_document_reading.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace safety_base_test {

using pile_test::ResultBaseFields;
using test_support::LeBytes;

// A model that makes pile results, as the pile-foundation model does.
class PileModelStandIn : public CSafetyBase {
public:
    PileModelStandIn() : CSafetyBase(kPileFoundation) {}
    // CopyFrom obtains the elements of the destination through this method, so the class returned
    // here decides what class the copied results have.
    std::unique_ptr<CSafetyResultBase> CreateResult() const override { return std::make_unique<CSafetyPileResult>(); }
};

LeBytes& AppendBasicInfo(LeBytes& b, std::int32_t first = -1) {
    // Seven ints, of which the second is the first setting. Its default is -1, the value a fresh
    // summary holds, so 0 would not match an untouched one.
    return b.I32(0).I32(first).I32(0).I32(0).I32(0).I32(0).I32(0);
}

std::unique_ptr<CSafetyResultBase> Result(std::int32_t caseIndex, std::int32_t situation = 0) {
    auto result = std::make_unique<CSafetyResultBase>();
    result->SetCaseIndex(caseIndex);
    result->m_nSituation = situation;
    return result;
}

TEST(SafetyBaseStream, SummariesThenTheResultListOfEachDirection) {
    // The expected results use the short force table of a pile document, so the scope stays alive
    // through the store, the load and the truncation check.
    test_support::PileDocumentReadingScope pileDocument;
    CSafetyBase base(CSafetyBase::kPileFoundation);
    base.m_nLevel1Done = 1;
    base.m_nValue4 = 6;
    base.m_basicInfo[1].m_nFirstSetting = 2;
    base.AddResult(0, Result(0));
    base.AddResult(0, Result(1, 3));

    LeBytes expected;
    // Version 1, foundation type 1, the level-1 flag, then the fourth int; the two summaries
    // follow before any result list.
    expected.I32(1).I32(1).I32(1).I32(6);
    AppendBasicInfo(expected);
    AppendBasicInfo(expected, 2);
    ResultBaseFields f;
    expected.U16(2).NewClass(0, "CSafetyResultBase");
    pile_test::AppendEmptyPileForceTable(expected);
    pile_test::AppendResultBaseFields(expected, f);
    // The same field set is used again for the second result, with just the case index and the
    // situation changed; everything else keeps the default a new result has.
    f.caseIndex = 1;
    f.situation = 3;
    expected.OldClass(1);
    pile_test::AppendEmptyPileForceTable(expected);
    pile_test::AppendResultBaseFields(expected, f);
    // An empty direction still writes its count of 0. Without it a reader could not tell where the
    // second list begins.
    expected.U16(0);
    EXPECT_EQ(test_support::StoreRecord(base), expected.bytes());

    CSafetyBase read;
    // A result in direction 1, which is empty in the record, so a load that merely appended would
    // leave a count of 1.
    read.AddResult(1, Result(9));
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(read.m_nFoundationType, 1);
    EXPECT_EQ(read.GetResultCount(0), 2u);
    EXPECT_EQ(read.GetResultCount(1), 0u) << "reading replaces the results";
    EXPECT_EQ(read.GetResultSituation(0, 1), 3);
    EXPECT_EQ(read.m_basicInfo[1].m_nFirstSetting, 2);
    test_support::ExpectEveryTruncationRefused<CSafetyBase>(expected);
}

TEST(SafetyBaseStream, AVersionZeroBaseHasNoFourthIntAndGoesOnWithTheSummaries) {
    LeBytes old;
    // Three ints where version 1 has four. A reader that expected the fourth would take the first
    // int of the summary for it and shift everything after, and the first settings 5 and 6 would
    // not come out.
    old.I32(0).I32(1).I32(0);
    AppendBasicInfo(old, 5);
    AppendBasicInfo(old, 6);
    old.U16(0).U16(0);
    CSafetyBase base;
    // A non-zero value, so that the 0 after loading is a reset and not the initial state.
    base.m_nValue4 = 9;
    test_support::LoadRecord(base, old);
    EXPECT_EQ(base.m_nValue4, 0);
    EXPECT_EQ(base.m_basicInfo[0].m_nFirstSetting, 5);
    EXPECT_EQ(base.m_basicInfo[1].m_nFirstSetting, 6);
}

TEST(SafetyBaseStream, AnObjectThatIsNoStabilityResultIsRefused) {
    LeBytes foreign;
    foreign.I32(1).I32(0).I32(0).I32(0);
    AppendBasicInfo(foreign);
    AppendBasicInfo(foreign);
    // The object is complete and its class is a real one with its own stream, so the refusal can
    // come from the class check alone and not from a short or unknown record; hence the exact
    // cause is asked for.
    foreign.U16(1).NewClass(0, "CSafetyBasicInfo");
    AppendBasicInfo(foreign);
    foreign.U16(0);
    test_support::ExpectRefused<CSafetyBase>(foreign, platform::ArchiveException::Cause::BadClass);
}

TEST(SafetyBase, ResultQueriesOutsideTheListsAnswerNothing) {
    CSafetyBase base;
    base.AddResult(1, Result(0, 2));
    EXPECT_EQ(base.GetResultSituation(1, 0), 2);
    struct Case { int direction; std::ptrdiff_t index; };
    // Direction 1 holds one result, so -1 and 1 lie just outside its list; {0, 0} is a valid
    // direction with an empty list; 2 and -1 are no directions at all.
    for (const Case c : {Case{1, -1}, Case{1, 1}, Case{0, 0}, Case{2, 0}, Case{-1, 0}}) {
        EXPECT_EQ(base.GetResult(c.direction, c.index), nullptr) << c.direction << "," << c.index;
        // The answer 0 is also a normal situation, the one a new result has. A caller that must
        // tell a missing result from situation 0 has to check GetResult for null.
        EXPECT_EQ(base.GetResultSituation(c.direction, c.index), 0);
    }
}

TEST(SafetyBase, ACopyMakesItsResultsInTheModelsOwnClass) {
    test_support::PileDocumentReadingScope pileDocument;
    PileModelStandIn source;
    source.m_nLevel1Done = 1;
    source.m_basicInfo[0].m_nCounts[0] = 3;
    auto pile = std::make_unique<CSafetyPileResult>();
    pile->SetCaseIndex(4);
    pile->m_nJudgement = 0;
    pile->AddRowResults(0, -1, 3, -1, 0, 1, 2.5);
    // The plain pointer is taken before the move and stays usable because source owns the result
    // until the end of the test.
    CSafetyPileResult* sourceResult = pile.get();
    source.AddResult(1, std::move(pile));

    PileModelStandIn copy;
    // Fills the direction that is empty in the source; copying must replace the lists of both
    // directions, not add to them.
    copy.AddResult(0, Result(8));
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetResultCount(0), 0u);
    ASSERT_EQ(copy.GetResultCount(1), 1u);
    // The cast succeeds only for the pile class, so a copy cut down to the base class would give
    // null here and lose its row results.
    auto* copied = dynamic_cast<CSafetyPileResult*>(copy.GetResult(1, 0));
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, sourceResult);
    EXPECT_EQ(copied->GetJudgement(), 0);
    EXPECT_EQ(copied->GetRowResultCount(1, 0), 1u);
    EXPECT_EQ(test_support::StoreRecord(copy), test_support::StoreRecord(source));

    // The summaries do not depend on the result class, so they are copied even though the results
    // are not.
    CSafetyBase plain;
    plain.CopyFrom(source);
    EXPECT_EQ(plain.GetResultCount(1), 0u) << "a base that makes no results copies none";
    EXPECT_EQ(plain.m_basicInfo[0].m_nCounts[0], 3);
}

// Results of a model whose level-1 results are valid, for the tables of case kinds and forces.
class SafetyBasePresence : public ::testing::Test {
protected:
    static std::unique_ptr<CSafetyResultBase> Case(std::int32_t inertia, std::int32_t buoyancy) {
        auto result = std::make_unique<CSafetyResultBase>();
        result->SetInertiaDirection(inertia);
        // The key-present fields stay unset, and a case without a present key leaves no mark in
        // the case table; tests that want a mark set a key themselves.
        result->SetBuoyancy(buoyancy);
        return result;
    }
    static void AddForce(CSafetyResultBase& result, std::int32_t kind) {
        auto element = std::make_unique<CForceTableElement>();
        element->m_nKind = kind;
        result.AddOrReplaceForce(std::move(element));
    }
    static void AddAnyload(CSafetyResultBase& result, std::int32_t number, std::int32_t flag) {
        // The flag chooses the set the load number ends up in: 1 puts it in the first, 0 in the
        // second.
        result.AddAnyloadEntry(number, 0, flag, CForceList{}, 0.0);
    }
    static int CountCasePresence(const CSafetyBase& base) {
        int n = 0;
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 2; ++k)
                for (int w = 0; w < 2; ++w) n += base.GetCasePresence(s, k, w);
        // Adds up the 2 × 2 × 2 table. Together with checks of single cells, the exact total shows
        // that no other cell was marked.
        return n;
    }

    CSafetyBase base_;
};

TEST_F(SafetyBasePresence, ASeismicBuoyancyCaseWithoutTheSeismicSwitchMarksTheNoBuoyancyColumn) {
    base_.m_nBuoyancyOrdinary = 1;
    base_.m_nBuoyancySeismic = 0;
    // Inertia direction 1 picks the seismic half, and the first key, 1, picks the middle index.
    // The case has buoyancy, but the seismic switch is 0, so the mark goes to (1, 1, 0) and not to
    // (1, 1, 1).
    auto seismic = Case(1, 1);
    seismic->m_nFirstKeyPresent = 1;
    seismic->m_nFirstKey = 1;
    // The counterpart for the ordinary switch, which is 1: inertia 0, second key 0 and buoyancy
    // give (0, 0, 1). Either key can supply the middle index.
    auto ordinary = Case(0, 1);
    ordinary->m_nSecondKeyPresent = 1;
    ordinary->m_nSecondKey = 0;
    base_.AddResult(0, std::move(seismic));
    base_.AddResult(0, std::move(ordinary));
    base_.SetLevel1Done(1);
    // The rebuild comes last, since it draws on the switches, the results and the level-1 flag set
    // above.
    base_.RebuildPresenceFlags();
    EXPECT_EQ(base_.GetCasePresence(1, 1, 0), 1);
    EXPECT_EQ(base_.GetCasePresence(1, 1, 1), 0);
    EXPECT_EQ(base_.GetCasePresence(0, 0, 1), 1);
    EXPECT_EQ(CountCasePresence(base_), 2);
}

// Inertia direction 2 counts as seismic just as 1 does, so the first result marks index 1 of the
// force tables. In the buoyancy and uplift tables the direction comes first and the seismic index
// second; the water-pressure table has the seismic index alone.
TEST_F(SafetyBasePresence, AResultWithoutKeysStillMarksItsForcesAndArbitraryLoads) {
    auto first = Case(2, 0);
    AddForce(*first, ForceKind::Buoyancy);
    AddForce(*first, ForceKind::WaterPressure);
    AddAnyload(*first, 4, 1);
    AddAnyload(*first, -1, 0);  // no load number: adds nothing
    auto second = Case(0, 0);
    AddForce(*second, ForceKind::Uplift);
    AddForce(*second, ForceKind::WaterPressure);  // direction 1: no water-pressure mark
    AddAnyload(*second, 2, 0);
    base_.AddResult(0, std::move(first));
    base_.AddResult(1, std::move(second));
    base_.SetLevel1Done(1);
    base_.RebuildPresenceFlags();

    EXPECT_EQ(CountCasePresence(base_), 0);
    EXPECT_EQ(base_.GetBuoyancyPresence(0, 1), 1);
    EXPECT_EQ(base_.GetBuoyancyPresence(0, 0), 0);
    EXPECT_EQ(base_.GetUpliftPresence(1, 0), 1);
    EXPECT_EQ(base_.GetUpliftPresence(0, 0) + base_.GetUpliftPresence(0, 1) + base_.GetUpliftPresence(1, 1), 0);
    EXPECT_EQ(base_.GetWaterPressurePresence(1), 1);
    EXPECT_EQ(base_.GetWaterPressurePresence(0), 0);
    EXPECT_EQ(base_.GetAnyloadSet(0).GetFirstLength(), 1u);
    EXPECT_EQ(base_.GetAnyloadSet(0).GetFirstAt(0), 4);
    // The entry numbered -1 had flag 0 and would have landed in this set, so a length of 0 shows
    // that it was skipped.
    EXPECT_EQ(base_.GetAnyloadSet(0).GetSecondLength(), 0u);
    EXPECT_EQ(base_.GetAnyloadSet(1).GetSecondAt(0), 2);

    base_.SetLevel1Done(0);
    EXPECT_EQ(base_.GetAnyloadSet(0).GetFirstLength() + base_.GetAnyloadSet(1).GetSecondLength(), 0u)
        << "clearing the level-1 flag empties the arbitrary-load sets";
}

TEST_F(SafetyBasePresence, AKeyThatIsNeitherZeroNorOneMarksNothing) {
    auto damaged = Case(0, 0);
    // Both keys are declared present, so it is their values, 7 and -2, that must be turned down.
    // Used as an index they would fall outside the two columns of the table.
    damaged->m_nFirstKeyPresent = 1;
    damaged->m_nFirstKey = 7;
    damaged->m_nSecondKeyPresent = 1;
    damaged->m_nSecondKey = -2;
    base_.AddResult(0, std::move(damaged));
    base_.SetLevel1Done(1);
    base_.RebuildPresenceFlags();
    EXPECT_EQ(CountCasePresence(base_), 0);
}

TEST_F(SafetyBasePresence, AfterLoadingWithoutValidLevel1ResultsEveryTableIsEmpty) {
    test_support::PileDocumentReadingScope pileDocument;
    auto result = Case(1, 1);
    result->m_nFirstKeyPresent = 1;
    AddForce(*result, ForceKind::Buoyancy);
    AddAnyload(*result, 3, 1);
    base_.AddResult(0, std::move(result));
    base_.SetLevel1Done(1);
    base_.RebuildPresenceFlags();
    // Makes sure the tables were filled before storing; otherwise the empty tables after loading
    // would prove nothing.
    ASSERT_EQ(base_.GetBuoyancyPresence(0, 1), 1);

    // The field is set directly, not through SetLevel1Done, which also empties the arbitrary-load
    // sets; here just the stored flag is to change. The record then carries one result but a flag
    // of 0, and the reader must leave its tables empty in spite of that result.
    base_.m_nLevel1Done = 0;
    const auto bytes = test_support::StoreRecord(base_);
    CSafetyBase read;
    test_support::LoadRecord(read, bytes);
    EXPECT_EQ(read.GetResultCount(0), 1u);
    EXPECT_EQ(CountCasePresence(read), 0);
    EXPECT_EQ(read.GetBuoyancyPresence(0, 1), 0);
    EXPECT_EQ(read.GetAnyloadSet(0).GetFirstLength(), 0u);
}

TEST_F(SafetyBasePresence, ClearingOneDirectionKeepsTheOther) {
    auto d0 = Case(0, 0);
    // With the key value left at 0, an ordinary case without buoyancy marks cell (0, 0, 0), the
    // one checked after each clearing.
    d0->m_nFirstKeyPresent = 1;
    AddForce(*d0, ForceKind::Uplift);
    auto d1 = Case(0, 0);
    AddForce(*d1, ForceKind::Uplift);
    AddAnyload(*d1, 5, 1);
    base_.AddResult(0, std::move(d0));
    base_.AddResult(1, std::move(d1));
    base_.SetLevel1Done(1);
    base_.RebuildPresenceFlags();

    // Direction 1 goes first, while direction 0 still has its result, uplift mark and case mark,
    // so anything cleared too widely shows up at once.
    base_.ClearResults(1);
    EXPECT_EQ(base_.GetResultCount(0), 1u);
    EXPECT_EQ(base_.GetResultCount(1), 0u);
    EXPECT_EQ(base_.GetUpliftPresence(0, 0), 1);
    EXPECT_EQ(base_.GetUpliftPresence(1, 0), 0);
    EXPECT_EQ(base_.GetAnyloadSet(1).GetFirstLength(), 0u);
    EXPECT_EQ(base_.GetCasePresence(0, 0, 0), 1) << "the case table belongs to direction 0";

    base_.ClearResults(0);
    EXPECT_EQ(base_.GetResultCount(0), 0u);
    EXPECT_EQ(CountCasePresence(base_), 0);
    EXPECT_EQ(base_.GetUpliftPresence(0, 0), 0);
}

}  // namespace safety_base_test
