// One direction of the column's level-2 check: defaults, the damping correction factor by the
// design code's table, the equivalent weight worked by hand, which results count as present, the
// stress-strain records in height order, and the stream.

#include "common/model/globals.h"
#include "pier/model/column/column_test_bytes.h"
#include "pier/model/column/level2/column_eq_direction_info.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace column_eq_direction_info_test {

using column_model_test::Append;
using column_model_test::BytesOf;
using column_model_test::PositionBytes;
using pier::CColumnEqDirectionInfo;
using pier::CColumnStressStrainLineInfo;
using test_support::LeBytes;

TEST(ColumnEqDirectionInfo, Defaults) {
    const CColumnEqDirectionInfo direction;
    EXPECT_EQ(direction.m_dAlpha[0], 2.4);
    EXPECT_EQ(direction.m_dAlpha[1], 1.2);
    EXPECT_EQ(direction.m_dCD, 1.0);
    EXPECT_EQ(direction.m_dWP, 0.0);
    EXPECT_EQ(direction.GetItemCount(), 0u);
    for (const auto& side : direction.m_results) {
        for (const auto& result : side) {
            EXPECT_EQ(result.m_bRequested, 1);
            EXPECT_EQ(result.m_bPresent, 0);
        }
    }
}

TEST(ColumnEqDirectionInfo, DampingCorrectionFactorByTheDesignCode) {
    // cD of the code: 1.0 below h = 0.1, 0.9 from 0.1, 0.8 from 0.12, 0.7 from 0.15.
    const std::pair<double, double> cases[] = {{0.0, 1.0},    {0.0999, 1.0}, {0.10, 0.9}, {0.1199, 0.9},
                                               {0.12, 0.8},   {0.1499, 0.8}, {0.15, 0.7}, {0.3, 0.7}};
    for (const auto& [h, cD] : cases) {
        CColumnEqDirectionInfo direction;
        direction.m_dDamping = h;
        direction.UpdateDampingFactor();
        EXPECT_EQ(direction.m_dCD, cD) << h;
    }
}

TEST(ColumnEqDirectionInfo, PeriodWeightAndEquivalentWeight) {
    test_support::GlobalsScope globals;
    CColumnEqDirectionInfo direction;
    direction.m_dWP = 300.08;
    direction.m_dWU = {500.0, 400.0};
    EXPECT_EQ(direction.UpdatePeriodWeight(1), 1);
    EXPECT_DOUBLE_EQ(direction.m_dWT[1], 490.024);  // 400 + 0.3 × 300.08
    EXPECT_EQ(direction.m_dWT[0], 0.0);
    direction.UpdatePeriodWeight(5);  // no such motion type: nothing

    direction.m_dExtraWeight[0] = 10.0;
    direction.m_dExtraWeightFactor = 0.5;
    direction.m_dArbitraryDeadLoad[0] = 12.3;
    struct Case {
        int unitSystem, failureMode, withDead;
        double W;  // WU + extra·factor + cP·WP (+ dead load), to 1 decimal in SI, else 2
    };
    const Case cases[] = {
        {1, 0, 0, 655.0},   // 500 + 5 + 0.5 × 300.08 = 655.04
        {0, 0, 0, 655.04},
        {0, 0, 1, 667.34},  // + 12.3
        {1, 2, 0, 805.1},   // shear failure: cP = 1.0, 805.08
        {0, 1, 0, 655.04},  // shear after flexural damage keeps cP = 0.5
    };
    for (const Case& c : cases) {
        g_UnitSystem = c.unitSystem;
        direction.m_results[1][0].m_nFailureMode = c.failureMode;
        direction.ComputeEquivalentWeight(1, 0, c.withDead);
        EXPECT_DOUBLE_EQ(direction.m_results[1][0].m_dW, c.W);
        EXPECT_EQ(direction.m_results[1][0].m_dCp, c.failureMode == 2 ? 1.0 : 0.5);
    }
    direction.ComputeEquivalentWeight(2, 0, 0);  // no such side: nothing
}

TEST(ColumnEqDirectionInfo, ResultPresenceAndEditions) {
    test_support::GlobalsScope globals;
    CColumnEqDirectionInfo direction;
    direction.m_results[0][1].m_bPresent = 1;
    EXPECT_EQ(direction.HasLevel2Result(0, 1), 1);
    EXPECT_EQ(direction.HasLevel2Result(0, 0), 0);
    g_CodeEdition = 2;  // type I only: a type II result does not count
    EXPECT_EQ(direction.HasLevel2Result(0, -1), 0);
    g_CodeEdition = 4;
    EXPECT_EQ(direction.HasLevel2Result(0, -1), 1);
    EXPECT_EQ(direction.HasLevel2Result(1, -1), 0);
    EXPECT_EQ(direction.HasLevel2Result(2, 0), 0);
    EXPECT_EQ(direction.GetLevel2Result(0, 2), nullptr);
    EXPECT_EQ(direction.GetLevel2Result(-1, 0), nullptr);
}

std::unique_ptr<CColumnStressStrainLineInfo> Line(double height, std::int32_t kinds) {
    auto line = std::make_unique<CColumnStressStrainLineInfo>();
    line->m_dHeight = height;
    line->m_nKinds = kinds;
    return line;
}

TEST(ColumnEqDirectionInfo, StressStrainRecordsInHeightOrder) {
    CColumnEqDirectionInfo direction;
    direction.AddItemSorted(Line(3.0, 0x1));
    direction.AddItemSorted(Line(0.0, 0x2));
    direction.AddItemSorted(Line(3.0, 0x10));  // after the one of equal height
    direction.AddItemSorted(Line(1.5, 0x1000));
    ASSERT_EQ(direction.GetItemCount(), 4u);
    const double heights[] = {0.0, 1.5, 3.0, 3.0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(direction.GetItem(i)->m_dHeight, heights[i]);
    EXPECT_EQ(direction.GetItem(3)->m_nKinds, 0x10);
    EXPECT_EQ(direction.GetItem(4), nullptr);
    EXPECT_EQ(direction.GetItem(-1), nullptr);
    EXPECT_EQ(direction.FindItemByHeight(0.00009), direction.GetItem(0));
    EXPECT_EQ(direction.FindItemByHeight(0.0001), nullptr);
    EXPECT_EQ(direction.FindItemByHeight(1.50009), direction.GetItem(1));
    EXPECT_EQ(direction.FindItemByHeight(3.0), direction.GetItem(2));
    direction.RemoveAllItems();
    EXPECT_EQ(direction.GetItemCount(), 0u);
}

TEST(ColumnEqDirectionInfoStream, LoadsPeriodsDampingResultsAndRecords) {
    CColumnEqDirectionInfo direction;
    direction.m_nDeadLoadCase = 3;
    direction.m_dDeadLoadMomentTerm = 4.5;
    direction.m_dWP = 800.0;
    for (int t = 0; t < 2; ++t) {
        direction.m_dMe[t] = 10.0 + t;
        direction.m_dMeTotal[t] = 20.0 + t;
        direction.m_dWT[t] = 30.0 + t;
        direction.m_dWU[t] = 40.0 + t;
        direction.m_dHeight[t] = 50.0 + t;
        direction.m_dArbitraryDeadMoment[t] = 60.0 + t;
    }
    direction.m_dT = {0.8, 0.9};
    direction.m_dKhInput = {{{0.1, 0.2}, {0.3, 0.4}}};
    direction.m_dDamping = 0.12;
    direction.m_dCD = 0.8;
    direction.m_dFurther[4] = 7.0;
    direction.m_results[1][0].m_bPresent = 1;
    direction.AddItemSorted(Line(2.0, 0x10));

    LeBytes expected;
    expected.I32(0).I32(3).F64(4.5).F64(800.0);
    for (int t = 0; t < 2; ++t) {
        expected.F64(direction.m_dAlpha[t]).F64(10.0 + t).F64(20.0 + t).F64(0.0).F64(30.0 + t).F64(40.0 + t);
        expected.F64(50.0 + t).F64(0.0).F64(0.0).F64(60.0 + t);
    }
    expected.F64(0.8).F64(0.9).F64(0.1).F64(0.2).F64(0.3).F64(0.4).F64(0.12).F64(0.8);
    expected.F64(0.0).F64(0.0).F64(0.0).F64(0.0).F64(0.0).F64(7.0);
    for (const auto& side : direction.m_results) {
        for (const auto& result : side) Append(expected, BytesOf(result));
    }
    expected.U16(1).NewClass(0, "CColumnStressStrainLineInfo");
    PositionBytes(expected, 0x10, -1, -1, 2.0, 0).I32(0);
    Append(expected, BytesOf(CRcSegmentStressData{}));
    EXPECT_EQ(test_support::StoreRecord(direction), expected.bytes());

    CColumnEqDirectionInfo read;
    read.AddItemSorted(Line(9.0, 0x1));
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(test_support::StoreRecord(read), expected.bytes());
    EXPECT_EQ(read.m_results[1][0].m_bPresent, 1);
    test_support::ExpectEveryTruncationRefused<CColumnEqDirectionInfo>(expected);

    CColumnEqDirectionInfo copy;
    copy.CopyFrom(direction);
    EXPECT_EQ(test_support::StoreRecord(copy), expected.bytes());
    EXPECT_NE(copy.GetItem(0), direction.GetItem(0));
}

}  // namespace column_eq_direction_info_test
