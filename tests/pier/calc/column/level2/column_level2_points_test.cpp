// The axial force at the computation points of a level-2 result, worked by hand from the stub
// loads: the body V(z) = 1000 + 200·(10 − z), the reference case's reaction 2000, and, when the
// check takes it, the earth pressure behind the footing step, 300 kN at the base falling linearly
// to nothing at the column top, 300·(10 − z)/10. The footing steps along the bridge axis: across
// it the earth pressure is no load on the column.
//   z = 0: 1000 + 2000 + 2000 = 5000, with the earth pressure 5300;
//   z = 5: 1000 + 1000 + 2000 = 4000, with it 4150.

#include "pier/calc/column/level2/column_level2_check.h"

#include "common/model/globals.h"
#include "pier/calc/column/level2/column_level2_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace column_level2_points_test {

class ColumnLevel2Points : public testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        column_level2_test::GiveColumn(column);
        column.m_eqBasic.m_nDivisions = 2;
        loads.earthV = 300.0;
        ASSERT_EQ(column.PrepareLevel2Material(), 1);
    }

    // N at the points z = 10, 5 and 0 of the result (direction a, side 0, type I).
    std::vector<double> AxialForces(int a) {
        EXPECT_EQ(check.PrepareColumnLevel2Direction(a), 1);
        EXPECT_EQ(check.BuildColumnLevel2Points(a, 0, 0), 1);
        const CColumnLevel2Result& r = *column.GetLevel2Result(a, 0, 0);
        std::vector<double> n;
        for (std::size_t i = 0; i < r.GetItemCount(); ++i) n.push_back(r.GetItem(static_cast<std::ptrdiff_t>(i))->m_dN);
        return n;
    }

    test_support::GlobalsScope globals;
    CTarvoStructPier pier = column_level2_test::Pier();
    CPierColumnInfo column;
    column_level2_test::StubLoads loads;
    ColumnLevel2Check check{pier, column, loads};
};

TEST_F(ColumnLevel2Points, TheStepEarthPressureLoadsTheColumnInTheStepDirectionOnly) {
    const struct {
        int earthPressure;
        int direction;
        std::vector<double> n;
    } cases[] = {
        {0, 0, {3000.0, 4000.0, 5000.0}},
        {1, 0, {3000.0, 4150.0, 5300.0}},
        {1, 1, {3000.0, 4000.0, 5000.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "earth pressure " << c.earthPressure << ", direction " << c.direction);
        column.m_eqBasic.m_bEarthPressure = c.earthPressure;
        EXPECT_EQ(AxialForces(c.direction), c.n);
    }
}

// Its vertical force at the base joins the equivalent weight in either direction (when the check
// is asked to add it there), as the period weight of the whole pier does.
TEST_F(ColumnLevel2Points, TheBaseForceOfTheStepEarthPressureIsKeptInEitherDirection) {
    column.m_eqBasic.m_bEarthPressure = 1;
    for (int a = 0; a < 2; ++a) {
        ASSERT_EQ(check.PrepareColumnLevel2Direction(a), 1);
        EXPECT_DOUBLE_EQ(column.GetLevel2Direction(a)->GetStepEarthPressureV(0), 300.0) << a;
    }
}

}  // namespace column_level2_points_test
}  // namespace pier::calc
