// Whether the footing needs its level-2 check and its own level-2 input, and whether the stored pile
// reactions still fit the arrangement.

#include "pier/calc/checks/level2_queries.h"

#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "pier/calc/footing/footing_fixture.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

// Puts the footing's options, the column's data and the code edition into chosen states and checks
// what the level-2 queries answer. Each test gets its own fixture, but all rows of a table run on
// that one model, so a row has to write every field it depends on. The first three tests cover
// decisions drawn from input alone. The last one stores results, changes the pile rows and asks
// whether the two still agree.
class FootingLevel2Queries : public ::testing::Test {
protected:
    void SetOption(FootingOptionId id, int value) { pier_footing_test::SetFootingOptionValue(model, id, value); }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
};

// No foundation type is set, so the test relies on a new model standing on a direct foundation.
TEST_F(FootingLevel2Queries, DirectFoundationCheckAndItsOwnInput) {
    struct Case {
        const char* name;
        int edition, flag, columnData, khcInput, hgFormula;
        int needed, asksInput;
    };
    // The inputs that decide asksInput change with the edition. At edition 3 with flag 1 it
    // follows the hG formula: 0 gives 0 and 1 gives 1. At edition 4 flag 1 gives 1 even with both
    // options at 0, while flag 0 follows the khc input whatever the formula.
    const Case cases[] = {
        {"before the level-2 editions", 2, 1, 0, 1, 1, 0, 0},
        {"the column's data stand in for the footing's", 3, 0, 1, 1, 1, 0, 0},
        {"the column's data are not looked at with flag 1", 3, 1, 1, 1, 0, 1, 0},
        {"older edition, hG by formula 1", 3, 1, 0, 1, 0, 1, 0},
        {"older edition, hG with the seismic coefficient", 3, 1, 0, 1, 1, 1, 1},
        {"newest edition: hG always entered", 4, 1, 0, 0, 0, 1, 1},
        {"coefficients computed", 4, 0, 0, 0, 1, 1, 0},
        {"coefficients entered", 4, 0, 0, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_CodeEdition = c.edition;
        SetOption(kFootColumnLevel2Data, c.columnData);
        SetOption(kFootKhcInput, c.khcInput);
        SetOption(kFootHgFormula, c.hgFormula);
        // Starts at a value that is neither answer, so a row expecting 0 also proves that the
        // query writes the output when no check is needed.
        int asksInput = -1;
        EXPECT_EQ(NeedsFootingLevel2Check(model, c.flag, &asksInput), c.needed);
        EXPECT_EQ(asksInput, c.asksInput);
    }
}

TEST_F(FootingLevel2Queries, PileFoundationByItsEarthPressureData) {
    model.SetFoundationType(1);
    g_CodeEdition = 4;
    // Stays at 1 for the whole table; the effect of 0 is tried after the loop.
    SetOption(kFootKhcInput, 1);
    // The separate level-2 data ask for the footing's k_hcG when they compute their coefficients
    // (input method 0) whatever the record's stored option word holds (1 by default, set by nothing).
    struct Case {
        const char* name;
        int earthPressure, inputMethod, deadAnyloads;
        int needed, asksInput;
    };
    // With level-1 pressure, or separate data that compute nothing, the dead arbitrary loads
    // decide whether the check is needed. Input method 0 needs it even without such loads, and is
    // the one row that asks for input.
    const Case cases[] = {
        {"level-1 earth pressure, no dead arbitrary loads", 1, 0, 0, 0, 0},
        {"level-1 earth pressure, dead arbitrary loads", 1, 0, 1, 1, 0},
        {"separate data with entered pressures", 3, 1, 0, 0, 0},
        {"separate data with entered coefficients, dead arbitrary loads", 3, 2, 1, 1, 0},
        {"separate data computing their coefficients", 3, 0, 0, 1, 1},
    };
    // Pins the default the table relies on: the loop never writes this word, so the differing
    // answers cannot come from it.
    ASSERT_EQ(model.GetStepEarthPressRecord(1)->m_nOption1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOption(kFootLevel2EarthPressure, c.earthPressure);
        SetOption(kFootDeadAnyloads, c.deadAnyloads);
        model.GetStepEarthPressRecord(1)->m_nInputMethod = c.inputMethod;
        int asksInput = -1;
        EXPECT_EQ(NeedsFootingLevel2Check(model, 1, &asksInput), c.needed);
        EXPECT_EQ(asksInput, c.asksInput);
    }
    // With flag 0 and computed coefficients the separate data do not count either.
    SetOption(kFootKhcInput, 0);
    // The last row's state is still in force: separate data, input method 0, no dead loads. That
    // row gave 1 with flag 1 and khc input 1.
    EXPECT_EQ(NeedsFootingLevel2Check(model, 0), 0);
    // Whether the separate data are in use is a question apart from whether the check is needed,
    // hence 1 here beside the 0 above.
    EXPECT_EQ(UsesLevel2EarthPressData(model), 1);
    SetOption(kFootLevel2EarthPressure, 2);
    EXPECT_EQ(UsesLevel2EarthPressData(model), 0);
}

TEST_F(FootingLevel2Queries, SeismicInputOfADirection) {
    CColumnEqBasicInfo& column = model.GetColumnInfo().m_eqBasic;
    struct Case {
        const char* name;
        int edition, columnAsks, piles, hgFormula, columnKhcEntered, columnData, khcInput;
        int expected;
    };
    // The second row shows the column's own request winning over a pile foundation, which
    // otherwise gives 0. The last three rows differ only in the footing's options: with khcF/khcG
    // entered for the column, either option at 1 gives 0, and both at 0 give 1.
    const Case cases[] = {
        {"before the level-2 editions", 2, 1, 0, 1, 0, 0, 0, 0},
        {"the column asks for its data", 3, 1, 1, 0, 1, 1, 1, 1},
        {"direct foundation, hG with the seismic coefficient", 3, 0, 0, 1, 0, 0, 0, 1},
        {"pile foundation", 3, 0, 1, 1, 0, 0, 0, 0},
        {"hG by formula 1", 4, 0, 0, 0, 0, 0, 0, 0},
        {"column's khcF/khcG entered, footing refers to the column", 4, 0, 0, 1, 1, 1, 0, 0},
        {"column's khcF/khcG entered, footing enters its own", 4, 0, 0, 1, 1, 0, 1, 0},
        {"column's khcF/khcG entered, footing computes", 4, 0, 0, 1, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_CodeEdition = c.edition;
        // The column asks for its level-2 input when its coefficient is computed (handling 0).
        column.m_nKhcInputAxis = c.columnAsks != 0 ? 0 : 1;
        // Held at 1 so that the axis value alone decides whether the column asks.
        column.m_nKhcInputPerp = 1;
        column.m_bResidualCheck = 0;
        column.m_nKhcFGMode = c.columnKhcEntered;
        model.SetFoundationType(c.piles);
        SetOption(kFootHgFormula, c.hgFormula);
        SetOption(kFootColumnLevel2Data, c.columnData);
        SetOption(kFootKhcInput, c.khcInput);
        EXPECT_EQ(NeedsLevel2SeismicInput(model, 0), c.expected);
    }
}

// The second argument picks the results compared: 1 the level-1 reactions, 0 the level-2 cases.
// Without stored results a pile layout counts as current, so results must exist before a change of
// rows can show.
TEST_F(FootingLevel2Queries, PileReactionsFitTheArrangement) {
    EXPECT_EQ(IsPileReactionLayoutCurrent(model, 1), 0) << "a direct foundation has no pile reactions";
    pier_footing_test::PlacePiles(model);  // 4 rows along the bridge axis, 3 across
    EXPECT_EQ(IsPileReactionLayoutCurrent(model, 1), 1) << "no results: nothing out of date";
    // The returned result is not used; the call is made for what it leaves in the model before the
    // reactions are fitted.
    model.GetSafetyResult(0, 0);
    ASSERT_EQ(FitPileReactions(model, 0), 1);
    EXPECT_EQ(IsPileReactionLayoutCurrent(model, 1), 1);
    // A row added along the axis: the stored reactions no longer match.
    model.GetPileArrangement().SetRowCount(0, 5);
    EXPECT_EQ(IsPileReactionLayoutCurrent(model, 1), 0);

    // Back to the 4 rows the level-1 reactions were fitted to, so both sets match before the next
    // change.
    model.GetPileArrangement().SetRowCount(0, 4);
    ASSERT_EQ(BuildLevel2Cases(model), 1);
    // Without this the next line could pass on an empty set of cases, which also counts as
    // current.
    ASSERT_GT(model.GetEqCaseRoot().GetCaseCount(1), 0);
    EXPECT_EQ(IsPileReactionLayoutCurrent(model, 0), 1);
    // Going from 3 rows to 2 across the axis outdates only the level-2 cases.
    model.GetPileArrangement().SetRowCount(1, 2);
    EXPECT_EQ(IsPileReactionLayoutCurrent(model, 0), 0);
    EXPECT_EQ(IsPileReactionLayoutCurrent(model, 1), 1) << "the level-1 results lie along the axis only";
}

}  // namespace
}  // namespace pier::calc
