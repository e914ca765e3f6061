// The queries on the earth pressure behind the step that the figures and the report ask: whether
// the pressures are entered, the acting heights of the entered pressures, and which load cases carry
// the pressure, on the small pier (its column stands on the footing top 1.5 m above the underside).

#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/loads/distributed_loads.h"
#include "pier/calc/pier_fixture.h"
#include "support/globals_scope.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace step_cases_test {

constexpr int kColumnSet = StepPressureMember::Column;
constexpr int kFootingSet = StepPressureMember::Footing;

class StepEarthCases : public ::testing::Test {
protected:
    void SetUp() override { pier_calc_test::ShapeSmallPier(model); }
    CTarvoPCalc model;
};

TEST_F(StepEarthCases, OnlyEnteredForcesCountAsEnteredPressures) {
    CEarthPressInfo record;
    const struct {
        int method;
        bool entered;
    } cases[] = {{0, false}, {1, true}, {2, false}};  // coefficients computed, forces entered, coefficients entered
    for (const auto& c : cases) {
        record.m_nInputMethod = c.method;
        EXPECT_EQ(AreStepPressuresEntered(record), c.entered) << c.method;
    }
}

TEST_F(StepEarthCases, TheHeightsOfTheEnteredPressuresAreThoseOfTheActiveSide) {
    ASSERT_DOUBLE_EQ(model.GetStructPier().m_dColumnBaseLevel, 1.5);
    CEarthPressInfo& footing = *model.GetStepEarthPressRecord(0);
    footing.m_input[0].m_dY = {1.2, 0.4};     // active, ordinary
    footing.m_input[1].m_dY = {0.9, -0.3};    // active, seismic
    footing.m_input[2].m_dY = {7.0, 7.0};     // passive: never a height of the figures
    EXPECT_DOUBLE_EQ(GetStepEarthPressHeight(model, 0, 0, kFootingSet, 1), 1.2);
    EXPECT_DOUBLE_EQ(GetStepEarthPressHeight(model, 0, 1, kFootingSet, 1), 0.4);
    EXPECT_DOUBLE_EQ(GetStepEarthPressHeight(model, 1, 0, kFootingSet, 1), 0.9);
    EXPECT_DOUBLE_EQ(GetStepEarthPressHeight(model, 1, 1, kFootingSet, 1), 0.0);  // never below 0
    EXPECT_DOUBLE_EQ(GetStepEarthPressMaxHeight(model, kFootingSet, 1), 1.2);
    // The column's are measured from its base: 4.0 − 1.5, 2.0 − 1.5, and nothing below the base.
    CEarthPressInfo& column = model.GetColumnInfo().m_earthPress;
    column.m_input[0].m_dY = {4.0, 1.0};
    column.m_input[1].m_dY = {2.0, 0.0};
    EXPECT_DOUBLE_EQ(GetStepEarthPressHeight(model, 0, 0, kColumnSet, 1), 2.5);
    EXPECT_DOUBLE_EQ(GetStepEarthPressHeight(model, 0, 1, kColumnSet, 1), 0.0);
    EXPECT_DOUBLE_EQ(GetStepEarthPressHeight(model, 1, 0, kColumnSet, 1), 0.5);
    EXPECT_DOUBLE_EQ(GetStepEarthPressMaxHeight(model, kColumnSet, 1), 2.5);
    // Level 2 reads the column's second set.
    EXPECT_DOUBLE_EQ(GetStepEarthPressMaxHeight(model, kColumnSet, 0), 0.0);
}

TEST_F(StepEarthCases, TheFootingsCasesComeFromItsTable) {
    model.GetStepPressureCaseFlags()[0][1][1] = 1;  // active, seismic, with buoyancy
    EXPECT_EQ(HasStepEarthPressCases(model, 0, 1, 1, kFootingSet, 1), 1);
    EXPECT_EQ(HasStepEarthPressCases(model, 0, 0, 1, kFootingSet, 1), 0);
    EXPECT_EQ(HasStepEarthPressCases(model, 0, -1, -1, kFootingSet, 1), 1);
    EXPECT_EQ(HasStepEarthPressCases(model, 1, -1, -1, kFootingSet, 1), 0);
}

TEST_F(StepEarthCases, TheColumnsLevelTwoCasesAreItsResultsOfAMotionTypeOnTheActiveSide) {
    CColumnEqDirectionInfo& axis = model.GetColumnInfo().m_eqDir[0];  // the step direction
    axis.GetLevel2Result(1, 1)->m_bPresent = 1;                      // type II, inertia to the end side
    CEarthPressInfo& level2 = model.GetColumnInfo().m_earthPressLevel2;
    level2.m_nInputMethod = 1;
    level2.m_dH = 4.0;  // the soil reaches above the column base
    // Not while the column's level-2 earth pressure is off.
    EXPECT_EQ(HasStepEarthPressCases(model, -1, -1, -1, kColumnSet, 0), 0);
    model.GetColumnInfo().m_eqBasic.m_bEarthPressure = 1;
    EXPECT_EQ(HasStepEarthPressCases(model, -1, 1, -1, kColumnSet, 0), 1);
    EXPECT_EQ(HasStepEarthPressCases(model, -1, 0, -1, kColumnSet, 0), 0);
    EXPECT_EQ(HasStepEarthPressCases(model, -1, 1, 0, kColumnSet, 0), 1);
    EXPECT_EQ(HasStepEarthPressCases(model, -1, 1, 1, kColumnSet, 0), 0);  // the passive side never
    // Results across the step do not count.
    axis.GetLevel2Result(1, 1)->m_bPresent = 0;
    model.GetColumnInfo().m_eqDir[1].GetLevel2Result(0, 1)->m_bPresent = 1;
    EXPECT_EQ(HasStepEarthPressCases(model, -1, -1, -1, kColumnSet, 0), 0);
}

TEST_F(StepEarthCases, AColumnBelowItsSoilsReachAndNotComputedHasNoCases) {
    CColumnEqDirectionInfo& axis = model.GetColumnInfo().m_eqDir[0];
    axis.GetLevel2Result(0, 0)->m_bPresent = 1;
    model.GetColumnInfo().m_eqBasic.m_bEarthPressure = 1;
    CEarthPressInfo& level2 = model.GetColumnInfo().m_earthPressLevel2;
    level2.m_nInputMethod = 0;  // coefficients still to be computed
    level2.m_dH = 1.5;          // the soil ends at the column base
    EXPECT_EQ(HasStepEarthPressCases(model, -1, -1, -1, kColumnSet, 0), 0);
    level2.m_dH = 1.6;
    EXPECT_EQ(HasStepEarthPressCases(model, -1, -1, -1, kColumnSet, 0), 1);
    // Level 1: nothing while the column does not take the step earth pressure.
    model.GetColumnInfo().m_bEarthPressForce = 0;
    EXPECT_EQ(HasStepEarthPressCases(model, -1, -1, -1, kColumnSet, 1), 0);
}

// The arbitrary-load figure cuts a load along the height at the footing's underside (level 0) with
// the clip of the calculations: from 2.5 below the footing top (1.5 thick) over 3.5, 10 to 20, the
// intensity at the underside is 10 + 1.0·10/3.5 = 12.857…, kept to 2 decimals in SI units and 3 in
// gravitational units.
TEST_F(StepEarthCases, ALoadAlongTheHeightIsCutAtTheUndersideWithItsIntensityRounded) {
    test_support::GlobalsScope globals;
    for (const auto& [units, expected] : {std::pair{1, 12.86}, std::pair{0, 12.857}}) {
        g_UnitSystem = units;
        LinearLoad load{-2.5, 3.5, 10.0, 20.0};
        ASSERT_EQ(ClipLoadToLevel(model, load, 0.0), 1);
        EXPECT_DOUBLE_EQ(load.x1, -1.5);
        EXPECT_DOUBLE_EQ(load.l, 2.5);
        EXPECT_DOUBLE_EQ(load.q1, expected);
        EXPECT_DOUBLE_EQ(load.q2, 20.0);
    }
    LinearLoad below{-4.0, 2.0, 10.0, 20.0};
    EXPECT_EQ(ClipLoadToLevel(model, below, 0.0), 0);
}

}  // namespace step_cases_test
}  // namespace pier::calc
