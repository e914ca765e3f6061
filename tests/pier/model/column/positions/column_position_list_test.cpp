// Positions along the column in ascending height: where a new position merges into one at its
// height and where it stands beside it (the two sides of a discontinuity), the tie zones, and the
// stream of a list with its case identity.

#include "pier/model/column/positions/column_moment_positions.h"
#include "pier/model/column/positions/column_position_list_root.h"
#include "pier/model/column/column_test_bytes.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace column_position_list_test {

using pier::CColumnPositionBase;
using pier::CColumnPositionListRoot;
using column_model_test::PositionBytes;
using test_support::LeBytes;

struct Placed {
    double height;
    std::int32_t kinds;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> Contents(const CColumnPositionListRoot& list) {
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        const CColumnPositionBase* p = list.GetAt(static_cast<std::ptrdiff_t>(i));
        placed.push_back({p->m_dHeight, p->m_nKinds});
    }
    return placed;
}

void Insert(CColumnPositionListRoot& list, double height, std::int32_t kinds, std::int32_t region = 0) {
    auto position = std::make_unique<CColumnPositionBase>(height);
    position->m_nRegion = region;
    ASSERT_EQ(list.InsertPosition(std::move(position), kinds), 1);
}

TEST(ColumnPositionList, InsertionMergesOrStandsBeside) {
    struct Case {
        const char* what;
        std::vector<Placed> inserted;
        std::vector<Placed> expected;
    };
    const Case cases[] = {
        {"a position at the base gets the base bit", {{0.00005, 0x1}}, {{0.00005, 0x3}}},
        {"heights in any order end ascending", {{3.0, 0x1}, {1.0, 0x1}, {2.0, 0x4}}, {{1.0, 0x1}, {2.0, 0x4}, {3.0, 0x1}}},
        {"a section change keeps its two sides", {{2.0, 0x80}, {2.0, 0x100}}, {{2.0, 0x80}, {2.0, 0x100}}},
        {"the same side twice is one position", {{2.0, 0x80}, {2.00009, 0x80}}, {{2.0, 0x80}}},
        {"the side below goes before a side above", {{2.0, 0x100}, {2.0, 0x80}}, {{2.0, 0x80}, {2.0, 0x100}}},
        {"a side joins a division point", {{2.0, 0x1}, {2.0, 0x200}, {2.0, 0x400}}, {{2.0, 0x201}, {2.0, 0x400}}},
        {"a side above joins the next side above", {{2.0, 0x80}, {2.0, 0x100}, {2.0, 0x1000}}, {{2.0, 0x80}, {2.0, 0x1100}}},
        {"the solid side of a hollow end merges into the base", {{0.0, 0x2}, {0.0, 0x8}}, {{0.0, 0xA}}},
        {"the hollow side at the base stands beside it", {{0.0, 0x2}, {0.0, 0x10}}, {{0.0, 0x2}, {0.0, 0x12}}},
        {"a hollow end elsewhere never merges", {{4.0, 0x1}, {4.0, 0x20}}, {{4.0, 0x1}, {4.0, 0x20}}},
        {"heights 0.0001 apart are two heights", {{2.0, 0x1}, {2.0001, 0x1}}, {{2.0, 0x1}, {2.0001, 0x1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CColumnPositionListRoot list;
        for (const Placed& p : c.inserted) Insert(list, p.height, p.kinds);
        EXPECT_EQ(Contents(list), c.expected);
    }
}

TEST(ColumnPositionList, AHollowEndMergedIntoTheBaseBringsItsRegion) {
    CColumnPositionListRoot list;
    Insert(list, 0.0, 0x2, 0);
    Insert(list, 0.0, 0x8, 1);
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetAt(0)->m_nRegion, 1);
    EXPECT_EQ(list.InsertPosition(nullptr, 0x1), 0);
    EXPECT_EQ(list.GetAt(1), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
}

TEST(ColumnPositionList, TieZonesRiseAtEachZoneStartUpToTheLast) {
    struct Case {
        int ties;
        std::vector<std::int32_t> zones;
    };
    // Positions: base, start of zone 2 (0x1000), division point, two more zone starts.
    const std::vector<std::int32_t> kinds = {0x2, 0x1000, 0x1, 0x1000, 0x1000};
    const Case cases[] = {
        {0, {-1, -1, -1, -1, -1}},  // no ties: no zone, whatever the bits say
        {2, {0, 1, 1, 1, 1}},       // capped at the last zone
        {4, {0, 1, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ties);
        CColumnPositionListRoot list;
        for (std::size_t i = 0; i < kinds.size(); ++i) Insert(list, static_cast<double>(i), kinds[i]);
        list.AssignTieZones(c.ties);
        for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(list.GetAt(static_cast<std::ptrdiff_t>(i))->m_nTieZone, c.zones[i]);
    }
}

TEST(ColumnPositionListStream, CaseIdentityThenThePositionsWithTheirClass) {
    CColumnPositionListRoot list;
    list.m_nInertiaDirection = 2;
    list.m_nBuoyancy = 1;
    list.m_nCaseIndex = 7;
    list.m_nCaseWord = 3;
    Insert(list, 0.0, 0x2);
    Insert(list, 4.5, 0x4, 1);
    list.GetAt(1)->m_nSectionIndex = 2;

    LeBytes expected;
    expected.I32(1).I32(2).I32(1).I32(7).I32(3).U16(2);
    PositionBytes(expected.NewClass(0, "CColumnPositionBase"), 0x2, -1, -1, 0.0, 0);
    PositionBytes(expected.OldClass(1), 0x4, 2, -1, 4.5, 1);
    EXPECT_EQ(test_support::StoreRecord(list), expected.bytes());

    CColumnPositionListRoot read;
    Insert(read, 9.0, 0x1);  // replaced
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(Contents(read), (std::vector<Placed>{{0.0, 0x2}, {4.5, 0x4}}));
    EXPECT_EQ(read.GetAt(1)->m_nRegion, 1);
    EXPECT_EQ(read.m_nCaseWord, 3);
    test_support::ExpectEveryTruncationRefused<CColumnPositionListRoot>(expected);
}

TEST(ColumnPositionListStream, VersionZeroHasNoCaseWord) {
    LeBytes stored;
    stored.I32(0).I32(1).I32(0).I32(4).U16(0);
    CColumnPositionListRoot read;
    read.m_nCaseWord = 9;
    test_support::LoadRecord(read, stored);
    EXPECT_EQ(read.m_nCaseIndex, 4);
    EXPECT_EQ(read.m_nCaseWord, 0);
    // Written back in the current layout.
    LeBytes current;
    current.I32(1).I32(1).I32(0).I32(4).I32(0).U16(0);
    EXPECT_EQ(test_support::StoreRecord(read), current.bytes());
}

TEST(ColumnPositionListStream, APositionOfAnotherClassIsRefused) {
    // A bending list holds bending positions only: a plain position in its stream is damage.
    LeBytes stored;
    stored.I32(1).I32(0).I32(0).I32(0).I32(0).U16(1);
    PositionBytes(stored.NewClass(0, "CColumnPositionBase"), 0x2, -1, -1, 0.0, 0);
    pier::CColumnMrListRoot list;
    platform::Archive ar(stored);
    try {
        list.Serialize(ar);
        FAIL() << "accepted";
    } catch (const platform::ArchiveException& e) {
        EXPECT_EQ(e.cause(), platform::ArchiveException::Cause::BadClass);
    }
}

}  // namespace column_position_list_test
