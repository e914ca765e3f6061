// Pile reactions per load case: sizing to an arrangement keeps what survives, index checks, and the
// stream layouts byte for byte (the old case record that skips two ints, and the case record behind
// its force table).

#include "common/model/forces/force_kind.h"
#include "common/pile/arrangement/pile_row_layout.h"
#include "common/pile/reactions/case_with_pile_react.h"
#include "common/pile/reactions/pile_react_info.h"
#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ArchiveException;
using test_support::LeBytes;

// Pile counts per row, the same for both directions.
class FakeLayout : public PileRowLayout {
public:
    // For the calls that take the arrangement by pointer (a temporary lives through the call).
    const PileRowLayout* get() const { return this; }
    explicit FakeLayout(std::vector<int> counts) : counts_(std::move(counts)) {}
    int GetRowCount(int) const override { return static_cast<int>(counts_.size()); }
    int GetPileCountInRow(int, int row) const override { return counts_.at(static_cast<std::size_t>(row)); }

private:
    std::vector<int> counts_;
};

CPileReactInfo Reaction(double r, double h, double m) {
    CPileReactInfo react;
    react.m_dR = r;
    react.m_dH = h;
    react.m_dM = m;
    return react;
}

// Three rows of 2, 6 and 1 reactions, R = 100 × row + pile.
CPileReactRoot ThreeRows() {
    CPileReactRoot root;
    root.MatchArrangement(FakeLayout({2, 6, 1}).get(), 0);
    for (int row = 0; row < 3; ++row) {
        for (int pile = 0; pile < root.GetReactCount(row); ++pile) root.SetReact(row, pile, Reaction(100.0 * row + pile, 1, 2));
    }
    return root;
}

TEST(PileReactRoot, SizingToAnArrangementKeepsTheSurvivingValues) {
    CPileReactRoot root = ThreeRows();
    root.MatchArrangement(FakeLayout({4, 5}).get(), 1);
    ASSERT_EQ(root.GetRowCount(), 2);
    EXPECT_EQ(root.GetReactCount(0), 4);
    EXPECT_EQ(root.GetReactCount(1), 5);
    CPileReactInfo out;
    ASSERT_EQ(root.GetReact(0, 1, out), 1);
    EXPECT_EQ(out.m_dR, 1.0);
    ASSERT_EQ(root.GetReact(0, 3, out), 1);  // appended: zero
    EXPECT_EQ(out.m_dR, 0.0);
    ASSERT_EQ(root.GetReact(1, 4, out), 1);  // kept from the six of the old row
    EXPECT_EQ(out.m_dR, 104.0);

    root.MatchArrangement(FakeLayout({0, 2}).get(), 0);
    EXPECT_EQ(root.GetRowCount(), 2);  // a row without piles stays, empty
    EXPECT_EQ(root.GetReactCount(0), 0);
    root.MatchArrangement(nullptr, 0);
    EXPECT_EQ(root.GetRowCount(), 0);
}

TEST(PileReactRoot, ReactionsOutsideTheRowsAreRefusedAndLeaveTheOutputAlone) {
    CPileReactRoot root = ThreeRows();
    const CPileReactInfo marker = Reaction(-7, -7, -7);
    for (const auto& [row, pile] : std::vector<std::pair<int, int>>{{0, 2}, {0, -1}, {-1, 0}, {3, 0}}) {
        CPileReactInfo out = marker;
        EXPECT_EQ(root.GetReact(row, pile, out), 0) << row << "," << pile;
        EXPECT_EQ(out.m_dR, -7.0);
        EXPECT_EQ(root.SetReact(row, pile, Reaction(1, 1, 1)), 0);
    }
    EXPECT_EQ(root.GetReactCount(5), 0);
}

TEST(PileRowReactInfo, FillWithFirst) {
    CPileRowReactInfo row;
    row.SetSize(3);
    row.SetReact(0, Reaction(10, 2, 3));
    row.SetReact(2, Reaction(30, 0, 0));
    row.FillWithFirst();
    for (const CPileReactInfo& react : row.m_reacts) EXPECT_EQ(react.m_dR, 10.0);

    CPileRowReactInfo single;
    single.SetSize(1);
    single.SetReact(0, Reaction(5, 6, 7));
    single.FillWithFirst();
    EXPECT_EQ(single.m_reacts[0].m_dM, 7.0);
    single.SetSize(-2);
    EXPECT_EQ(single.GetCount(), 0);
}

LeBytes& AppendRows(LeBytes& b) {
    // Two rows: one of two reactions (versions as stored: 3 and 0), one empty of version 5.
    return b.U16(2).I32(0).U16(2).I32(3).F64(1).F64(2).F64(3).I32(0).F64(4).F64(5).F64(6).I32(5).U16(0);
}

TEST(PileReactStream, TheRootKeepsEveryStoredVersion) {
    LeBytes bytes;
    bytes.I32(2);
    AppendRows(bytes);
    CPileReactRoot root;
    test_support::LoadRecord(root, bytes);
    ASSERT_EQ(root.GetRowCount(), 2);
    EXPECT_EQ(root.m_rows.m_rows[0].m_reacts[1].m_dM, 6.0);
    EXPECT_EQ(test_support::StoreRecord(root), bytes.bytes());
    test_support::ExpectEveryTruncationRefused<CPileReactRoot>(bytes);

    CPileReactRoot copy = ThreeRows();
    copy.CopyFrom(root);
    EXPECT_EQ(test_support::StoreRecord(copy), bytes.bytes());
}

TEST(PileReactStream, TheOldCaseRecordSkipsTwoIntsAndIsWrittenAsVersionOne) {
    LeBytes old;
    old.I32(0).I32(111).I32(222);
    AppendRows(old);
    CCaseWithPileReactV2 record;
    test_support::LoadRecord(record, old);
    EXPECT_EQ(record.m_rows.m_rows.size(), 2u);

    LeBytes current;
    current.I32(1);
    AppendRows(current);
    EXPECT_EQ(test_support::StoreRecord(record), current.bytes());
    CCaseWithPileReactV2 again;
    test_support::LoadRecord(again, current);
    EXPECT_EQ(test_support::StoreRecord(again), current.bytes());
}

TEST(PileReactStream, TheCaseRecordFollowsItsForceTable) {
    // An empty force table as the pier writes it, the version (0) and the rows.
    LeBytes bytes;
    bytes.I32(1).I32(0).I32(-1).I32(-1).I32(-1).U16(0).U16(0).I32(0);
    AppendRows(bytes);
    CCaseWithPileReact record;
    test_support::LoadRecord(record, bytes);
    EXPECT_EQ(record.GetRowCount(), 2);
    EXPECT_EQ(test_support::StoreRecord(record), bytes.bytes());
    test_support::ExpectEveryTruncationRefused<CCaseWithPileReact>(bytes);

    std::unique_ptr<CForceTableRoot> clone = record.Clone();
    ASSERT_NE(dynamic_cast<CCaseWithPileReact*>(clone.get()), nullptr);
    EXPECT_EQ(test_support::StoreRecord(*clone), bytes.bytes());
}

TEST(PileReactStream, ACountThatTheFileCannotHoldIsRefused) {
    LeBytes bytes;
    bytes.I32(0).U16(0xFFFF).U32(0x7FFFFFFF);
    test_support::ExpectRefused<CPileReactRoot>(bytes, ArchiveException::Cause::EndOfFile, "2³¹ − 1 rows");
}

TEST(CaseWithPileReact, TakingOverAnOldRecordDropsTheForcesAndCopiesTheRows) {
    CCaseWithPileReactV2 old;
    old.MatchArrangement(FakeLayout({3}).get(), 0);
    old.m_rows.SetReact(0, 2, Reaction(9, 8, 7));

    CCaseWithPileReact record;
    auto element = std::make_unique<CForceTableElement>();
    element->m_nKind = ForceKind::PileReaction;
    record.AddOrReplaceForce(std::move(element));
    record.m_nPileVersion = 4;
    record.AssignFromV2(old);
    EXPECT_EQ(record.GetElementCount(true), 0u);
    EXPECT_EQ(record.m_nPileVersion, 0);
    CPileRowReactInfo row;
    ASSERT_EQ(record.GetRowReact(0, row), 1);
    EXPECT_EQ(row.m_reacts[2].m_dR, 9.0);
    EXPECT_EQ(record.GetRowReact(1, row), 0);

    record.BuildRowReactions(FakeLayout({1, 1}).get(), 0);
    EXPECT_EQ(record.GetRowCount(), 2);
}

}  // namespace
