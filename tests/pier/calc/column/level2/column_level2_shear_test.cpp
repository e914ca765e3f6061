// The level-2 shear capacity of the column, worked by hand: the 1500 × 1200 mm section with 8 D32
// on each of its faces across the bending, 100 mm deep, bent in the bridge-axis direction; b = 1200,
// d = 1500 − 100 = 1400, At = 8·794.2 = 6353.6 mm² (the tension face, beyond the centroid).
//   pt = 6353.6/(1200·1400)·100 = 0.37819 %, Cpt = 1.0 + (pt − 0.3) = 1.07819, Ce(1.4 m) = 0.94;
//   Sc = Cc·Ce·Cpt·τc·b·d/1000 with τc = 0.35: 357.6 kN at Cc = 0.6 (type I), 595.9 at Cc = 1.0;
//   Ss = σsy·(sin θ + cos θ)·Aw·(d/1.15)/a/1000 with σsy 345, Aw 573, a 150: 1604.4 kN at 90°,
//   2269.0 at 45° (sin + cos = √2); with d/1.15 limited to hp = 1 m: 345·573·1000/150/1000 = 1317.9.

#include "pier/calc/column/level2/column_level2_check.h"

#include "common/model/globals.h"
#include "pier/calc/column/level2/column_level2_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace column_level2_shear_test {

class ColumnLevel2Shear : public testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        column_level2_test::GiveColumn(column, false);
    }

    test_support::GlobalsScope globals;
    CTarvoStructPier pier = column_level2_test::Pier();
    CPierColumnInfo column;
    column_level2_test::StubLoads loads;
    ColumnLevel2Check check{pier, column, loads};
};

TEST_F(ColumnLevel2Shear, ConcreteAndDiagonalBarsByHand) {
    const struct {
        double theta, hp;
        double Ss;
        int limited;
    } cases[] = {{90.0, 10.0, 1604.4, 0}, {45.0, 10.0, 2269.0, 0}, {90.0, 1.0, 1317.9, 1}};
    for (const auto& c : cases) {
        pier.m_dColumnHeight = c.hp;
        column.GetLevel2Tie(0, 0)->m_dTheta = c.theta;
        ASSERT_EQ(check.CalcColumnLevel2ShearCapacity(0, 0, 0, 0), 1);
        ASSERT_EQ(check.CalcColumnLevel2ShearCapacity(0, 0, 0, 1), 1);
        const CColumnLevel2Result& r = *column.GetLevel2Result(0, 0, 0);
        for (const CColumnLV2ShearResult* record : {&r.m_ps, &r.m_ps0}) {
            const bool withCcOne = record == &r.m_ps0;
            EXPECT_DOUBLE_EQ(record->m_dB, 1200.0);
            EXPECT_DOUBLE_EQ(record->m_dD, 1400.0);
            EXPECT_NEAR(record->m_dAs, 6353.6, 1e-9);
            EXPECT_NEAR(record->m_dPt, 0.3781904761904762, 1e-12);
            EXPECT_NEAR(record->m_dCe, 0.94, 1e-12);
            EXPECT_NEAR(record->m_dCpt, 1.0781904761904761, 1e-12);
            EXPECT_EQ(record->m_dCc, withCcOne ? 1.0 : 0.6);
            EXPECT_EQ(record->m_dTauC, 0.35);
            EXPECT_DOUBLE_EQ(record->m_dSc, withCcOne ? 595.9 : 357.6);
            EXPECT_DOUBLE_EQ(record->m_dSs, c.Ss) << c.theta << " " << c.hp;
            EXPECT_DOUBLE_EQ(record->m_dPs, record->m_dSc + c.Ss);
            EXPECT_EQ(record->m_bDLimited, c.limited);
            EXPECT_DOUBLE_EQ(record->m_dLengthLimit, c.hp * 1000.0);
            EXPECT_EQ(record->m_dHeight, 0.0);  // a uniform column: the base, the first position, governs
        }
    }
}

// Type II alternates with Cc = 0.8; before edition 3, Cc = Ce = Cpt = 1 and τa1 serves as τc,
// and d/1.15 is never limited.
TEST_F(ColumnLevel2Shear, FactorsByMotionTypeAndEdition) {
    ASSERT_EQ(check.CalcColumnLevel2ShearCapacity(0, 0, 1, 0), 1);
    EXPECT_EQ(column.GetLevel2Result(0, 0, 1)->m_ps.m_dCc, 0.8);
    g_CodeEdition = 2;
    pier.m_dColumnHeight = 1.0;
    ASSERT_EQ(check.CalcColumnLevel2ShearCapacity(0, 0, 0, 0), 1);
    const CColumnLV2ShearResult& old = column.GetLevel2Result(0, 0, 0)->m_ps;
    EXPECT_EQ(old.m_dCc, 1.0);
    EXPECT_EQ(old.m_dCe, 1.0);
    EXPECT_EQ(old.m_dCpt, 1.0);
    EXPECT_EQ(old.m_dTauC, 0.23);
    EXPECT_DOUBLE_EQ(old.m_dSc, 386.4);  // 0.23·1200·1400/1000
    EXPECT_DOUBLE_EQ(old.m_dSs, 1604.4);
    EXPECT_EQ(old.m_bDLimited, 0);
}

// The smallest capacity along the column governs; of equal ones the lowest. A second section from
// 4 m up changes nothing; diagonal bars of half the area from 4 m up halve Ss there.
TEST_F(ColumnLevel2Shear, SmallestCapacityAlongTheColumnGoverns) {
    auto upper = std::make_unique<CColumnSteelArrangeInfoLevel2>();
    auto section = column_level2_test::Section(false);
    upper->m_dStartHeight = 4.0;
    upper->SetSection(std::move(section));
    column.AddLevel2Section(std::move(upper));
    ASSERT_EQ(check.CalcColumnLevel2ShearCapacity(0, 0, 0, 0), 1);
    EXPECT_EQ(column.GetLevel2Result(0, 0, 0)->m_ps.m_dHeight, 0.0);
    column.InsertLevel2Tie(0, column_level2_test::Ties(4.0), -1);
    column.GetLevel2Tie(0, 1)->m_dAw = 286.5;
    ASSERT_EQ(check.CalcColumnLevel2ShearCapacity(0, 0, 0, 0), 1);
    const CColumnLV2ShearResult& governing = column.GetLevel2Result(0, 0, 0)->m_ps;
    EXPECT_DOUBLE_EQ(governing.m_dHeight, 4.0);
    EXPECT_DOUBLE_EQ(governing.m_dSs, 802.2);  // half the bars: 1604.4/2
}

}  // namespace column_level2_shear_test
}  // namespace pier::calc
