// The column's level-1 shear check: where it is checked along the column, what a case gives at its
// positions, and which case governs each sign of the base shear.

#include "pier/calc/column/column_shear_check.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/steel_bar_table_scope.h"
#include "pier/calc/column/column_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <limits>

#include <utility>
#include <vector>

namespace pier::calc {
namespace column_shear_check_test {

using namespace ColumnKind;

std::unique_ptr<CRcShearConfinedArrInfo> Tie(double height) {
    auto tie = std::make_unique<CRcShearConfinedArrInfo>();
    tie->m_dStoredValue = height;
    return tie;
}

// A base-section result of the case with its base shear.
std::unique_ptr<CRcResultBase> BaseResult(int caseIndex, double S) {
    auto result = std::make_unique<CRcColumnMomentResult>();
    result->SetCaseIndex(caseIndex);
    result->SetShear(S);
    return result;
}

class ColumnShearCheckTest : public testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 2;
        ASSERT_EQ(LoadSteelBarTable(), 1);
        column.AddSection(column_test::Section(ColumnSectionKind::kBaseSection, 0.0));
        column_test::GiveShearMaterial(column);
    }

    // One shear case per base shear, case indices 0, 1, ...
    void AddCases(const std::vector<double>& baseShears) {
        for (std::size_t i = 0; i < baseShears.size(); ++i) {
            column.GetSection(0, 1)->AddResult(0, BaseResult(static_cast<int>(i), baseShears[i]));
            forces.cases[static_cast<int>(i)] = {500.0, -50.0, 8000.0, 100.0, baseShears[i]};
        }
        column.SetMomentDone(1);
        ASSERT_EQ(column.BuildShearCases(), 1);
    }

    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope table{{}};
    CTarvoStructPier pier = column_test::Pier();
    CPierColumnInfo column;
    column_test::StubForces forces;
    ColumnShearCheck check{pier, column, forces, 0};
};

// A hollow part from the base to 8 m (ends 0.5 and 1.0 m high), a section change at 6 m, a change
// of ties at 4 m and an arbitrary load at 3.5 m (the one at 12 m lies above the column): each
// discontinuity gives two positions, below and above; the metre points merge into the first
// position at their height.
TEST_F(ColumnShearCheckTest, PositionsAlongTheColumn) {
    pier.m_bHollow = 1;
    pier.m_dHollowBottom = 0.0;
    pier.m_dHV = 8.0;
    pier.m_dHVB = 0.5;
    pier.m_dHVA = 1.0;
    column.AddSection(column_test::Section(ColumnSectionKind::kChangeSection, 6.0));
    column.InsertTie(0, Tie(0.0), -1);
    column.InsertTie(0, Tie(4.0), -1);
    forces.anyloads = {3.5, 12.0};
    AddCases({100.0});
    ASSERT_EQ(check.LayoutShearPositions(0, 0), 1);
    const std::vector<std::pair<double, std::int32_t>> expected = {
        {0.0, kBase | kHollowBottomHollow}, {0.5, kDivision}, {1.0, kDivision}, {2.0, kDivision},
        {3.0, kDivision}, {3.5, kAnyloadBelow}, {3.5, kAnyloadAbove}, {4.0, kTieBelow | kDivision}, {4.0, kTieAbove},
        {5.0, kDivision}, {6.0, kChangeBelow | kDivision}, {6.0, kChangeAbove}, {7.0, kDivision},
        {8.0, kHollowTopHollow | kDivision}, {8.0, kHollowTopSolid}, {9.0, kDivision}, {10.0, kTop}};
    const CColumnShearCaseInfo& c = *column.GetShearCase(0, 0);
    ASSERT_EQ(c.GetCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CColumnShearInfo& p = *c.GetPosition(static_cast<std::ptrdiff_t>(i));
        EXPECT_DOUBLE_EQ(p.m_dHeight, expected[i].first) << i;
        EXPECT_EQ(p.m_nKinds, expected[i].second) << i;
    }
    // Inside the hollow part up to 8 m; the upper section from 6 m; the second ties from 4 m;
    // the positions other than metre points numbered for the report.
    EXPECT_EQ(c.GetPosition(0)->m_nRegion, 1);
    EXPECT_EQ(c.GetPosition(14)->m_nRegion, 0);
    EXPECT_EQ(c.GetPosition(11)->m_nSectionIndex, 1);
    EXPECT_EQ(c.GetPosition(10)->m_nSectionIndex, 0);
    EXPECT_EQ(c.GetPosition(8)->m_nTieZone, 1);
    EXPECT_EQ(c.GetPosition(1)->m_nPositionNumber, -1);
    EXPECT_EQ(c.GetPosition(0)->m_nPositionNumber, 0);
}

TEST_F(ColumnShearCheckTest, ShortColumnHasNoMetrePoints) {
    forces.Hc = 0.8;
    AddCases({100.0});
    ASSERT_EQ(check.LayoutShearPositions(0, 0), 1);
    const CColumnShearCaseInfo& c = *column.GetShearCase(0, 0);
    ASSERT_EQ(c.GetCount(), 2u);
    EXPECT_EQ(c.GetPosition(0)->m_nKinds, kBase);
    EXPECT_EQ(c.GetPosition(1)->m_nKinds, kTop);
}

// A column height from a damaged record would lay out a position every metre without end: heights
// above 1000 m, negative or not a number are refused before any position is made.
TEST_F(ColumnShearCheckTest, ColumnHeightOutsideItsRangeIsRefused) {
    AddCases({100.0});
    for (const double Hc : {1.0e9, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        forces.Hc = Hc;
        EXPECT_EQ(check.LayoutShearPositions(0, 0), 0) << Hc;
        EXPECT_EQ(column.GetShearCase(0, 0)->GetCount(), 0u) << Hc;
    }
    forces.Hc = 1000.0;  // the largest height still laid out
    EXPECT_EQ(check.LayoutShearPositions(0, 0), 1);
}

// A shear of 1000 kN on the 1200 × 1500 section with its bars 100 deep: τm = 1000·1000/(1200·1400)
// = 0.595 N/mm² at every position, above τa1 = 0.23 and below τa2 = 1.7; without diagonal bars
// every position fails, and only the base and the top count as failing (the metre points do not).
TEST_F(ColumnShearCheckTest, ShearOfACaseAtItsPositions) {
    AddCases({1000.0});
    int needsBars = 0;
    ASSERT_EQ(check.CalcColumnShearCase(0, 0, needsBars), 1);
    EXPECT_EQ(needsBars, 1);
    const CColumnShearCaseInfo& c = *column.GetShearCase(0, 0);
    ASSERT_EQ(c.GetCount(), 11u);
    for (std::size_t i = 0; i < c.GetCount(); ++i) {
        const CRcColumnShearResult& r = c.GetPosition(static_cast<std::ptrdiff_t>(i))->m_result;
        EXPECT_DOUBLE_EQ(r.m_dTauM, 0.595) << i;
        EXPECT_EQ(r.m_nTauA1Ok, 0);
        EXPECT_EQ(r.m_nTauA2Ok, 1);
        EXPECT_EQ(r.m_nJudgement, 0);
        EXPECT_EQ(r.GetCaseIndex(), 0);
    }
    EXPECT_EQ(c.m_nShearCaseWord, 2);
}

// Cases of base shear −300, 0 and 200: the negative group holds the first two, the positive group
// the last two; in each the largest ratio of shear to capacity governs (the capacities are alike).
TEST_F(ColumnShearCheckTest, GoverningCasePerSign) {
    AddCases({-300.0, 0.0, 200.0});
    ASSERT_EQ(check.FindGoverningColumnShearCases(0), 1);
    EXPECT_EQ(column.IsShearDone(), 1);
    const CColumnSrListRoot& negative = *column.GetGoverningShear(0, 0);
    const CColumnSrListRoot& positive = *column.GetGoverningShear(0, 1);
    EXPECT_EQ(negative.m_nShearCase, 0);
    EXPECT_EQ(positive.m_nShearCase, 2);
    EXPECT_EQ(positive.m_nCaseIndex, 2);
    EXPECT_GE(positive.m_dSecondValue, 200.0);
    EXPECT_GE(positive.m_dSecondValue, positive.m_dGoverningValue);
    // Without a base result for a case nothing is decided.
    column.GetSection(0, 1)->DeleteResults();
    EXPECT_EQ(check.FindGoverningColumnShearCases(0), 0);
}

}  // namespace column_shear_check_test
}  // namespace pier::calc
