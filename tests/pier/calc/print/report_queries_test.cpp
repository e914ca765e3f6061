// The questions only the report's input tables ask: which direction's slope prints, which level-2
// motion types and sides of the step earth pressure a member uses, the size-effect exponents.

#include "pier/calc/print/report_queries.h"

#include "common/model/soil/earth_press_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

TEST(ReportQueries, TheSlopeOfADirectionPrintsOnSlopedGroundWithAnAngle) {
    CTarvoPCalc model;  // steps along the bridge axis
    CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    // Both angles are set from the start, so the first 0 comes from the capacity method alone.
    direct.m_slopes[0].m_dBeta = 20.0;
    direct.m_slopes[1].m_dBeta = 20.0;
    EXPECT_EQ(HasSlopeInDirection(model, 0), 0) << "horizontal ground";
    direct.m_nSlopeCapacityMethod = 2;
    EXPECT_EQ(HasSlopeInDirection(model, 0), 1);
    EXPECT_EQ(HasSlopeInDirection(model, 1), 0) << "across the step without a slope position";
    // Direction 1 lies across the step and needs a slope position as well as the method and the
    // angle; direction 0 printed without one.
    direct.m_nSlopePosition = 2;
    EXPECT_EQ(HasSlopeInDirection(model, 1), 1);
    direct.m_slopes[1].m_dBeta = 0.00001;
    EXPECT_EQ(HasSlopeInDirection(model, 1), 0) << "β must exceed 0.00001";
}

TEST(ReportQueries, LevelTwoStepEarthPressureOfTheFootingByOptionsAndMotionRule) {
    CTarvoPCalc model;
    CFootingOption options;
    model.GetFootingOption(options);
    // With this option at 0 the answer is 0 before side, type or motion rule matter.
    options.Set(kFootLevel2EarthPressure, 0);
    model.SetFootingOption(options);
    EXPECT_EQ(UsesLevel2StepEarthPress(model, 3, 0, 0), 0) << "the level-2 forces take no earth pressure";
    options.Set(kFootLevel2EarthPressure, 1);
    model.SetFootingOption(options);
    const struct {
        int rule, side, type, expected;
    } cases[] = {{0, 0, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 0}, {2, 0, 0, 0}, {2, 1, 1, 1}, {0, -1, 0, 1}, {0, 0, 2, 0}};
    for (const auto& c : cases) {
        model.GetEqCaseRoot().m_nMotionRule = c.rule;
        EXPECT_EQ(UsesLevel2StepEarthPress(model, 3, c.side, c.type), c.expected)
            << "rule " << c.rule << " side " << c.side << " type " << c.type;
    }
    // Passive only where the record judges active and passive.
    model.GetEqCaseRoot().m_nMotionRule = 0;
    // The row with side 1 above was accepted under the record's initial rule; the value 1 takes
    // the passive side away and leaves the active one.
    model.GetStepEarthPressRecord(0)->m_nActivePassiveRule = 1;
    EXPECT_EQ(UsesLevel2StepEarthPress(model, 3, 1, 0), 0);
    EXPECT_EQ(UsesLevel2StepEarthPress(model, 3, 0, 0), 1);
}

TEST(ReportQueries, TheColumnsLevelTwoPressureIsActiveAndNeedsItsCheck) {
    CTarvoPCalc model;
    CPierColumnInfo& column = model.GetColumnInfo();
    column.m_eqBasic.m_bEarthPressure = 1;
    // The pressure option alone is not enough, since the level-2 check must also run; mode 0
    // provides for that.
    column.m_eqBasic.m_nKhcFGMode = 0;  // computed coefficients: the check runs for the pressure
    EXPECT_EQ(UsesLevel2StepEarthPress(model, 1, 0, 1), 1);
    EXPECT_EQ(UsesLevel2StepEarthPress(model, 1, -1, 0), 1);
    // Member 1 is the column, which refuses the passive side even with its pressure option on.
    // Side -1 still gives 1, because the active side satisfies it.
    EXPECT_EQ(UsesLevel2StepEarthPress(model, 1, 1, 0), 0);
    column.m_eqBasic.m_bEarthPressure = 0;
    EXPECT_EQ(UsesLevel2StepEarthPress(model, 1, 0, 0), 0);
}

TEST(ReportQueries, ExponentsPrintOrStandForMinusOneThird) {
    EXPECT_EQ(FormatTanTheta(-0.3, 1), "-0.300");
    // With the second argument 0 the value is not printed at all: -0.3 comes out as the fixed text
    // -1/3, not as a rounded number.
    EXPECT_EQ(FormatTanTheta(-0.3, 0), "-1/3");
    EXPECT_EQ(FormatTanTheta(0.25, 1), "0.250");
}

}  // namespace
}  // namespace pier::calc
