// The rest of a direct foundation's ground data (common/model/stability/ground_data_more_bounds.h) is
// read with the ranges of the dialog the engineer is shown for it: the form is the one the input tree
// opens for the edition and the bearing-capacity methods, and each value counts only where that
// form's dialog edits and checks it.

#include "common/model/globals.h"
#include "common/model/stability/ground_data_more_bounds.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/ui/dialogs/ground/ground_data_presenter.h"
#include "common/ui/frame/form_choice.h"
#include "common/ui/option_sheets/stability/safe_ground_presenter.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pier_ground_extra_tests {

using ground_data_bounds::GroundForm;
using ground_dialogs::GroundDataPresenter;
using input_bounds::BoundedValue;
using bounded_values_test::Find;

// The form the input tree shows (pier/ui/frame/input_dispatch.cpp) for each edition and pair of
// methods is the form whose dialog's ranges are read.
TEST(PierInputBounds, TheGroundDataAreReadWithTheFormTheInputTreeOpens) {
    // The ids only have to agree with formIdOf below: both sides of the comparison are turned into
    // these numbers, so changing one here means changing it there.
    constexpr mainframe::GroundDataForms kForms{-1, 335, 637, 376, 370};
    // A form without a case falls through to 0, which is none of the ids in kForms, so a new
    // enumerator shows up as a mismatch instead of passing unnoticed.
    const auto formIdOf = [](GroundForm form) {
        switch (form) {
            case GroundForm::Plain: return 335;
            case GroundForm::Slope: return 370;
            case GroundForm::Reference: return 376;
            case GroundForm::SizeEffect: return 637;
        }
        return 0;
    };
    CTarvoSafetyDirectInfo record;
    // Runs 5 editions × 4 level methods × 4 slope methods, 80 combinations. One record serves them
    // all, since both methods are overwritten before each comparison, and EXPECT lets the loop go
    // on to report every combination that differs.
    for (int edition = 0; edition <= 4; ++edition)
        for (int level = 0; level <= 3; ++level)
            for (int slope = 0; slope <= 3; ++slope) {
                record.m_nLevelCapacityMethod = level;
                record.m_nSlopeCapacityMethod = slope;
                EXPECT_EQ(formIdOf(ground_data_bounds::GroundFormOf(edition, record)),
                          mainframe::GroundDataFormId(0, edition, {level, slope}, kForms))
                    << "edition " << edition << ", methods " << level << "/" << slope
                    << ": the ground data are read with another form's dialog than the one the tree opens";
            }
}

// The name is a borrowed pointer: whatever it points to must outlive the row. Literals always do;
// a c_str() does only as long as its string.
struct ExpectedRow {
    const char* name;
    double value, lower, upper;
};

// ASSERT_NE returns from this helper only, so a missing row skips the remaining rows of this call
// while the calling test carries on with its next state. The form text goes into each message
// because the same rows are checked under several forms.
void ExpectRows(const std::vector<BoundedValue>& all, const std::vector<ExpectedRow>& rows, const char* form) {
    for (const ExpectedRow& row : rows) {
        const BoundedValue* value = Find(all, row.name);
        ASSERT_NE(value, nullptr) << form << ": " << row.name << " is not read with its range";
        EXPECT_EQ(value->value, row.value) << form << ": " << row.name << " is read from another member";
        EXPECT_EQ(value->range.lower, row.lower) << form << ": " << row.name;
        EXPECT_EQ(value->range.upper, row.upper) << form << ": " << row.name;
        EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen)
            << form << ": " << row.name << ": the dialog takes both bounds";
        EXPECT_TRUE(value->range.namesBelow) << form << ": " << row.name << ": no calculation names it below";
    }
}

// A misspelt name would pass here as well, so an absence means something only for a name that
// ExpectRows finds in another state, as λ is absent under 367 and found under 377.
void ExpectAbsent(const std::vector<BoundedValue>& all, const std::vector<const char*>& names, const char* form) {
    for (const char* name : names)
        EXPECT_EQ(Find(all, name), nullptr) << form << ": " << name << " is read where the dialog does not edit it";
}

// Every value set apart, so a value read from another member shows.
void SetApart(CTarvoSafetyDirectInfo& d) {
    d.m_dLambda = -0.31, d.m_dNu = -0.32, d.m_dMu = -0.33;
    d.m_dCo = 11.0, d.m_dQo = 12.0, d.m_dBo = 1.5;
    // Index 0 is expected under 橋軸方向 and index 1 under 橋軸直角方向. The pairs differ by 0.1, or by 1
    // for β, so swapped directions would show as ｈ1 0.6 instead of 0.5.
    d.m_slopes[0].m_dH1 = 0.5, d.m_slopes[0].m_dH2 = 1.5, d.m_slopes[0].m_dBeta = 20.0, d.m_slopes[0].m_dB = 2.5;
    d.m_slopes[1].m_dH1 = 0.6, d.m_slopes[1].m_dH2 = 1.6, d.m_slopes[1].m_dBeta = 21.0, d.m_slopes[1].m_dB = 2.6;
}

TEST(PierInputBounds, TheGroundDatasExtraValuesAreReadWhereTheirFormsDialogEditsThem) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    pier::CTarvoPCalc model;
    model.SetFoundationType(0);
    // This is a reference into the model, and the steps below build on each other: a flag keeps
    // its value until a later step sets it again, so moving or removing a step changes what the
    // following ones test.
    CTarvoSafetyDirectInfo& d = model.GetSafetyDirectInfo();
    SetApart(d);
    const double len = SafeGroundPagePresenter::kMaxLength;
    // Expected limits come from the presenters' constants, so these rows follow a changed
    // constant; the last test holds some of the same limits as plain numbers.
    const double ex0 = GroundDataPresenter::kMinExponent, ex1 = GroundDataPresenter::kMaxExponent;
    const std::vector<ExpectedRow> depths = {{"橋軸方向 上載土への根入れ深さ ｈ1", 0.5, 0.0, len},
                                             {"橋軸方向 支持地盤への根入れ深さ ｈ2", 1.5, 0.0, len},
                                             {"橋軸直角方向 上載土への根入れ深さ ｈ1", 0.6, 0.0, len},
                                             {"橋軸直角方向 支持地盤への根入れ深さ ｈ2", 1.6, 0.0, len}};
    const std::vector<const char*> slopes = {"橋軸方向 斜面の傾斜角 β", "橋軸方向 斜面上の前面余裕幅 ｂ",
                                             "橋軸直角方向 斜面の傾斜角 β", "橋軸直角方向 斜面上の前面余裕幅 ｂ"};
    const std::vector<const char*> extras = {"寸法効果の係数 λ",          "寸法効果の係数 υ",
                                             "寸法効果の係数 μ",          "基礎の粘着力の基準値 Ｃo",
                                             "上載荷重の補正の基準値 ｑo", "基礎幅の補正の基準値 Ｂo"};

    // 367: the depths alone.
    g_CodeEdition = 3;
    d.m_nLevelCapacityMethod = d.m_nSlopeCapacityMethod = 0;
    std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    ExpectRows(all, depths, "367");
    ExpectAbsent(all, slopes, "367");
    ExpectAbsent(all, extras, "367");

    // 373: β and b on the step direction's page only (no slope position).
    d.m_nLevelCapacityMethod = 1;
    // With no slope position, the model's step direction decides which page has β and ｂ. If it is
    // 0, β 20 is expected under 橋軸方向 and no β under 橋軸直角方向; any other value gives index 1 and β 21
    // under 橋軸直角方向.
    d.m_nSlopePosition = 0;
    const int step = model.GetStepDirection() != 0 ? 1 : 0;
    const char* stepName = step == 0 ? "橋軸方向 " : "橋軸直角方向 ";
    const char* otherName = step == 0 ? "橋軸直角方向 " : "橋軸方向 ";
    all = pier::calc::PierInputValues(model);
    ExpectRows(all, depths, "373");
    // The temporary string lives until the end of this statement, so its c_str() is valid while
    // ExpectRows runs. Keeping such a row in a variable, as depths does with literals, would leave
    // the name dangling.
    ExpectRows(all,
               {{(std::string(stepName) + "斜面の傾斜角 β").c_str(), d.m_slopes[step].m_dBeta, 0.0,
                 SafeGroundPagePresenter::kMaxBeta}},
               "373");
    ExpectRows(all, {{(std::string(stepName) + "斜面上の前面余裕幅 ｂ").c_str(), d.m_slopes[step].m_dB, 0.0, len}},
               "373");
    ExpectAbsent(all, {(std::string(otherName) + "斜面の傾斜角 β").c_str()}, "373 without a slope position");
    ExpectAbsent(all, extras, "373");
    // A slope position opens both pages' β and b.
    d.m_nSlopePosition = 1;
    all = pier::calc::PierInputValues(model);
    // 1 - step picks the other direction's slope, the one whose β was expected to be absent just
    // before; only the slope position has changed in between.
    ExpectRows(all,
               {{(std::string(otherName) + "斜面の傾斜角 β").c_str(), d.m_slopes[1 - step].m_dBeta, 0.0,
                 SafeGroundPagePresenter::kMaxBeta}},
               "373 with a slope position");

    // 377: λ, μ, Ｃo (unless fixed at 1.0), Ｂo.
    d.m_nLevelCapacityMethod = 2;
    // Ｃo is read only while this is 0; the same call with 1 below must lose it.
    d.m_nSizeEffectFixed = 0;
    all = pier::calc::PierInputValues(model);
    ExpectRows(all,
               {{"寸法効果の係数 λ", -0.31, ex0, ex1},
                {"寸法効果の係数 μ", -0.33, ex0, ex1},
                {"基礎の粘着力の基準値 Ｃo", 11.0, 0.0, GroundDataPresenter::kMaxStress},
                {"基礎幅の補正の基準値 Ｂo", 1.5, 0.0, GroundDataPresenter::kMaxBo}},
               "377");
    ExpectAbsent(all, {"寸法効果の係数 υ", "上載荷重の補正の基準値 ｑo"}, "377");
    d.m_nSizeEffectFixed = 1;
    ExpectAbsent(pier::calc::PierInputValues(model), {"基礎の粘着力の基準値 Ｃo"}, "377 with C*, B* fixed at 1.0");

    // 638 (the newest edition, no method): Ｃo, ｑo, Ｂo; the exponents only when entered.
    g_CodeEdition = 4;
    // The slope position and the fixed flag are both still 1 from the steps above. The rows below
    // therefore also show that neither matters in this form: Ｃo is read despite the flag, and β
    // and ｂ stay out despite the position.
    d.m_nLevelCapacityMethod = d.m_nSlopeCapacityMethod = 0;
    d.SetSizeExponentsEntered(0);
    all = pier::calc::PierInputValues(model);
    // Ｃo is the same member with the same 11.0 as under 377, but its upper bound depends on the
    // form: the last test expects 10000 for the Reference377 field and 100000 for the
    // SizeEffect638 one.
    ExpectRows(all,
               {{"基礎の粘着力の基準値 Ｃo", 11.0, 0.0, GroundDataPresenter::kMaxReference638},
                {"上載荷重の補正の基準値 ｑo", 12.0, 0.0, GroundDataPresenter::kMaxReference638},
                {"基礎幅の補正の基準値 Ｂo", 1.5, 0.0, GroundDataPresenter::kMaxBo}},
               "638");
    ExpectRows(all, depths, "638");
    ExpectAbsent(all, {"寸法効果の係数 λ", "寸法効果の係数 υ", "寸法効果の係数 μ"}, "638 with -1/3");
    ExpectAbsent(all, slopes, "638");
    // The exponents were in the record all along; the switch alone brings them into the list. This
    // is the one state in which υ is expected.
    d.SetSizeExponentsEntered(1);
    ExpectRows(pier::calc::PierInputValues(model),
               {{"寸法効果の係数 λ", -0.31, ex0, ex1},
                {"寸法効果の係数 υ", -0.32, ex0, ex1},
                {"寸法効果の係数 μ", -0.33, ex0, ex1}},
               "638 with the exponents entered");

    // Nothing but the foundation type changes here, and the first depth was found in the 638 step,
    // so its absence can come only from the type.
    model.SetFoundationType(1);
    EXPECT_EQ(Find(pier::calc::PierInputValues(model), depths[0].name), nullptr)
        << "a pile foundation's unused ground data is read";
}

// The dialogs' own fields take the ranges the table names: the presenters' constants are what they check.
TEST(PierInputBounds, TheGroundDataDialogsCheckTheRangesTheTableReads) {
    // Two variants are needed because each is asked for different fields: λ and Ｂo are looked up
    // in the first, υ and ｑo in the second, and Ｃo in both, where its upper bound differs.
    GroundDataPresenter reference(GroundDataPresenter::Variant::Reference377, ground_dialogs::kPierGroundDataIds);
    GroundDataPresenter sizeEffect(GroundDataPresenter::Variant::SizeEffect638, ground_dialogs::kPierGroundDataIds);
    const auto& ids = ground_dialogs::kPierGroundDataIds;
    // The bounds are written out as numbers, unlike in the test above, where both sides could move
    // together with a presenter constant. Changing one of these limits has to be repeated here.
    const struct {
        GroundDataPresenter* dialog;
        int id;
        double lower, upper;
    } fields[] = {{&reference, ids.lambda, -100.0, 100.0}, {&reference, ids.co, 0.0, 10000.0},
                  {&reference, ids.bo, 0.0, 10000.0},      {&sizeEffect, ids.nu, -100.0, 100.0},
                  {&sizeEffect, ids.co, 0.0, 100000.0},    {&sizeEffect, ids.qo, 0.0, 100000.0}};
    for (const auto& f : fields) {
        const fields::FieldSpec* field = f.dialog->Fields().Spec(f.id);
        // Spec gives a pointer that is checked before use; a missing field ends the whole test
        // here, so the fields after it are not examined in that run.
        ASSERT_NE(field, nullptr) << "field " << f.id;
        EXPECT_EQ(field->range.lower, f.lower) << "field " << f.id;
        EXPECT_EQ(field->range.upper, f.upper) << "field " << f.id;
    }
}

}  // namespace pier_ground_extra_tests
