// The column's design forces at a height with its moment distribution, and the force elements of
// a case.

#include "pier/calc/column/column_design_forces.h"

#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/rc/positions/rc_result_base.h"
#include "pier/calc/column/column_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace column_design_forces_test {

// A case whose moment is 1000 at the base and grows by 20 per metre (a calculated distribution);
// the linear distribution instead takes 1000·(h − z)/h with h = 2.5 + hp = 12.5: at z = 5, 600.
TEST(ColumnDesignForces, MomentDistribution) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    column_test::StubForces forces;
    forces.cases[0] = {1000.0, 20.0, 5000.0, 100.0, 300.0};
    CPierColumnInfo column;
    column.m_dExtraHeight = {2.5, 0.0};
    const struct {
        std::int32_t method;
        double z, M, Md;
    } cases[] = {{1, 5.0, 1100.0, 550.0}, {0, 5.0, 600.0, 300.0}, {0, 0.00005, 1000.001, 500.0005}, {0, 12.5, 0.0, 0.0}};
    for (const auto& c : cases) {
        column.m_nMomentMethod = c.method;
        CForceList F;
        ASSERT_EQ(GetColumnDesignForce(forces, column, 0, F, c.z, 0, nullptr), 1);
        EXPECT_DOUBLE_EQ(F.m_dM, c.M) << c.method << " " << c.z;
        EXPECT_DOUBLE_EQ(F.m_dMxs, c.Md) << c.method << " " << c.z;
        EXPECT_DOUBLE_EQ(F.m_dV, 5000.0 - 100.0 * c.z);  // always the value at z
        EXPECT_DOUBLE_EQ(F.m_dH, 300.0);
    }
    CForceList missing;
    missing.m_nCaseIndex = 2;
    EXPECT_EQ(GetColumnDesignForce(forces, column, 0, missing, 5.0, 0, nullptr), 0);
}

TEST(ColumnDesignForces, ElementsOfACase) {
    CForceList part;
    part.m_dV = 100.0;
    part.m_dH = 20.0;
    part.m_dMx = 30.0;
    part.m_dMy = 40.0;
    CRcResultBase seismic;
    seismic.SetInertiaDirection(1);
    CRcResultBase ordinary;
    const struct {
        CForceTableRoot* table;
        int kind;
        double factor;
        double V, H, Mx, My;
    } cases[] = {
        {&seismic, 0, -1.0, 100.0, 20.0, 30.0, 40.0},
        {&seismic, 16, -1.0, 100.0, 20.0, 30.0, 40.0},
        {&seismic, 1, -1.0, 100.0, -20.0, -30.0, -40.0},  // the inertia with the case's sign
        {&ordinary, 1, -1.0, 100.0, 0.0, -30.0, 0.0},     // no inertia without seismic forces
        {&seismic, 9, -1.0, 100.0, -20.0, 30.0, -40.0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(AddColumnForceElement(*c.table, c.kind, part, c.factor), 1);
        const CForceTableElement* e = c.table->FindElement(c.kind);
        ASSERT_NE(e, nullptr) << c.kind;
        EXPECT_EQ(e->m_dV, c.V) << c.kind;
        EXPECT_EQ(e->m_dH, c.H) << c.kind;
        EXPECT_EQ(e->m_dMx, c.Mx) << c.kind;
        EXPECT_EQ(e->m_dMy, c.My) << c.kind;
    }
    // No weight, no element; another kind is refused.
    CRcResultBase table;
    part.m_dV = 0.000001;
    EXPECT_EQ(AddColumnForceElement(table, 1, part, 1.0), 1);
    EXPECT_EQ(table.FindElement(1), nullptr);
    EXPECT_EQ(AddColumnForceElement(table, 3, part, 1.0), 0);
}

}  // namespace column_design_forces_test
}  // namespace pier::calc
