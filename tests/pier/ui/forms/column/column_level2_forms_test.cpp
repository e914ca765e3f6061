// The column's level-2 forms without a window: the option words under the edition, the importance
// class and the handlings; the flags of the superstructure inertia data and the results its
// settings clear; the old seismic-class form's factors; the natural-period, equivalent-coefficient
// and verdict grids; and the level-2 calculation button with its check dialog answered by the test.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/model/globals.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/pier_fixture.h"
#include "pier/ui/forms/column/column_blocks.h"
#include "pier/ui/forms/column/f_data_column_lv2_area.h"
#include "pier/ui/forms/column/f_data_column_lv2_eq_info.h"
#include "pier/ui/forms/column/f_data_column_lv2_grids.h"
#include "pier/ui/forms/column/f_data_column_lv2_option.h"
#include "support/record_stream.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

using L = CFDataColumnLV2Option;

// ---- options ----

TEST(ColumnLevel2OptionForm, TheResidualCheckOnlyForClassBFromEditionThreeUnlessBothCoefficientsAreEntered) {
    // Text that the form puts in an item that does not apply; the checks below expect it in place
    // of the option word whenever the item is disabled.
    const std::string stars(L::kStars);
    // The first row meets every condition. The second lowers the edition to 3 and enters one
    // coefficient, and the check stays on. The other three each break one condition: importance 0,
    // edition 2, or both coefficients entered.
    const struct {
        int edition, importance, axis, perp;
        bool residual;
    } cases[] = {
        {4, 1, 0, 0, true}, {3, 1, 1, 0, true}, {4, 0, 0, 0, false}, {2, 1, 0, 0, false}, {4, 1, 1, 1, false},
    };
    for (const auto& c : cases) {
        // Packs the row into one number for the failure message, so {3, 1, 1, 0} is reported as
        // 3110.
        SCOPED_TRACE(c.edition * 1000 + c.importance * 100 + c.axis * 10 + c.perp);
        FakeFormContext context;
        // The edition is a global rather than a part of the model, so each pass sets it before the
        // form fills its items.
        g_CodeEdition = c.edition;
        CColumnEqBasicInfo& basic = context.Model().GetColumnInfo().m_eqBasic;
        basic.m_nImportance = c.importance;
        basic.m_nKhcInputAxis = c.axis;
        basic.m_nKhcInputPerp = c.perp;
        CFDataColumnLV2Option form(context);
        form.OnInitialUpdate();
        EXPECT_EQ(form.Shown().IsEnabled(L::kResidual), c.residual);
        EXPECT_EQ(form.Shown().IsEnabled(L::kResidualLabel), c.residual);
        EXPECT_EQ(form.Shown().Text(L::kResidual), c.residual ? "行う" : stars);
        // The importance item depends on the edition alone: the row with edition 4 and importance
        // 0 keeps it enabled while the residual check is off.
        EXPECT_EQ(form.Shown().IsEnabled(L::kImportance), c.edition >= 3);
    }
}

TEST(ColumnLevel2OptionForm, SafetyFactorsOnlyWhenEnteredAndTypeIIFromEditionThree) {
    const std::string stars(L::kStars);
    const struct {
        int edition, mode;
        bool typeI, typeII;
    } cases[] = {{4, 0, false, false}, {2, 0, false, false}, {2, 1, true, false}, {4, 1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition * 10 + c.mode);
        FakeFormContext context;
        g_CodeEdition = c.edition;
        CPierColumnInfo& column = context.Model().GetColumnInfo();
        column.m_eqBasic.m_nSafetyFactorMode = c.mode;
        column.m_eqDir[1].m_dAlpha = {3.0, 1.5};
        CFDataColumnLV2Option form(context);
        form.OnInitialUpdate();
        const FormDisplay& shown = form.Shown();
        for (int d = 0; d < 2; ++d) {
            EXPECT_EQ(shown.IsEnabled(L::kSafetyGroup[d]), c.mode != 0);
            EXPECT_EQ(shown.IsEnabled(L::kTypeI[d]), c.typeI);
            EXPECT_EQ(shown.IsEnabled(L::kTypeII[d]), c.typeII);
            EXPECT_EQ(shown.IsEnabled(L::kTypeILabel[d]), c.typeII) << "the type labels with the type II values";
            EXPECT_EQ(shown.IsEnabled(L::kTypeIILabel[d]), c.typeII);
        }
        EXPECT_EQ(shown.Text(L::kTypeI[1]), c.typeI ? "3.00" : stars);
        EXPECT_EQ(shown.Text(L::kTypeII[1]), c.typeII ? "1.50" : stars);
        EXPECT_EQ(shown.Text(L::kSafetyMode), c.mode != 0 ? "入力する" : "自動計算");
    }
}

TEST(ColumnLevel2OptionForm, DuctilityLimitDampingAndEquivalentWeightFollowTheirSwitches) {
    FakeFormContext context;
    g_CodeEdition = 2;
    CPierColumnInfo& column = context.Model().GetColumnInfo();
    column.m_eqBasic.m_bLimitDuctility = 1;
    column.m_eqBasic.m_bIsolation = 1;
    column.m_eqDir[0].m_dDamping = 0.125;
    CFDataColumnLV2Option form(context);
    form.OnInitialUpdate();
    // Neither 8.0 nor the 50 divisions further down is set in this test. Both rest on defaults, so
    // changing a default shows up here.
    EXPECT_EQ(form.Shown().Text(L::kMu), "8.0");
    EXPECT_EQ(form.Shown().Text(L::kDamping[0]), "0.125");
    EXPECT_EQ(form.Shown().Text(L::kEquivalentWeight), std::string(L::kStars));
    EXPECT_EQ(form.Shown().Text(L::kDivisions), "50");
    // The ductility switch stays at 1 from here on, yet its text turns to stars: the switch alone
    // does not make the limit apply.
    g_CodeEdition = 4;
    column.m_eqBasic.m_bIsolation = 0;
    column.m_eqBasic.m_bEarthPressure = 1;
    // The form does not follow the model or the global by itself; the same form object shows the
    // new state only after this call.
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(L::kMu), std::string(L::kStars));
    EXPECT_FALSE(form.Shown().IsEnabled(L::kLimitLabel));
    EXPECT_FALSE(form.Shown().IsEnabled(L::kDampingLabel[0]));
    EXPECT_EQ(form.Shown().Text(L::kEquivalentWeight), "考慮する");
}

// The option sheet's change is kept, marked in the document and clears the level-2 results.
TEST(ColumnLevel2OptionForm, OkStoresEveryOptionAndMarksTheDocument) {
    FakeFormContext context;
    // Every result starts as done, so ClearedBits() at the end can show which of them the settings
    // took away.
    context.AllDone();
    // Registers the reply under the dialog's name, so it must come before OnSettings(). The lambda
    // plays the user: it edits the block and returns the button pressed. Checks inside it run only
    // if the dialog is opened; the stored values tested afterwards prove that it was.
    context.opener.Answer<ColumnLevel2OptionBlock>("CPSheetColumnLV2Option", [](ColumnLevel2OptionBlock& b) {
        // The block arrives already filled: 2.4 is not set in this test but is the factor the
        // column holds by default.
        EXPECT_EQ(b.safetyFactors[0][0], 2.4);
        // The block is indexed by direction, and the factors then by type: khcHandling[1] ends in
        // m_nKhcInputPerp, safetyFactors[1][1] in m_eqDir[1].m_dAlpha[1], and damping[0] in
        // m_eqDir[0].m_dDamping.
        b.khcHandling[1] = 2;
        b.safetyFactors[1][1] = 1.7;
        b.damping[0] = 0.2;
        return forms::kIdOk;
    });
    CFDataColumnLV2Option form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    const CPierColumnInfo& column = context.Model().GetColumnInfo();
    EXPECT_EQ(column.m_eqBasic.m_nKhcInputPerp, 2);
    EXPECT_EQ(column.m_eqDir[1].m_dAlpha[1], 1.7);
    EXPECT_EQ(column.m_eqDir[0].m_dDamping, 0.2);
    EXPECT_TRUE(context.doc.IsModified());
    // An exact comparison: clearing any further result along with the level-2 ones would fail here
    // too.
    EXPECT_EQ(context.ClearedBits(), 0x10);
    // OnSettings() also refreshes the display, since the test makes no OnUpdate() call before
    // reading the new word.
    EXPECT_EQ(form.Shown().Text(L::kKhcPerp), "計算値と入力値を比較する");
}

// ---- superstructure inertia ----

struct FlagCase {
    // Labels the row in failure messages. The integers after it are written to the model and its
    // options unchanged, and a and b are the expected FlagA() and FlagB().
    const char* name;
    int foundation, edition, refers, hgFormula, earthMode, khcFG, columnPressure;
    bool a, b;
};

TEST(ColumnLevel2EqInfoForm, FlagsAAndBByTheFoundationTheEditionAndTheOptions) {
    // For foundation 0, direct entry (khcFG 1) gives B; A also needs refers and either edition 4
    // or hgFormula 1. Thus edition 3 with hgFormula 0 gives only B, and with hgFormula 1 both. For
    // foundation 1, A stays false, and B needs the column's earth pressure, or refers with
    // earthMode 3 in a late enough edition: 4 gives it, 2 does not.
    const FlagCase cases[] = {
        {"automatic khcF/khcG", 0, 4, 1, 1, 0, 0, 1, false, false},
        {"direct, edition 4, refers", 0, 4, 1, 0, 0, 1, 0, true, true},
        {"direct, edition 3, hG by 式-1", 0, 3, 1, 0, 0, 1, 0, false, true},
        {"direct, edition 3, hG by 式-2", 0, 3, 1, 1, 0, 1, 0, true, true},
        {"direct, own footing data", 0, 4, 0, 1, 0, 1, 0, false, true},
        {"piles", 1, 4, 1, 1, 0, 1, 0, false, false},
        {"piles, column earth pressure", 1, 4, 0, 0, 0, 1, 1, false, true},
        {"piles, separate level-2 earth pressure", 1, 4, 1, 0, 3, 1, 0, false, true},
        {"piles, separate data, edition 2", 1, 2, 1, 0, 3, 1, 0, false, false},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFormContext context;
        CTarvoPCalc& model = context.Model();
        g_CodeEdition = c.edition;
        model.SetFoundationType(c.foundation);
        // The options are edited in a local record and reach the model only through
        // SetFootingOption() below.
        CFootingOption options;
        model.GetFootingOption(options);
        options.Set(kFootColumnLevel2Data, c.refers);
        options.Set(kFootHgFormula, c.hgFormula);
        options.Set(kFootLevel2EarthPressure, c.earthMode);
        model.SetFootingOption(options);
        CColumnEqBasicInfo& basic = model.GetColumnInfo().m_eqBasic;
        basic.m_nKhcFGMode = c.khcFG;
        basic.m_bEarthPressure = c.columnPressure;
        CFDataColumnLV2EqInfo form(context);
        form.OnInitialUpdate();
        EXPECT_EQ(form.FlagA(), c.a);
        EXPECT_EQ(form.FlagB(), c.b);
        // The flags belong to the whole form, so all four pages of direction and type must agree:
        // the khcF item follows A and the khcG label follows B.
        for (int d = 0; d < 2; ++d) {
            for (int t = 0; t < 2; ++t) {
                EXPECT_EQ(form.TypePage(d, t).IsEnabled(CFDataColumnLV2EqInfo::kKhcF), c.a);
                EXPECT_EQ(form.TypePage(d, t).IsEnabled(CFDataColumnLV2EqInfo::kKhcGLabel), c.b);
            }
        }
    }
}

TEST(ColumnLevel2EqInfoForm, TheRecordsOnTheirPagesAndTheSheetOnCopies) {
    FakeFormContext context;
    CTarvoPCalc& model = context.Model();
    // Selects the unit system behind the kN and kN･m texts checked below.
    g_UnitSystem = 1;
    // The load case is added for direction 1 only. That is why the sheet later offers a case name
    // on page 1 and an empty list on page 0.
    model.AddCalcCase(1, pier_calc_test::MakeCase(CaseInertiaDirection::None, 1.0, 0.0, 0.0));
    model.GetCalcCase(1, 0)->m_strName = "直角常時";
    CPierColumnInfo& column = model.GetColumnInfo();
    column.m_eqBasic.m_nEccentricMoment = 1;
    // A reference into the column, so later writes through it change the model behind the form's
    // back, and the final check reads what the sheet stored.
    CEqLV2SuperStructWeightInfo& axis = column.m_superWeight[0];
    // The stored case index counts from 0 while the page shows it from 1, hence the text "1". The
    // name shown is the record's own, not one looked up among the load cases: direction 0 has none
    // here.
    axis.m_nDeadLoadCase = 0;
    axis.m_strCaseName = "常時";
    // Indexed by type, like the second argument of TypePage(): page (0, 1) shows 4600.0.
    axis.m_dWU = {4500.0, 4600.0};
    axis.m_dHU = {1.25, 1.25};
    CFDataColumnLV2EqInfo form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Page(0).Text(CFDataColumnLV2EqInfo::kCaseNumber), "1");
    EXPECT_EQ(form.Page(0).Text(CFDataColumnLV2EqInfo::kCaseName), "常時");
    EXPECT_EQ(form.Page(1).Text(CFDataColumnLV2EqInfo::kCaseName), std::string(CFDataColumnLV2EqInfo::kStars));
    EXPECT_EQ(form.TypePage(0, 1).Text(CFDataColumnLV2EqInfo::kWU), "4600.0");
    EXPECT_EQ(form.TypePage(0, 0).Text(CFDataColumnLV2EqInfo::kHU), "1.250");
    // Enabled because m_nEccentricMoment was set to 1 above; the sheet receives the same condition
    // as meApplies.
    EXPECT_TRUE(form.TypePage(0, 0).IsEnabled(CFDataColumnLV2EqInfo::kMe));
    EXPECT_EQ(form.TypePage(0, 0).Text(CFDataColumnLV2EqInfo::kForceUnit), "kN");
    EXPECT_EQ(form.TypePage(0, 0).Text(CFDataColumnLV2EqInfo::kMomentUnit), "kN･m");
    // The display keeps its copies at an update; the settings take them again.
    axis.m_dWU[0] = 1.0;
    form.OnUpdate();
    // The model now holds 1.0, so the old 4500.0 shows that OnUpdate() did not read the record
    // again.
    EXPECT_EQ(form.TypePage(0, 0).Text(CFDataColumnLV2EqInfo::kWU), "4500.0");
    context.opener.Answer<SuperInertiaSheetBlock>("CPSheetFootingEqInfo", [](SuperInertiaSheetBlock& b) {
        EXPECT_EQ(b.pages[1].direction, 1);
        EXPECT_TRUE(b.pages[0].meApplies);
        EXPECT_EQ(b.pages[1].caseNames, std::vector<std::string>{"直角常時"});
        EXPECT_TRUE(b.pages[0].caseNames.empty());
        b.pages[0].record.m_dWU[0] = 4800.0;
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_EQ(axis.m_dWU[0], 4800.0);
    EXPECT_EQ(form.TypePage(0, 0).Text(CFDataColumnLV2EqInfo::kWU), "4800.0");
}

// ---- seismic classes ----

// Zone Ｂ: cZ = 0.85; importance class index 1 (２級): cI = 0.8. The older form writes both into
// the model before its dialog opens, whatever the answer.
TEST(ColumnLevel2AreaForms, TheOlderFormRewritesTheFactorsEvenOnCancel) {
    FakeFormContext context;
    g_CodeEdition = 2;
    CColumnEqBasicInfo& basic = context.Model().GetColumnInfo().m_eqBasic;
    basic.m_nZone = 1;
    basic.m_nImportance = 1;
    basic.m_nGroundType = 2;
    // Neither 0.5 belongs to the chosen zone or class, so the 0.85 and 0.80 shown must be derived
    // from the indices, not read from the stored factors.
    basic.m_dZoneFactor = 0.5;
    basic.m_dImportanceFactor = 0.5;
    CFDataColumnLV2AreaGraundOld form(context);
    form.OnInitialUpdate();
    using A = CFDataColumnLV2AreaForm;
    EXPECT_EQ(form.Shown().Text(A::kZone), "Ｂ");
    EXPECT_EQ(form.Shown().Text(A::kCz), "0.85");
    EXPECT_EQ(form.Shown().Text(A::kImportance), "２級");
    EXPECT_EQ(form.Shown().Text(A::kCi), "0.80");
    EXPECT_EQ(form.Shown().Text(A::kGround), "Ⅲ種");
    // Keeps a copy of the block as it was handed over, taken before the reply changes the zone, so
    // it can be checked after OnSettings() returns.
    ImportanceZoneBlock given;
    context.opener.Answer<ImportanceZoneBlock>("CImportanceZoneOldDlg", [&given](ImportanceZoneBlock& b) {
        given = b;
        b.zone = 2;
        return forms::kIdCancel;
    });
    form.OnSettings();
    EXPECT_DOUBLE_EQ(basic.m_dZoneFactor, 0.85);
    EXPECT_DOUBLE_EQ(basic.m_dImportanceFactor, 0.8);
    EXPECT_DOUBLE_EQ(given.cz, 0.85);
    EXPECT_EQ(given.groundType, 2);
    // Cancel drops the zone 2 chosen in the block. The document also stays unmarked, although the
    // two factors in the model were rewritten.
    EXPECT_EQ(basic.m_nZone, 1);
    EXPECT_FALSE(context.doc.IsModified());
    // Zone Ｃ: 0.7.
    basic.m_nZone = 2;
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(A::kCz), "0.70");
}

TEST(ColumnLevel2AreaForms, TheNewerFormHandsTheStoredFactor) {
    FakeFormContext context;
    CColumnEqBasicInfo& basic = context.Model().GetColumnInfo().m_eqBasic;
    // Differs from the 1.00 of the default zone, which separates the two sources: the form shows
    // the zone's factor, while the dialog gets the stored one.
    basic.m_dZoneFactor = 0.9;
    context.opener.Answer<ImportanceZoneBlock>("CImportanceZoneDlg", [](ImportanceZoneBlock& b) {
        EXPECT_EQ(b.cz, 0.9);
        b.zone = 1;
        b.cz = 0.85;
        b.importance = 1;  // not the newer dialog's: left as it was
        return forms::kIdOk;
    });
    CFDataColumnLV2AreaGraund form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataColumnLV2AreaForm::kCz), "1.00") << "cZ of the zone";
    form.OnSettings();
    EXPECT_EQ(basic.m_nZone, 1);
    EXPECT_EQ(basic.m_dZoneFactor, 0.85);
    EXPECT_EQ(basic.m_nImportance, 0);
}

// ---- grids ----

TEST(ColumnLevel2Grids, NaturalPeriodsOrADashWithoutLevel2Input) {
    FakeFormContext context;
    CPierColumnInfo& column = context.Model().GetColumnInfo();
    // Values for one direction fill two neighbouring columns: direction 0 uses columns 1 and 2,
    // direction 1 uses columns 3 and 4. So 0.85 appears in cell (2, 1).
    column.m_eqDir[0].m_dT = {0.85, 1.2};
    column.m_eqBasic.m_nKhcInputPerp = 1;  // entered alone: no period needed
    column.m_eqBasic.m_bResidualCheck = 0;
    g_CodeEdition = 4;
    CFDataColumnLV2TE form(context);
    form.OnInitialUpdate();
    const GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.Text(0, 3), "橋軸直角方向");
    EXPECT_EQ(grid.Text(1, 2), "終点方向");
    EXPECT_EQ(grid.Text(1, 3), "左方向");
    EXPECT_EQ(grid.Text(2, 0), "固有周期 Ｔ(s)");
    EXPECT_EQ(grid.Text(2, 1), "0.8500");
    EXPECT_EQ(grid.Cell(2, 1)->alignment, kAlignRight);
    EXPECT_EQ(grid.Text(2, 3), "-");
    EXPECT_EQ(grid.Cell(2, 3)->alignment, kAlignCentre);
    // The selection starts on the first value cell, below the two heading rows and right of the
    // label column.
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    context.opener.Answer<NaturalPeriodBlock>("CNaturalPeriodDlg", [](NaturalPeriodBlock& b) {
        // The dialog gets the same decision per direction that the grid shows as a value or a
        // dash.
        EXPECT_TRUE(b.inUse[0]);
        EXPECT_FALSE(b.inUse[1]);
        b.periods[0][1] = 1.5;
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_EQ(column.m_eqDir[0].m_dT[1], 1.5);
    g_CodeEdition = 2;
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Grid().Text(2, 1), "-") << "no level-2 input before edition 3";
}

TEST(ColumnLevel2Grids, OneValueRowTwiceAsHighBeforeEditionThreeElseOnePerType) {
    for (int edition : {2, 4}) {
        SCOPED_TRACE(edition);
        FakeFormContext context;
        g_CodeEdition = edition;
        CPierColumnInfo& column = context.Model().GetColumnInfo();
        column.m_eqBasic.m_nKhcInputAxis = 1;
        column.m_eqBasic.m_nKhcInputPerp = 3;
        column.m_eqDir[0].m_dKhInput = {{{0.7, 1.5}, {0.75, 1.6}}};
        CFDataColumnLV2KHE khe(context);
        khe.OnInitialUpdate();
        const GridCells& grid = khe.Shown().Grid();
        const bool older = edition < 3;
        // Two heading rows plus one value row, or plus one for each type. The single row is twice
        // as high, so the grid takes the same total height either way.
        EXPECT_EQ(grid.Rows(), older ? 3 : 4);
        EXPECT_EQ(grid.Text(2, 0), older ? "等価水平震度" : "ﾀｲﾌﾟⅠ");
        EXPECT_EQ(grid.RowHeight(2), older ? 2 : 1) << "rows of the grid's own height";
        EXPECT_EQ(grid.Text(2, 2), "0.75");
        EXPECT_EQ(grid.Text(2, 3), "-") << "0.4･cZ: nothing entered";
        EXPECT_TRUE(grid.MergeFixedOnly()) << "equal values of the two types stay apart";
        if (!older) {
            EXPECT_EQ(grid.Text(3, 2), "1.60");
        }
        EquivalentKhBlock given;
        // The reply cancels, because only what the form hands over matters here. Handling 3 in
        // direction 1 counts as not in use, matching the dash in the grid.
        context.opener.Answer<EquivalentKhBlock>("CEquivalentKhDlg", [&given](EquivalentKhBlock& b) {
            given.edition = b.edition;
            given.inUse = b.inUse;
            return forms::kIdCancel;
        });
        khe.OnSettings();
        EXPECT_EQ(given.edition, edition);
        EXPECT_TRUE(given.inUse[0]);
        EXPECT_FALSE(given.inUse[1]);

        // The verdict grid follows the same edition rule for its rows, so both grids are checked
        // in one pass.
        CFDataColumnLV2Calc calc(context);
        calc.OnInitialUpdate();
        EXPECT_EQ(calc.Shown().Grid().Text(2, 0), older ? "判定" : "ﾀｲﾌﾟⅠ");
    }
}

TEST(ColumnLevel2Grids, AVerdictOfZeroIsOutOnRedAndNoResultADash) {
    FakeFormContext context;
    g_CodeEdition = 4;
    CPierColumnInfo& column = context.Model().GetColumnInfo();
    CColumnLevel2Result& passes = *column.GetLevel2Result(0, 0, 0);
    passes.SetResultPresent(1);
    passes.m_bOverallOk = 1;
    // Direction 1, second side, type II: row 2 + 1 and column 1 + 2 + 1, which is the cell (3, 4)
    // checked below.
    CColumnLevel2Result& fails = *column.GetLevel2Result(1, 1, 1);
    fails.SetResultPresent(1);
    fails.m_bOverallOk = 0;
    // The verdict counts only when SetResultPresent(1) was called; a zero without it must give the
    // dash in cell (2, 2).
    column.GetLevel2Result(0, 1, 0)->m_bOverallOk = 0;  // no result stored: never "OUT"
    CFDataColumnLV2Calc form(context);
    form.OnInitialUpdate();
    const GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Text(2, 1), "OK");
    EXPECT_EQ(grid.Cell(2, 1)->backColour, kGridDefaultColour);
    EXPECT_EQ(grid.Text(3, 4), "OUT");
    EXPECT_EQ(grid.Cell(3, 4)->backColour, kGridRed);
    EXPECT_EQ(grid.Text(2, 2), "-");
    EXPECT_EQ(grid.Cell(2, 2)->alignment, kAlignCentre);
}

// ---- the level-2 calculation ----

class ColumnLevel2Calculation : public ::testing::Test {
protected:
    // Prepares a pier that passes the input check and has a positive period for each direction and
    // side. Each test then spoils or adds just what it is about.
    void SetUp() override {
        g_CodeEdition = 4;
        pier_calc_test::ShapeSmallPier(model());
        CRcMaterial& material = column().m_member.m_material;
        // The grade name must be set first, since ApplySteelGrade() takes no argument and works
        // from what the material holds.
        material.m_strSteelGrade = "SD345";
        material.ApplySteelGrade();
        column().m_eqDir[0].m_dT = {0.5, 0.5};
        column().m_eqDir[1].m_dT = {0.5, 0.5};
    }
    CTarvoPCalc& model() { return context.Model(); }
    CPierColumnInfo& column() { return model().GetColumnInfo(); }
    // The form lives only for this call. A test that reads the grid after the calculation has to
    // build its own.
    void Press() {
        CFDataColumnLV2Calc form(context);
        form.OnInitialUpdate();
        form.OnCalc();
    }
    // googletest builds a new fixture object for each test, so messages, dialog replies and model
    // changes do not carry over.
    FakeFormContext context;
};

TEST_F(ColumnLevel2Calculation, ANaturalPeriodWithoutCoefficientStopsBeforeTheDialog) {
    // One bad period out of four is enough to stop the whole calculation.
    column().m_eqDir[1].m_dT[0] = -0.5;
    Press();
    // ASSERT rather than EXPECT, because the next lines index the first message and must not run
    // on an empty list.
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "設計水平震度khcF/khcGの自動設定に失敗しました");
    EXPECT_EQ(context.recorder.Shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(context.opener.AskedFor().empty());
}

TEST_F(ColumnLevel2Calculation, TheDialogRunsOnACopyWithoutTieFlagBeforeTheBendingCheck) {
    column().m_eqBasic.m_bLevel2Mark = 1;
    // The stored bytes of the whole column, compared at the end to show that something in it
    // changed even though the dialog was cancelled.
    const std::vector<std::uint8_t> before = test_support::StoreRecord(column());
    context.opener.Answer<ColumnLevel2CheckBlock>("CColumnLV2CheckDlg", [this](ColumnLevel2CheckBlock& b) {
        EXPECT_EQ(b.document, &context.doc);
        // The pier record is the model's own, passed by address, whereas the column in the block
        // is a copy.
        EXPECT_EQ(b.pier, &model().GetStructPierRecord());
        EXPECT_EQ(b.tieFlag, 0);
        EXPECT_EQ(b.column.m_eqBasic.m_bLevel2Mark, 0) << "the copy's flag cleared";
        // The ground-surface coefficient of ground Ⅰ, zone Ａ: type I 0.3, type II 0.8.
        EXPECT_DOUBLE_EQ(b.column.m_superWeight[0].m_dKhcG[1], 0.8);
        // Written to the copy only: after Cancel the document's column must still report 0.
        b.column.SetLevel2Done(1);
        return forms::kIdCancel;
    });
    Press();
    EXPECT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(column().IsLevel2Done(), 0);
    EXPECT_EQ(column().m_eqBasic.m_bLevel2Mark, 1) << "the document's flag stays";
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_NE(test_support::StoreRecord(column()), before) << "the automatic coefficients stay";
}

TEST_F(ColumnLevel2Calculation, AfterTheBendingCheckTheTiesFollowAndOkTakesTheCopy) {
    // The only source of tieFlag 1 in this test; without the bending check done, the test above
    // gets 0.
    column().SetMomentDone(1);
    column().m_eqBasic.m_bLevel2Mark = 1;
    auto tie = std::make_unique<CRcShearConfinedArrInfo>();
    tie->m_dTieBarArea = 126.7;
    column().InsertTie(0, std::move(tie), -1);
    context.opener.Answer<ColumnLevel2CheckBlock>("CColumnLV2CheckDlg", [this](ColumnLevel2CheckBlock& b) {
        EXPECT_EQ(b.tieFlag, 1);
        // Read from the model while the dialog is open, so the ties must have been taken over
        // before it opened and not on OK.
        EXPECT_EQ(column().GetLevel2TieCount(0), 1) << "the document's column took its ties first";
        CColumnLevel2Result& result = *b.column.GetLevel2Result(0, 0, 0);
        result.SetResultPresent(1);
        result.m_bOverallOk = 1;
        b.column.SetLevel2Done(1);
        return forms::kIdOk;
    });
    // Kept alive past OnCalc(), unlike in Press(), so the last check can see that the accepted
    // result reached the grid without a further update.
    CFDataColumnLV2Calc form(context);
    form.OnInitialUpdate();
    form.OnCalc();
    EXPECT_EQ(column().IsLevel2Done(), 1);
    EXPECT_EQ(column().m_eqBasic.m_bLevel2Confirmed, 1);
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_EQ(form.Shown().Grid().Text(2, 1), "OK");
}

TEST_F(ColumnLevel2Calculation, TheInputCheckComesFirst) {
    CUnitWeight weights = model().GetUnitWeight();
    // A negative weight fails the input check. The periods from SetUp() are still valid, so the
    // single message comes from the weight and no dialog is asked for.
    weights.m_dColumnConcrete = -1.0;
    model().SetUnitWeight(weights);
    Press();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "柱部:単位重量の値が不正です");
    EXPECT_TRUE(context.opener.AskedFor().empty());
}

}  // namespace
}  // namespace pier::ui::test
