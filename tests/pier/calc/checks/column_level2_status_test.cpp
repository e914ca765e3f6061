// Whether the column's level-2 check is in use, and whether a direction holds its result.

#include "pier/calc/checks/column_level2_status.h"

#include "common/model/globals.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

// Sets only the model fields a query reads and compares its answer with a hand-written
// expectation. Whether the check is in use follows from the input choices in the column's basic
// record, whereas results and initial displacements follow from presence flags on stored results.
// The tests write those flags directly, so no calculation has to run first. The code edition is a
// global, and the tests that set it hold a GlobalsScope from their first line.
TEST(ColumnLevel2Status, ActiveUnlessBothDirectionsTakeTheEnteredCoefficientAlone) {
    struct Case {
        const char* name;
        int axis, perp, earthPressure, khcEntered;
        int active;
    };
    // Only the value 1 in both directions switches the check off: 1/1 gives 0, while 1/2 and 3/3
    // give 1. Step earth pressure brings 1/1 back to 1 unless khcF/khcG are entered too.
    const Case cases[] = {
        {"a new document computes both directions", 0, 0, 0, 0, 1},
        {"one direction computes", 1, 2, 0, 0, 1},
        {"both take the entered value", 1, 1, 0, 0, 0},
        {"both entered, but the step earth pressure acts with computed khcF/khcG", 1, 1, 1, 0, 1},
        {"both entered, step earth pressure with entered khcF/khcG", 1, 1, 1, 1, 0},
        {"0.4 cZ in both directions still computes", 3, 3, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each row keeps one row's settings out of the next.
        CTarvoPCalc model;
        CColumnEqBasicInfo& basic = model.GetColumnInfo().m_eqBasic;
        basic.m_nKhcInputAxis = c.axis;
        basic.m_nKhcInputPerp = c.perp;
        basic.m_bEarthPressure = c.earthPressure;
        basic.m_nKhcFGMode = c.khcEntered;
        EXPECT_EQ(IsColumnLevel2Active(model), c.active);
    }
}

TEST(ColumnLevel2Status, ADirectionHasResultsFromEitherSideAndTypeIIOnlyInTheNewerEditions) {
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    EXPECT_EQ(HasColumnLevel2Result(model, 0), 0);
    EXPECT_EQ(HasColumnLevel2Result(model, 1), 0);
    EXPECT_EQ(HasColumnLevel2Result(model, 2), 0);

    // Type II of the second side across the bridge axis.
    model.GetColumnInfo().GetLevel2Direction(1)->GetLevel2Result(1, 1)->m_bPresent = 1;
    // The stored flag stays the same from here on; only the edition moves from 2 to 3, and the
    // answer turns from 0 to 1.
    g_CodeEdition = 2;
    EXPECT_EQ(HasColumnLevel2Result(model, 1), 0) << "editions up to index 2 know type I alone";
    g_CodeEdition = 3;
    EXPECT_EQ(HasColumnLevel2Result(model, 1), 1);
    EXPECT_EQ(HasColumnLevel2Result(model, 0), 0);

    // This result counts even at edition 0, so the edition limit does not apply to it.
    model.GetColumnInfo().GetLevel2Direction(0)->GetLevel2Result(0, 0)->m_bPresent = 1;
    g_CodeEdition = 0;
    EXPECT_EQ(HasColumnLevel2Result(model, 0), 1);
}

TEST(ColumnLevel2Status, AnInitialDisplacementBelongsToAPresentResultWithAnEccentricMoment) {
    test_support::GlobalsScope globals;
    g_CodeEdition = 4;
    CTarvoPCalc model;
    // A reference into the model, so the flags set below are seen by the queries, which take the
    // same three indices.
    CColumnLevel2Result& result = *model.GetColumnInfo().GetLevel2Result(1, 0, 1);
    result.m_bEccentricPresent = 1;
    EXPECT_EQ(HasInitialDisplacement(model, 1, 0, 1), 0) << "no result stored";
    result.m_bPresent = 1;
    EXPECT_EQ(HasInitialDisplacement(model, 1, 0, 1), 1);
    EXPECT_EQ(HasInitialDisplacement(model, 1, 0, 0), 0);
    EXPECT_EQ(HasInitialDisplacement(model, 2, 0, 1), 0);
    // The result is still present here, which shows that neither flag is enough alone.
    result.m_bEccentricPresent = 0;
    EXPECT_EQ(HasInitialDisplacement(model, 1, 0, 1), 0);
}

}  // namespace
}  // namespace pier::calc
