// The pile-head springs of the model's rows: ordering by position, their layout, the recount of the
// rows after a copy, and the working transfer matrices found by row or by group.

#include "common/pile/arrangement/pile_position.h"
#include "common/pile/springs/dentatu_matrix.h"
#include "common/pile/springs/pile_bane_root.h"
#include "platform/core/archive.h"
#include "common/pile/springs/spring_bytes.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace pile_bane_root_test {

using test_support::LeBytes;

CPileBaneBase Springs(double k1) {
    CPileBaneBase springs;
    springs.m_dK = {k1, 0.0, 0.0, k1 + 1.0};
    return springs;
}

TEST(PileBaneRoot, SpringsAreKeptOnePerPositionInDescendingOrder) {
    CPileBaneRoot root;
    ASSERT_EQ(root.SetSpringBase(0, 0, 3.0, 0, 0, Springs(1.0)), 1);
    ASSERT_EQ(root.SetSpringBase(0, 1, 5.0, 1, 1, Springs(2.0)), 1);
    ASSERT_EQ(root.SetSpringBase(1, 4, 3.0, 2, 1, Springs(3.0)), 1);
    ASSERT_EQ(root.GetInfoCount(), 2u);
    EXPECT_EQ(root.GetInfo(0)->m_dPosition, 5.0);
    EXPECT_EQ(root.GetInfo(1)->m_dPosition, 3.0);
    EXPECT_EQ(root.GetInfo(1)->m_nRow, 0) << "the third call only updates the first-created info";
    EXPECT_EQ(root.GetInfo(1)->m_nDirection, 0);
    EXPECT_EQ(root.GetSpringBase(1, 2, 1)->m_dK[0], 3.0);
    EXPECT_EQ(root.GetSpringBase(1, 0, 0)->m_dK[3], 2.0);
    EXPECT_EQ(root.GetSpringBase(0, 1, 1)->m_dK[0], 2.0);
    EXPECT_EQ(root.FindInfoByPosition(3.0), 1);
    EXPECT_EQ(root.FindInfoByPosition(4.0), -1);
    EXPECT_EQ(root.GetSpringBase(2, 0, 0), nullptr);
    EXPECT_EQ(root.GetSpringBase(0, 3, 0), nullptr);
    EXPECT_EQ(root.SetSpringBase(0, 0, 1.0, 3, 0, Springs(1.0)), 0) << "no spring state 3";

    root.SetSpringBase(0, 2, 4.0, 0, 0, Springs(4.0));
    root.SetSpringBase(0, 3, 9.0, 0, 0, Springs(4.0));
    std::vector<double> positions;
    for (std::size_t i = 0; i < root.GetInfoCount(); ++i) positions.push_back(root.GetInfo(static_cast<int>(i))->m_dPosition);
    EXPECT_EQ(positions, (std::vector<double>{9.0, 5.0, 4.0, 3.0}));
}

TEST(PileBaneRoot, LayoutAndTheRowCountsRecountedByACopy) {
    CPileBaneRoot root;
    root.SetSpringBase(1, 2, 1.5, 0, 0, Springs(6.0));
    ASSERT_EQ(root.ResizeData(0, 2, 1), 1);
    root.m_nRowCounts = {0, 1};

    LeBytes expected;
    expected.I32(0).I32(0).I32(1).U16(1).NewClass(0, "CPileBaneInfo").I32(0).I32(1).I32(2).F64(1.5);
    expected.I32(1);
    pile_test::AppendSpringBase(expected, {6.0, 0.0, 0.0, 7.0});
    pile_test::AppendSpringBase(expected);
    expected.U16(0);
    pile_test::AppendEmptyPileBane(expected);
    expected.I32(1);
    pile_test::AppendSpringBase(expected);
    pile_test::AppendSpringBase(expected);
    expected.U16(1).NewClass(0, "CPileBaneBaseData").I32(2).F64(0.0).F64(0.0).I32(0).I32(0).I32(0);
    EXPECT_EQ(test_support::StoreRecord(root), expected.bytes());

    CPileBaneRoot read;
    test_support::LoadRecord(read, expected);
    ASSERT_NE(read.GetData(0, 2, 0), nullptr);
    EXPECT_EQ(read.GetData(0, 1, 0), nullptr);
    test_support::ExpectEveryTruncationRefused<CPileBaneRoot>(expected);

    CPileBaneRoot copy;
    copy.m_nRowCounts = {5, 5};
    root.m_nRowCounts = {3, 0};
    copy.CopyFrom(root);
    EXPECT_EQ(copy.m_nRowCounts[0], 0);
    EXPECT_EQ(copy.m_nRowCounts[1], 1);
    EXPECT_NE(copy.GetInfo(0), root.GetInfo(0));
}

TEST(PileBaneRoot, ARowCountBeyondItsInfosIsADamagedDocument) {
    for (const std::int32_t count : {2, -1}) {
        LeBytes damaged;
        damaged.I32(0).I32(count).I32(0).U16(0);
        test_support::ExpectRefused<CPileBaneRoot>(damaged, platform::ArchiveException::Cause::Generic);
    }
}

CPilePosition Row(double position, double inclination, double groupFactor) {
    CPilePosition row;
    row.m_dPosition = position;
    row.m_dInclination = inclination;
    row.m_dGroupFactor = groupFactor;
    return row;
}

TEST(DentatuMatrixRoot, RowsAreFoundByRowOrByGroupByTheMatchingMode) {
    CDentatuMatrixRoot root;
    CDentatuMatrixInfo* info = root.AddInfo(Row(2.0, 0.1, 0.8), std::make_unique<CDentatuMatrixInfo>());
    ASSERT_NE(info, nullptr);
    info->GetMatrix(2, 1)->Resize(4, 4);
    EXPECT_EQ(info->m_dGroupFactor, 0.8);

    struct Case { std::int32_t mode; CPilePosition row; int answer; int found; int groupFound; bool matrix; };
    const Case cases[] = {
        {CDentatuMatrixRoot::kMatchByGroup, Row(2.0, 0.1, 0.8), 1, 1, 1, true},
        {CDentatuMatrixRoot::kMatchByGroup, Row(2.0, 0.2, 0.8), 0, 0, 1, true},
        {CDentatuMatrixRoot::kMatchByGroup, Row(2.0, 0.1, 0.7), 0, 0, 0, false},
        {CDentatuMatrixRoot::kMatchByRow, Row(2.00005, 0.1, 0.8), 1, 1, 1, true},
        {CDentatuMatrixRoot::kMatchByRow, Row(2.0, 0.2, 0.8), 0, 0, 0, false},
        {CDentatuMatrixRoot::kMatchByRow, Row(3.0, 0.1, 0.8), 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        root.m_nMatchingMode = c.mode;
        int found = -1;
        int groupFound = -1;
        EXPECT_EQ(root.FindInfo(c.row, found, groupFound), c.answer);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(groupFound, c.groupFound);
        EXPECT_EQ(root.FindMatrix(c.row, 2, 1), c.matrix ? info->GetMatrix(2, 1) : nullptr);
    }
    EXPECT_EQ(root.GetMatrix(0, 3, 0), nullptr);
    EXPECT_EQ(root.GetMatrix(1, 0, 0), nullptr);
}

TEST(DentatuMatrixInfo, LoadTermListsAreSizedWithFourByFourMatricesAndClearedSelectively) {
    CDentatuMatrixInfo info;
    ASSERT_EQ(info.ResizeMatrixList(0, 1, 3), 1);
    ASSERT_EQ(info.ResizeMatrixList(2, 0, 1), 1);
    EXPECT_EQ(info.ResizeMatrixList(3, 0, 1), 0);
    ASSERT_NE(info.GetListMatrix(0, 1, 2), nullptr);
    EXPECT_EQ(info.GetListMatrix(0, 1, 2)->GetRows(), 4);
    EXPECT_EQ(info.GetListMatrix(0, 1, 3), nullptr);
    info.ClearMatrixLists(-1, 1);
    EXPECT_EQ(info.GetListMatrix(0, 1, 0), nullptr);
    EXPECT_NE(info.GetListMatrix(2, 0, 0), nullptr);
    info.ClearMatrixLists(-1, -1);
    EXPECT_EQ(info.GetListMatrix(2, 0, 0), nullptr);
}

}  // namespace pile_bane_root_test
