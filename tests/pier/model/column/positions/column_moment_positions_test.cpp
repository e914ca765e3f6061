// The bending check positions of a direction and face kind: the positions built for a column
// height (division points, hollow ends, arbitrary loads), the arbitrary-load heights, the extreme
// moments and the stream of the list.

#include "pier/model/column/positions/column_moment_positions.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace column_moment_positions_test {

using pier::CColumnMrInfo;
using pier::CColumnMrListRoot;
using test_support::LeBytes;

struct Placed {
    double height;
    std::int32_t kinds;
    std::int32_t region;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> Contents(const CColumnMrListRoot& list) {
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        const CColumnMrInfo* p = list.GetPosition(static_cast<std::ptrdiff_t>(i));
        placed.push_back({p->m_dHeight, p->m_nKinds, p->m_nRegion});
    }
    return placed;
}

TEST(ColumnMomentPositions, SolidColumnOfNineMetres) {
    // Twelve intervals of H/36 in the lower third, six of H/18 in the middle, three of H/9 above.
    CColumnMrListRoot list;
    list.m_dValues[CColumnMrListRoot::kHeight] = 9.0;
    list.AddMomentPosition(0, 5.0, 0x1, 0);  // replaced
    ASSERT_EQ(list.BuildMomentPositions(0, 0.0, 0.0), 1);
    std::vector<Placed> expected{{0.0, 0x2, 0}};
    for (double y : {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 7.0,
                     8.0}) {
        expected.push_back({y, 0x1, 0});
    }
    expected.push_back({9.0, 0x4, 0});
    EXPECT_EQ(Contents(list), expected);
    for (std::size_t i = 0; i < list.GetCount(); ++i) EXPECT_EQ(list.GetPosition(static_cast<std::ptrdiff_t>(i))->m_nSectionIndex, 0);
}

TEST(ColumnMomentPositions, HollowPartAndArbitraryLoads) {
    // Hollow from 2 m to 6 m of a 9 m column; loads at 4 m (inside) and 7 m (outside). A division
    // point on a boundary joins the first position there; only the hollow sides carry region 1.
    CColumnMrListRoot list;
    list.m_dValues[CColumnMrListRoot::kHeight] = 9.0;
    list.AddAnyloadHeight(7.0);
    list.AddAnyloadHeight(4.0);
    ASSERT_EQ(list.BuildMomentPositions(1, 2.0, 6.0), 1);
    const std::vector<Placed> expected{
        {0.0, 0x2, 0},   {0.25, 0x1, 0},  {0.5, 0x1, 0},   {0.75, 0x1, 0},  {1.0, 0x1, 0},   {1.25, 0x1, 0},
        {1.5, 0x1, 0},   {1.75, 0x1, 0},  {2.0, 0x9, 0},   {2.0, 0x10, 1},  {2.25, 0x1, 1},  {2.5, 0x1, 1},
        {2.75, 0x1, 1},  {3.0, 0x1, 1},   {3.5, 0x1, 1},   {4.0, 0x201, 1}, {4.0, 0x400, 1}, {4.5, 0x1, 1},
        {5.0, 0x1, 1},   {5.5, 0x1, 1},   {6.0, 0x21, 1},  {6.0, 0x40, 0},  {7.0, 0x201, 0}, {7.0, 0x400, 0},
        {8.0, 0x1, 0},   {9.0, 0x4, 0},
    };
    EXPECT_EQ(Contents(list), expected);
}

TEST(ColumnMomentPositions, HollowPartFromTheBaseToAboveTheTop) {
    CColumnMrListRoot list;
    list.m_dValues[CColumnMrListRoot::kHeight] = 9.0;
    ASSERT_EQ(list.BuildMomentPositions(1, 0.0, 12.0), 1);
    const std::vector<Placed> contents = Contents(list);
    EXPECT_EQ(contents.front(), (Placed{0.0, 0x22, 1}));
    EXPECT_EQ(contents.back(), (Placed{9.0, 0x4, 1}));
    EXPECT_EQ(contents.size(), 22u);  // no hollow ends inside the column
    EXPECT_EQ(contents[1], (Placed{0.25, 0x1, 1}));
}

TEST(ColumnMomentPositions, ArbitraryLoadHeightsAscendWithoutRepeats) {
    CColumnMrListRoot list;
    for (double y : {3.0, 1.0, 2.0, 2.00005, 1.0}) EXPECT_EQ(list.AddAnyloadHeight(y), 1);
    ASSERT_EQ(list.GetAnyloadCount(), 3u);
    EXPECT_EQ(list.GetAnyloadHeight(0)->m_dHeight, 1.0);
    EXPECT_EQ(list.GetAnyloadHeight(1)->m_dHeight, 2.0);
    EXPECT_EQ(list.GetAnyloadHeight(2)->m_dHeight, 3.0);
    EXPECT_EQ(list.GetAnyloadHeight(3), nullptr);
    list.Clear();
    EXPECT_EQ(list.GetAnyloadCount(), 0u);
}

TEST(ColumnMomentPositions, ExtremeMomentsKeepTheirSign) {
    struct Case {
        std::vector<double> capacity, design;
        double expected7, expected8;
    };
    const Case cases[] = {
        {{100.0, -300.0, 200.0}, {50.0, -250.0, 0.0}, -300.0, -300.0},
        {{100.0, 0.0}, {20.0, -150.0}, 100.0, -150.0},
        {{200.0, -200.0}, {0.0, 0.0}, 200.0, 200.0},  // the first of equal magnitudes
        {{}, {}, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        CColumnMrListRoot list;
        for (std::size_t i = 0; i < c.capacity.size(); ++i) {
            list.AddMomentPosition(0, 1.0 + static_cast<double>(i), 0x1, 0);
            list.GetPosition(static_cast<std::ptrdiff_t>(i))->m_dCapacityMoment = c.capacity[i];
            list.GetPosition(static_cast<std::ptrdiff_t>(i))->m_dDesignMoment = c.design[i];
        }
        list.UpdateExtremeMoments();
        EXPECT_EQ(list.m_dValues[CColumnMrListRoot::kMaxCapacity], c.expected7);
        EXPECT_EQ(list.m_dValues[CColumnMrListRoot::kMaxMoment], c.expected8);
    }
}

LeBytes& ListHead(LeBytes& b, std::int32_t inertia, std::int32_t buoyancy, std::int32_t caseIndex) {
    return b.I32(1).I32(inertia).I32(buoyancy).I32(caseIndex).I32(0);
}

TEST(ColumnMomentPositionsStream, ListThenFaceValuesAndLoadHeights) {
    CColumnMrListRoot list;
    list.m_nInertiaDirection = 1;
    list.m_nCaseIndex = 2;
    list.m_nFace = 3;
    for (int i = 0; i < CColumnMrListRoot::kValueCount; ++i) list.m_dValues[i] = 0.5 * i;
    list.AddMomentPosition(1, 2.5, 0x100, 0);
    list.GetPosition(0)->m_dCapacityMoment = 120.5;
    list.GetPosition(0)->m_dDesignMoment = -80.25;
    list.GetPosition(0)->m_dThirdValue = 7.0;
    list.AddAnyloadHeight(3.25);

    LeBytes expected;
    ListHead(expected, 1, 0, 2).U16(1).NewClass(0, "CColumnMrInfo");
    expected.I32(0).I32(0x100).I32(1).I32(-1).F64(2.5).I32(0).I32(0).F64(120.5).F64(-80.25).F64(7.0);
    expected.I32(1).I32(3);
    for (int i = 0; i < 10; ++i) expected.F64(0.5 * i);
    expected.U16(1).NewClass(0, "CColumnMrAnyloadPos").I32(0).F64(3.25);
    EXPECT_EQ(test_support::StoreRecord(list), expected.bytes());

    CColumnMrListRoot read;
    read.AddAnyloadHeight(9.0);
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(test_support::StoreRecord(read), expected.bytes());
    ASSERT_EQ(read.GetAnyloadCount(), 1u);
    EXPECT_EQ(read.GetPosition(0)->m_dDesignMoment, -80.25);
    test_support::ExpectEveryTruncationRefused<CColumnMrListRoot>(expected);
}

TEST(ColumnMomentPositionsStream, DerivedVersionZeroLacksTheBaseYieldMoment) {
    LeBytes stored;
    ListHead(stored, 0, 0, 0).U16(0).I32(0).I32(1);
    for (int i = 0; i < 9; ++i) stored.F64(1.0 + i);
    stored.U16(0);
    CColumnMrListRoot read;
    read.m_dValues[CColumnMrListRoot::kBaseYieldMoment] = 55.0;
    test_support::LoadRecord(read, stored);
    EXPECT_EQ(read.m_dValues[8], 9.0);
    EXPECT_EQ(read.m_dValues[CColumnMrListRoot::kBaseYieldMoment], 0.0);
    EXPECT_EQ(read.m_nMrVersion, 1);
}

TEST(ColumnMomentPositions, CopyIsDeepAndCaseHeaderCopiesIdentity) {
    CColumnMrListRoot list;
    list.m_nCaseIndex = 4;
    list.m_nBuoyancy = 1;
    list.m_nFace = 2;
    list.m_dValues[1] = 9.5;
    list.AddMomentPosition(0, 1.0, 0x1, 0);
    list.GetPosition(0)->m_dCapacityMoment = 3.0;
    list.AddAnyloadHeight(1.5);

    CColumnMrListRoot copy;
    copy.CopyFrom(list);
    EXPECT_EQ(test_support::StoreRecord(copy), test_support::StoreRecord(list));
    EXPECT_NE(copy.GetPosition(0), list.GetPosition(0));

    CColumnMrListRoot header;
    header.AddMomentPosition(0, 8.0, 0x1, 0);
    list.CopyCaseHeaderTo(header);
    EXPECT_EQ(header.m_nCaseIndex, 4);
    EXPECT_EQ(header.m_nBuoyancy, 1);
    EXPECT_EQ(header.m_nFace, 2);
    EXPECT_EQ(header.m_dValues[1], 9.5);
    EXPECT_EQ(header.GetCount(), 1u);  // the positions stay
    EXPECT_EQ(header.GetAnyloadCount(), 0u);
}

}  // namespace column_moment_positions_test
