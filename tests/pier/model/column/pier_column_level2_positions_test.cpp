// The positions of the column's level-2 check along its height, and the stress-strain records of a
// direction at the heights where a column section begins.

#include "pier/model/column/pier_column_info.h"

#include <gtest/gtest.h>

#include <vector>

namespace pier_column_level2_positions_test {

using pier::CPierColumnInfo;

struct Placed {
    double height;
    std::int32_t kinds, section, zone, region;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> Contents(const pier::CColumnPositionListRoot& list) {
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        const pier::CColumnPositionBase* p = list.GetAt(static_cast<std::ptrdiff_t>(i));
        placed.push_back({p->m_dHeight, p->m_nKinds, p->m_nSectionIndex, p->m_nTieZone, p->m_nRegion});
    }
    return placed;
}

std::vector<Placed> Contents(const pier::CColumnEqDirectionInfo& records) {
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < records.GetItemCount(); ++i) {
        const pier::CColumnStressStrainLineInfo* p = records.GetItem(static_cast<std::ptrdiff_t>(i));
        placed.push_back({p->m_dHeight, p->m_nKinds, p->m_nSectionIndex, p->m_nTieZone, p->m_nRegion});
    }
    return placed;
}

void AddLevel2Tie(CPierColumnInfo& column, int direction, double height) {
    auto tie = std::make_unique<CRcShearConfinedArrInfo>();
    tie->m_dStoredValue = height;
    column.InsertLevel2Tie(direction, std::move(tie), -1);
}

void AddLevel2Section(CPierColumnInfo& column, double height) {
    auto record = std::make_unique<pier::CColumnSteelArrangeInfoLevel2>();
    record->m_dStartHeight = height;
    column.AddLevel2Section(std::move(record));
}

TEST(PierColumnLevel2Positions, DiscontinuitiesAlongTheColumn) {
    CPierColumnInfo column;
    column.m_dHollowBottom = 2.0;
    column.m_dHollowTop = 6.0;
    AddLevel2Section(column, 0.0);
    AddLevel2Section(column, 4.5);
    AddLevel2Tie(column, 0, 0.0);
    AddLevel2Tie(column, 0, 3.0);
    pier::CColumnPositionListRoot list;
    ASSERT_EQ(column.BuildLevel2Positions(0, 9.0, list), 1);
    EXPECT_EQ(Contents(list), (std::vector<Placed>{{0.0, 0x2, 0, 0, 0},
                                                   {2.0, 0x8, 0, 0, 0},
                                                   {2.0, 0x10, 0, 0, 1},
                                                   {3.0, 0x800, 0, 0, 1},
                                                   {3.0, 0x1000, 0, 1, 1},
                                                   {4.5, 0x80, 0, 1, 1},
                                                   {4.5, 0x100, 1, 1, 1},
                                                   {6.0, 0x20, 1, 1, 1},
                                                   {6.0, 0x40, 1, 1, 0},
                                                   {9.0, 0x4, 1, 1, 0}}));
    // Across the bridge axis there are no ties: no zones, no tie positions.
    pier::CColumnPositionListRoot across;
    ASSERT_EQ(column.BuildLevel2Positions(1, 9.0, across), 1);
    EXPECT_EQ(across.GetCount(), 8u);
    EXPECT_EQ(across.GetAt(0)->m_nTieZone, -1);
    EXPECT_EQ(column.BuildLevel2Positions(2, 9.0, across), 0);
}

TEST(PierColumnLevel2Positions, HollowPartBeyondTheTop) {
    struct Case {
        double bottom, top;
        std::size_t count;
    };
    const Case cases[] = {
        {10.0, 12.0, 2},  // starts above the column: nothing of it
        {2.0, 12.0, 4},   // its lower end only
        {2.0, 9.0, 4},    // its upper end at the top is not inside the column
        {3.0, 3.0, 2},    // no length
    };
    for (const Case& c : cases) {
        CPierColumnInfo column;
        column.m_dHollowBottom = c.bottom;
        column.m_dHollowTop = c.top;
        pier::CColumnPositionListRoot list;
        ASSERT_EQ(column.BuildLevel2Positions(0, 9.0, list), 1);
        EXPECT_EQ(list.GetCount(), c.count) << c.bottom << " " << c.top;
    }
}

TEST(PierColumnLevel2LinePoints, RecordsWhereASectionBegins) {
    struct Case {
        const char* what;
        int shape, factorInput;
        double hollowAlpha, bottom, top, h;
        int rigidBeam;
        std::vector<Placed> expected;
    };
    // Solid and hollow parts differ when entered factors differ, or, with computed factors, for a
    // circular section.
    const Case cases[] = {
        {"entered factors differ", 0, 1, 0.3, 2.0, 6.0, 9.0, 1,
         {{0.0, 0x2, -1, -1, 0}, {2.0, 0x10, -1, -1, 1}, {6.0, 0x40, -1, -1, 0}}},
        {"entered factors alike", 0, 1, 0.2, 2.0, 6.0, 9.0, 1, {{0.0, 0x2, -1, -1, 0}}},
        {"computed factors, circle", 1, 0, 0.2, 2.0, 6.0, 9.0, 1,
         {{0.0, 0x2, -1, -1, 0}, {2.0, 0x10, -1, -1, 1}, {6.0, 0x40, -1, -1, 0}}},
        {"computed factors, rectangle", 0, 0, 0.3, 2.0, 6.0, 9.0, 1, {{0.0, 0x2, -1, -1, 0}}},
        {"hollow from the base", 1, 0, 0.2, 0.0, 6.0, 9.0, 1, {{0.0, 0x12, -1, -1, 1}, {6.0, 0x40, -1, -1, 0}}},
        {"above the top of a column under a rigid beam", 1, 0, 0.2, 9.0, 12.0, 9.0, 1, {{0.0, 0x2, -1, -1, 0}}},
        {"above the top under a flexible beam", 1, 0, 0.2, 9.0, 12.0, 9.0, 0,
         {{0.0, 0x2, -1, -1, 0}, {9.0, 0x10, -1, -1, 1}, {12.0, 0x40, -1, -1, 0}}},
        {"up to the top under a rigid beam", 1, 0, 0.2, 2.0, 9.0, 9.0, 1, {{0.0, 0x2, -1, -1, 0}, {2.0, 0x10, -1, -1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPierColumnInfo column;
        column.m_bHollow = 1;
        column.m_nColumnShape = c.shape;
        column.m_segment.m_nSectionFactorInput = c.factorInput;
        column.m_segment.m_dAlpha[1] = c.hollowAlpha;
        column.m_dHollowBottom = c.bottom;
        column.m_dHollowTop = c.top;
        column.m_eqBasic.m_nBeamStiffnessPerp = c.rigidBeam;
        ASSERT_EQ(column.BuildLevel2LinePoints(1, c.h), 1);
        EXPECT_EQ(Contents(column.m_eqDir[1]), c.expected);
    }
}

TEST(PierColumnLevel2LinePoints, TieZonesJoinOrAddRecords) {
    CPierColumnInfo column;
    column.m_bHollow = 1;
    column.m_nColumnShape = 1;
    column.m_dHollowBottom = 2.0;
    column.m_dHollowTop = 6.0;
    for (double y : {0.0, 2.0, 4.0}) AddLevel2Tie(column, 0, y);
    column.m_eqDir[0].m_dCD = 0.8;
    ASSERT_EQ(column.BuildLevel2LinePoints(0, 9.0), 1);
    EXPECT_EQ(Contents(column.m_eqDir[0]), (std::vector<Placed>{{0.0, 0x2, -1, 0, 0},
                                                                {2.0, 0x1010, -1, 1, 1},
                                                                {4.0, 0x1000, -1, 2, 1},
                                                                {6.0, 0x40, -1, 2, 0}}));
    // Rebuilding replaces the records.
    ASSERT_EQ(column.BuildLevel2LinePoints(0, 9.0), 1);
    EXPECT_EQ(column.m_eqDir[0].GetItemCount(), 4u);
    EXPECT_EQ(column.BuildLevel2LinePoints(-1, 9.0), 0);
}

}  // namespace pier_column_level2_positions_test
