// The pile-foundation result of one load case: its layout with rows, section forces and springs
// against hand-built bytes, the older layouts of the row results and their repair from the
// arrangement, the section-force points, and the rules by which rows share a spring root.

#include "common/pile/arrangement/pile_arrangement.h"
#include "common/pile/arrangement/pile_position.h"
#include "common/pile/results/safety_pile_result.h"
#include "platform/core/archive.h"
#include "common/pile/springs/spring_bytes.h"
#include "common/pile/stability/safety_result_bytes.h"
#include "support/le_bytes.h"
#include "support/pile_document_reading.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace safety_pile_result_test {

using test_support::LeBytes;

// The case part of a fresh result in the pile program's layout.
LeBytes& AppendFreshBasePart(LeBytes& b) {
    pile_test::AppendEmptyPileForceTable(b);
    return pile_test::AppendResultBaseFields(b, pile_test::ResultBaseFields{});
}

// Version as given, the int, judgement and checks 1, three zero doubles, the variance (version 0,
// five zeros), two summaries of the given version.
LeBytes& AppendFreshPileHead(LeBytes& b, std::int32_t version, std::int32_t summaryVersion = 1) {
    b.I32(version).I32(0).I32(1).I32(1).I32(1).I32(1).F64(0.0).F64(0.0).F64(0.0);
    b.I32(0).Zeros(5 * 8);
    for (int h = 0; h < 2; ++h) {
        b.I32(summaryVersion).I32(0).F64(0.0).F64(0.0).I32(0).F64(0.0).Zeros(6 * 8).I32(0);
        for (int g = 0; g < 3; ++g) b.F64(0.0).F64(0.0).I32(0).F64(0.0);
        b.Zeros(6 * 8);
        // The six result indexes close a summary from version 1 on, so a version 0 summary is 24
        // bytes shorter. A wrong version here would shift each field that follows.
        if (summaryVersion >= 1) b.Zeros(6 * 4);
    }
    return b;
}

// A pile-head result of version 1 with value 1 and the three ints.
LeBytes& AppendColumnResult(LeBytes& b, double value1, std::int32_t force, std::int32_t first, std::int32_t piles) {
    // Fourteen doubles follow the version, the first being value 1. The three ints belong to
    // version 1; the old-layout test writes its version 0 records by hand and stops after the
    // doubles.
    b.I32(1).F64(value1).Zeros(13 * 8);
    return b.I32(force).I32(first).I32(piles);
}

CPilePosition RowRecord(double position, double inclination, double groupFactor, std::int32_t piles = 0) {
    CPilePosition row;
    row.m_dPosition = position;
    row.m_dInclination = inclination;
    row.m_dGroupFactor = groupFactor;
    row.m_nPileCount = piles;
    return row;
}

TEST(SafetyPileResultStream, TheCurrentLayoutWithARowItsSectionForcesAndItsSprings) {
    test_support::PileDocumentReadingScope pileDocument;
    CSafetyPileResult result;
    result.m_nSpringState = 1;
    result.SetJudgement(0);
    result.m_nPullOutCheck = 0;
    result.m_dMaxAxialReaction = 850.0;
    result.SetGoverningValue(12.5);
    result.m_variance.m_dValues[CPileVariance::kRotation] = 0.002;
    result.m_byHead[1].m_nMinAxialRow = 2;
    result.m_byHead[1].m_groups[2].row = 1;
    result.m_byHead[1].m_nResultIndexes[5] = 3;
    result.m_matrices[0].Resize(1, 1);
    result.m_matrices[0].SetAt(0, 0, 4.0);
    // The sixth argument is 0, so the row gets a pile-head result under condition 0 alone; the
    // tests that pass 1 there find one under condition 1 as well. The return value is 1 when the
    // results were added and 0 for a row index beyond the end.
    ASSERT_EQ(result.AddRowResults(0, -1, 4, -1, 0, 0, 1.5), 1);
    result.GetRowResult(0, 0, 0)->m_dValues[CPileColumnResult::kAxialForce] = 850.0;
    const CPilePosition row = RowRecord(1.5, 0.0, 0.9, 4);
    CPileForce2Root* forces = result.AddForceRoot(0, 0, row);
    ASSERT_NE(forces, nullptr);
    int found = -1;
    // Marking a point as a grid point does not touch the group's point count: the bytes below hold
    // flag value 2 for the point but a count of 0 for its group.
    forces->GetGroup(0)->FindOrInsertPoint(0.5, found)->m_nFlags = CPileForce2::kGridPoint;
    ASSERT_NE(result.AddSpringRoot(0, row), nullptr);

    LeBytes expected;
    pile_test::AppendEmptyPileForceTable(expected);
    pile_test::ResultBaseFields base;
    base.springState = 1;
    pile_test::AppendResultBaseFields(expected, base);
    expected.I32(2).I32(0).I32(0).I32(1).I32(0).I32(1).F64(850.0).F64(0.0).F64(12.5);
    expected.I32(0).F64(0.0).F64(0.0).F64(0.002).F64(0.0).F64(0.0);
    for (int h = 0; h < 2; ++h) {
        expected.I32(1).I32(0).F64(0.0).F64(0.0).I32(h == 1 ? 2 : 0).F64(0.0).Zeros(6 * 8).I32(0);
        for (int g = 0; g < 3; ++g) expected.F64(0.0).F64(0.0).I32(h == 1 && g == 2 ? 1 : 0).F64(0.0);
        expected.Zeros(6 * 8);
        for (int i = 0; i < 6; ++i) expected.I32(h == 1 && i == 5 ? 3 : 0);
    }
    // Each matrix is a version, its row and column counts and then its values: the 1 by 1 matrix
    // takes 0, 1, 1 and 4.0, and the empty one on the next line just three zeros.
    expected.I32(0).I32(1).I32(1).F64(4.0);
    expected.I32(0).I32(0).I32(0);
    // Rows: class 1 the row root, class 3 the pile-head result (objects take 2 and 4).
    expected.U16(1).NewClass(0, "CPileColumnResultRoot").I32(0).F64(1.5);
    expected.U16(1).NewClass(0, "CPileColumnResult");
    AppendColumnResult(expected, 850.0, -1, -1, 4);
    expected.U16(0);
    // Section forces: classes 5 (root), 7 (group), 9 (point).
    expected.U16(1).NewClass(0, "CPileForce2Root").I32(1).I32(0).F64(0.0);
    expected.U16(1).NewClass(0, "CPileForce3Root").I32(0).I32(-1).I32(0);
    expected.U16(1).NewClass(0, "CPileForce2").I32(0).I32(2).F64(0.5).F64(0.0).Zeros(4 * 8);
    // Springs: class 11, then the pile springs inline.
    expected.U16(1).NewClass(0, "CPileHorizontSpringRoot").I32(1).I32(0).I32(1).F64(0.0).F64(1.5).F64(0.9);
    expected.F64(0.0).F64(1.0).F64(0.0).F64(1.0);
    pile_test::AppendEmptyPileBane(expected);
    expected.U16(0);
    EXPECT_EQ(test_support::StoreRecord(result), expected.bytes());

    CSafetyPileResult read;
    // Two rows with results under both conditions are put in before loading. Loading has to
    // replace them: if it appended, the row count would be 3 instead of 1.
    read.AddRowResults(0, 0, 1, 0, 0, 1, 0.0);
    read.AddRowResults(1, 0, 1, 0, 0, 1, 0.0);
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(read.GetRowCount(), 1u);
    EXPECT_EQ(read.GetRowResultCount(0, 0), 1u);
    EXPECT_EQ(read.GetRowResultCount(1, 0), 0u);
    EXPECT_EQ(read.GetJudgement(), 0);
    EXPECT_EQ(read.GetGoverningValue(), 12.5);
    EXPECT_EQ(read.GetForceRootKey(0), 0);
    EXPECT_EQ(read.GetForceRootKey(1), -1);
    ASSERT_NE(read.FindSpringRootByRow(0), nullptr);
    EXPECT_EQ(read.FindSpringRootByRow(0)->m_nSpringState, 1);
    EXPECT_EQ(test_support::StoreRecord(read), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CSafetyPileResult>(expected);
}

// hasMatricesAndSprings stands for two separate places in the record: the six ints of two empty
// matrices after the summaries, and the count of the spring list at the very end. Version 0 has
// neither.
struct OldLayoutCase {
    std::int32_t version;
    bool hasMatricesAndSprings;
};

// Results before row roots: two lists of three plain pile-head results, one per head condition.
TEST(SafetyPileResultStream, OlderResultsSpreadTheirTwoListsOverRowRootsAndTakeTheArrangementsRows) {
    test_support::PileDocumentReadingScope pileDocument;
    CPileArrangement arrangement;
    // Three rows at -2, 0 and 2 with 3, 4 and 5 piles. They sit in row list 1, so the repair below
    // must be given 1 as well to find them.
    for (int i = 0; i < 3; ++i) {
        CPilePosition row;
        row.m_dPosition = -2.0 + 2.0 * i;
        row.m_nPileCount = 3 + i;
        arrangement.GetRows(1).m_rows.push_back(row);
    }
    for (const OldLayoutCase c : {OldLayoutCase{0, false}, OldLayoutCase{1, true}}) {
        LeBytes old;
        AppendFreshBasePart(old);
        AppendFreshPileHead(old, c.version, c.version);
        if (c.hasMatricesAndSprings) old.I32(0).I32(0).I32(0).I32(0).I32(0).I32(0);
        for (int condition = 0; condition < 2; ++condition) {
            old.U16(3);
            for (int i = 0; i < 3; ++i) {
                // The archive writes a class name with the first object of that class and refers
                // back to it by number afterwards. The second list keeps using number 1, so the
                // name is not repeated for condition 1.
                if (condition == 0 && i == 0)
                    old.NewClass(0, "CPileColumnResult");
                else
                    old.OldClass(1);
                // Version-0 results: value 1 only, no ints.
                old.I32(0).F64(10.0 * condition + i).Zeros(13 * 8);
            }
        }
        old.U16(0);
        if (c.hasMatricesAndSprings) old.U16(0);

        CSafetyPileResult result;
        // A spring root from earlier use must be gone after loading, even for version 0, whose
        // record has no spring list that could replace it.
        result.AddSpringRoot(5, RowRecord(0.0, 0.0, 1.0));
        test_support::LoadRecord(result, old);
        ASSERT_EQ(result.GetRowCount(), 3u) << "version " << c.version;
        EXPECT_EQ(result.GetSpringRootCount(), 0u);
        EXPECT_EQ(result.m_matrices[0].GetRows(), 0);
        for (int i = 0; i < 3; ++i) {
            // Entry i of each list becomes the single result of row i under that list's condition:
            // the third entry of the second list, 10 x 1 + 2 = 12, is found at condition 1, row 2.
            // The force index, which version 0 results do not store, reads as -1.
            ASSERT_EQ(result.GetRowResultCount(0, i), 1u);
            ASSERT_EQ(result.GetRowResultCount(1, i), 1u);
            EXPECT_EQ(result.GetRowResult(1, i, 0)->m_dValues[0], 10.0 + i);
            EXPECT_EQ(result.GetRowResult(0, i, 0)->m_nForceIndex, -1);
        }

        // The old records hold neither row positions nor pile counts, so both are taken from the
        // arrangement by row index; row 2 gets position 2.0 and 5 piles under both conditions. The
        // first force stays -1.
        result.FixOldRowResults(arrangement, 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(result.GetRowRoot(i, false)->m_dPosition, -2.0 + 2.0 * i);
            for (int condition = 0; condition < 2; ++condition) {
                EXPECT_EQ(result.GetRowResult(condition, i, 0)->m_nFirstForce, -1);
                EXPECT_EQ(result.GetRowResult(condition, i, 0)->m_nPileCount, 3 + i);
            }
        }
        test_support::ExpectEveryTruncationRefused<CSafetyPileResult>(old);
    }
}

TEST(SafetyPileResult, ACurrentResultIsLeftAloneByTheRepairOfOldRows) {
    CSafetyPileResult result;
    result.AddRowResults(0, 2, 6, 1, 0, 1, 4.0);
    CPileArrangement arrangement;
    CPilePosition row;
    row.m_nPileCount = 9;
    arrangement.GetRows(0).m_rows.push_back(row);
    result.FixOldRowResults(arrangement, 0);
    EXPECT_EQ(result.GetRowRoot(0, false)->m_dPosition, 4.0);
    EXPECT_EQ(result.GetRowResult(1, 0, 0)->m_nFirstForce, 1);
    EXPECT_EQ(result.GetRowResult(1, 0, 0)->m_nPileCount, 6);
}

// With the create flag an index equal to the row count makes a new root; a larger or negative one
// gives null, so the list cannot get gaps. After the first root the count is 1, and index 2 is
// refused.
TEST(SafetyPileResult, RowRootsAreMadeOnlyAtTheEndOfTheList) {
    CSafetyPileResult result;
    EXPECT_EQ(result.GetRowRoot(0, false), nullptr);
    EXPECT_NE(result.GetRowRoot(0, true), nullptr);
    EXPECT_EQ(result.GetRowRoot(2, true), nullptr);
    EXPECT_EQ(result.GetRowRoot(-1, true), nullptr);
    EXPECT_EQ(result.GetRowCount(), 1u);
    EXPECT_EQ(result.AddRowResults(3, -1, 1, -1, 0, 1, 0.0), 0);
    EXPECT_EQ(result.GetRowResult(0, 5, 0), nullptr);
    EXPECT_EQ(result.GetRowResultCount(0, 5), 0u);
    EXPECT_EQ(result.GetRowResult(2, 0, 0), nullptr);
}

TEST(SafetyPileResult, EachSectionForceGroupIsKeyedByItsPileHeadResultsFirstForce) {
    CSafetyPileResult result;
    // The fourth argument is the first force. Both calls name row 0, so the row holds two
    // pile-head results with first forces 0 and 2, from which the force root makes its two groups
    // and their keys.
    result.AddRowResults(0, 0, 2, 0, 1, 1, 0.0);
    result.AddRowResults(0, 1, 3, 2, 1, 1, 0.0);
    CPileForce2Root* root = result.AddForceRoot(1, 0, RowRecord(0.0, 0.1745, 1.0));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_dInclination, 0.1745);
    ASSERT_EQ(root->GetGroupCount(), 2u);
    EXPECT_EQ(root->GetGroup(0)->m_nKey, 0);
    EXPECT_EQ(root->GetGroup(1)->m_nKey, 2);
    EXPECT_EQ(result.GetForceGroup(0, 1), root->GetGroup(1));
    EXPECT_EQ(result.GetForceGroup(7, 0), nullptr);

    EXPECT_NE(root->GetGroup(2), nullptr) << "the index equal to the count appends a group";
    // Index 3 would now append as well, since the count has grown to 3, so 4 is the first index
    // that yields null. Probing with GetGroup can therefore lengthen the list.
    EXPECT_EQ(root->GetGroup(4), nullptr);
    EXPECT_EQ(root->GetGroup(-1), nullptr);
    EXPECT_EQ(root->GetGroupCount(), 3u);
}

TEST(PileForce3Root, APointIsFoundWithinTheToleranceElseInsertedInDepthOrder) {
    CPileForce3Root group;
    int found = -1;
    group.FindOrInsertPoint(2.0, found)->m_dDisplacement = 5.0;
    EXPECT_EQ(found, 0);
    group.FindOrInsertPoint(3.0, found);
    // 2.00005 lies 0.00005 from the stored 2.0 and counts as the same depth: found becomes 1, the
    // stored point comes back with its displacement, and its depth is left at 2.0. At 2.5 no point
    // is near enough, so one is inserted between 2.0 and 3.0.
    CPileForce2* same = group.FindOrInsertPoint(2.00005, found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(same->m_dDisplacement, 5.0);
    CPileForce2* between = group.FindOrInsertPoint(2.5, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(between->m_dDepth, 2.5);
    group.FindOrInsertPoint(0.5, found);
    group.FindOrInsertPoint(9.0, found);
    std::vector<double> depths;
    for (const auto& point : group.GetPoints()) depths.push_back(point->m_dDepth);
    EXPECT_EQ(depths, (std::vector<double>{0.5, 2.0, 2.5, 3.0, 9.0}));
}

TEST(PileForce2Root, AVersionZeroRootBecomesOneGroupThatCountsItsGridPoints) {
    LeBytes old;
    old.I32(0).I32(3).I32(77).F64(0.2);
    // The value 2 marks a grid point. Of these flags 2 and 2 | 8 = 10 carry it, while 1, 1 | 4 = 5
    // and 0 do not, so the group must count 2 although it holds five points.
    const std::int32_t flags[] = {1, 2, 1 | 4, 2 | 8, 0};
    old.U16(5);
    for (int i = 0; i < 5; ++i) {
        if (i == 0)
            old.NewClass(0, "CPileForce2");
        else
            old.OldClass(1);
        old.I32(0).I32(flags[i]).F64(i * 0.5).F64(0.0).Zeros(4 * 8);
    }
    CPileForce2Root root;
    test_support::LoadRecord(root, old);
    EXPECT_EQ(root.m_nRowKey, 3);
    EXPECT_EQ(root.m_dInclination, 0.2);
    ASSERT_EQ(root.GetGroupCount(), 1u);
    CPileForce3Root* group = root.GetGroup(0);
    EXPECT_EQ(group->m_nKey, 0);
    EXPECT_EQ(group->m_nPointCount, 2);
    ASSERT_EQ(group->GetPoints().size(), 5u);
    EXPECT_EQ(group->GetPoints()[4]->m_dDepth, 2.0);
    test_support::ExpectEveryTruncationRefused<CPileForce2Root>(old);
}

struct SpringMatchCase {
    const char* name;
    CPilePosition row;
    bool findWithInclination;
    bool findWithoutInclination;
    bool findBase;
};

// One root of a vertical row (group factor 0.8 at 1.0) and one of an inclined row (0.8, 0.2 rad, at
// 4.0).
TEST(SafetyPileResult, RowsShareASpringRootByGroupFactorInclinationAndForInclinedRowsPosition) {
    CSafetyPileResult result;
    result.AddSpringRoot(0, RowRecord(1.0, 0.0, 0.8));
    result.AddSpringRoot(1, RowRecord(4.0, 0.2, 0.8));
    result.GetSpringRoot(1)->m_springs.GetBase(1).m_dK[0] = 42.0;
    // FindSpringRoot with true compares group factor, inclination and, for an inclined row,
    // position; with false the group factor decides alone in these cases. FindSpringRootBase also
    // compares the inclination but allows a wider position difference: 0.0005 is accepted there
    // and refused by FindSpringRoot. A vertical row at -6.0 shares the root made at 1.0.
    const SpringMatchCase cases[] = {
        {"vertical row elsewhere", RowRecord(-6.0, 0.0, 0.8), true, true, true},
        {"other group factor", RowRecord(1.0, 0.0, 0.7), false, false, false},
        {"inclined row at the same place", RowRecord(4.00005, 0.2, 0.8), true, true, true},
        {"inclined row 0.0005 away", RowRecord(4.0005, 0.2, 0.8), false, true, true},
        {"inclined row elsewhere", RowRecord(-4.0, 0.2, 0.8), false, true, false},
        {"other inclination", RowRecord(4.0, -0.2, 0.8), false, true, false},
    };
    for (const SpringMatchCase& c : cases) {
        EXPECT_EQ(result.FindSpringRoot(c.row, true) != nullptr, c.findWithInclination) << c.name;
        EXPECT_EQ(result.FindSpringRoot(c.row, false) != nullptr, c.findWithoutInclination) << c.name;
        EXPECT_EQ(result.FindSpringRootBase(1, c.row) != nullptr, c.findBase) << c.name;
        EXPECT_EQ(result.HasSpringRoot(true, c.row), c.findBase ? 1 : 0) << c.name;
        EXPECT_EQ(result.HasSpringRoot(false, c.row), 0) << c.name;
    }
    EXPECT_EQ(result.FindSpringRootBase(1, RowRecord(4.0, 0.2, 0.8))->m_dK[0], 42.0);
    EXPECT_EQ(result.GetSpringRootBase(1, 1)->m_dK[0], 42.0);
    EXPECT_EQ(result.GetSpringRootBase(3, 0), nullptr);
    EXPECT_EQ(result.FindSpringRoot(RowRecord(-6.0, 0.0, 0.8), true), result.GetSpringRoot(0));
}

TEST(SafetyPileResult, ACloneIsAPileResultWithItsOwnCopies) {
    test_support::PileDocumentReadingScope pileDocument;
    CSafetyPileResult source;
    source.SetCaseIndex(2);
    source.AddRowResults(0, -1, 2, -1, 0, 1, 3.0);
    source.AddForceRoot(0, 0, RowRecord(3.0, 0.0, 1.0));
    source.AddSpringRoot(0, RowRecord(3.0, 0.0, 1.0));
    source.m_matrices[1].Resize(2, 2);
    std::unique_ptr<CForceTableRoot> clone = source.Clone();
    // Clone returns a pointer to the base type, so the cast proves that the copy kept the derived
    // type. Different addresses with equal bytes then show that rows and springs were duplicated,
    // not shared.
    auto* copy = dynamic_cast<CSafetyPileResult*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetRowResult(1, 0, 0), source.GetRowResult(1, 0, 0));
    EXPECT_NE(copy->GetSpringRoot(0), source.GetSpringRoot(0));
    EXPECT_EQ(test_support::StoreRecord(*copy), test_support::StoreRecord(source));

    CSafetyResultBase plain;
    plain.SetCaseIndex(6);
    // Copying from a plain result replaces the base part, so the case index goes from 2 to 6, and
    // leaves the pile part as it was.
    copy->CopyFrom(plain);
    EXPECT_EQ(copy->GetCaseIndex(), 6);
    EXPECT_EQ(copy->GetRowCount(), 1u) << "a plain result carries no pile part to copy";
}

}  // namespace safety_pile_result_test
