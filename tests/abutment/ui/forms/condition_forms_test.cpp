// The abutment's design-condition forms (unit weights, seismic coefficients, soil, water level) and
// its earth-pressure form: what they show and what they hand to their dialogs.

#include <string>

#include <gtest/gtest.h>

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/ui/dialogs/earth/earth_dialog_blocks.h"
#include "abutment/ui/forms/conditions/condition_forms.h"
#include "abutment/ui/forms/earth/f_data_tarvo_ep.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/water_level_info.h"
#include "tamsolo_form_context.h"

namespace abutment::ui::test {
namespace {

// Reads the block, changes these fields and writes it back, so the others keep the model's values.
// The two slopes differ on purpose, 15° for the surcharge and 10° for the backfill, so a test can
// tell which one a dialog was given.
void SetSoilBlock(TamsoloFormContext& context, std::int32_t shape, std::int32_t inertia) {
    SoilOnFootingBlock soil;
    context.Model().GetSoilOnFooting(soil);
    soil.m_nShape = shape;
    soil.m_nInertia = inertia;
    soil.m_dThetaD = 15.0;
    soil.m_dAlpha = 10.0;
    soil.m_dHd = 1.5;
    context.Model().SetSoilOnFooting(soil);
}

TEST(TamsoloConditionForms, TheSoilFormEnablesOnlyWhatTheSurchargeShapeUses) {
    struct Case {
        std::int32_t shape, inertia;
        bool range, height, slope, inertiaOption, inertiaRange;
    };
    // Range and slope belong to shape 1 alone, height and the inertia option to shapes 1 and 2.
    // The inertia range also needs inertia 2: shape 0 with inertia 2 still leaves it grey.
    const Case cases[] = {
        {0, 2, false, false, false, false, false},  // 上載土なし: all but the backfill slope greyed
        {1, 2, true, true, true, true, true},       // 一定勾配, 考慮する範囲を制限する
        {2, 2, false, true, false, true, true},     // 一定高さ
        {1, 1, true, true, true, true, false},      // 全て考慮する: no range of the inertia
        {2, 0, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shape) + "/" + std::to_string(c.inertia));
        TamsoloFormContext context;
        SetSoilBlock(context, c.shape, c.inertia);
        CFDataSoil form(context);
        form.OnInitialUpdate();
        const forms::FormDisplay& shown = form.Shown();
        EXPECT_EQ(shown.IsEnabled(CFDataSoil::kRange), c.range);
        EXPECT_EQ(shown.IsEnabled(CFDataSoil::kHeight), c.height);
        EXPECT_EQ(shown.IsEnabled(CFDataSoil::kSlope), c.slope);
        EXPECT_EQ(shown.IsEnabled(CFDataSoil::kInertia), c.inertiaOption);
        EXPECT_EQ(shown.IsEnabled(CFDataSoil::kInertiaRange), c.inertiaRange);
        EXPECT_TRUE(shown.IsEnabled(CFDataSoil::kBackfillSlope));
        // Numbers are padded to ten characters, the slope with two decimals and the height with
        // three, so the leading blanks are part of the expected text.
        EXPECT_EQ(shown.Text(CFDataSoil::kBackfillSlope), "     10.00");
        EXPECT_EQ(shown.Text(CFDataSoil::kHeight), "     1.500");
    }
}

TEST(TamsoloConditionForms, AWaterLevelWithoutBuoyancyShowsStarsAndOneWithItTheHeightTrimmed) {
    TamsoloFormContext context;
    CWaterLevelInfo normal, seismic;
    normal.m_nBuoyancy = 0;
    // A height is stored although buoyancy is off, so the stars below show that the form hides an
    // existing value and not that there was none.
    normal.m_dHw = 3.0;
    seismic.m_nBuoyancy = 1;
    seismic.m_nCalcWithoutBuoyancy = 0;
    seismic.m_dHw = 2.5;
    // Index 0 is the normal level, shown in controls 1214, 1216 and 1218; index 1 is the seismic
    // one, in 1215, 1217 and 1219.
    context.Model().SetWaterLevel(normal, 0);
    context.Model().SetWaterLevel(seismic, 1);
    CFDataWaterLevel form(context);
    form.OnInitialUpdate();
    const forms::FormDisplay& shown = form.Shown();
    EXPECT_EQ(shown.Text(1214), "考慮しない");
    EXPECT_EQ(shown.Text(1216), "************************");
    EXPECT_EQ(shown.Text(1218), "************************");
    EXPECT_EQ(shown.Text(1215), "考慮する");
    EXPECT_EQ(shown.Text(1217), "行わない");
    EXPECT_EQ(shown.Text(1219), "2.500 m");
    // It follows every update of the other views.
    seismic.m_nCalcWithoutBuoyancy = 1;
    context.Model().SetWaterLevel(seismic, 1);
    // The form reads the model again here, whereas the unit weight form keeps its first reading.
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(1217), "行う");
}

TEST(TamsoloConditionForms, AUnitSystemChangeShowsTheKeptWeightsInTheNewPatternAndUnit) {
    TamsoloFormContext context;
    g_UnitSystem = 1;
    std::array<double, CTarvoACalc::kUnitWeightCount> weights{};
    context.Model().GetUnitWeights(weights);
    weights[0] = 24.5;
    // 9.25 is exact in binary, so with one decimal it is a tie that goes to the even digit and
    // shows as 9.2; with two decimals it shows in full. Weight 10 appears in the soil control of
    // index 7.
    weights[10] = 9.25;
    context.Model().SetUnitWeights(weights);
    CFDataUnitWeight form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kWallConcrete), "      24.5");
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kSoils[7]), "       9.2");
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kWallUnit), "kN/@RU[m][3]");
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kSoilUnit), "(単位：kN/@RU[m][3])");

    // The model changes behind the form's back: the form keeps what it read.
    weights[0] = 30.0;
    context.Model().SetUnitWeights(weights);
    g_UnitSystem = 0;
    form.OnUpdate();
    // Still 24.5 and not the 30.0 now in the model. The update changes the number of decimals and
    // the unit text but does not convert the value.
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kWallConcrete), "     24.50");
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kSoils[7]), "      9.25");
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kWaterUnit), "tf/@RU[m][3]");
}

TEST(TamsoloConditionForms, TheSeismicCoefficientsShowTwoDecimalsInEitherUnitSystem) {
    TamsoloFormContext context;
    g_UnitSystem = 0;
    std::array<double, 6> across{0.25, 0.3, 0.35, 0.0, 0.2, 0.126};
    // Writes direction 1 alone. The 0.20 expected for direction 0 is what a new document holds, so
    // it also shows that the two directions are not mixed up; 0.126 is rounded to 0.13.
    context.doc.SetSeismicCoefficients(across, 1);
    CFDataHSC form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataHSC::ValueControl(1, 0)), "      0.25");
    EXPECT_EQ(form.Shown().Text(CFDataHSC::ValueControl(1, 5)), "      0.13");
    EXPECT_EQ(form.Shown().Text(CFDataHSC::ValueControl(0, 0)), "      0.20");
}

// --- the earth-pressure form ---

void SelectEp(TamsoloFormContext& context, int member, int level, int side) {
    // Level 0 is the ordinary check and 1 is level 2; side 0 is the step back and 1 the abutment
    // back. The form reads this selection from the document, so it is set before the form is
    // opened or updated.
    context.doc.m_nEarthPressForm = {member, level, side};
}

void StepAt(TamsoloFormContext& context, std::int32_t position, std::int32_t abutmentSide) {
    CTarvoBodyOption body;
    context.Model().GetBodyOption(body);
    body.m_nStepPosition = position;
    body.m_nAbutmentSide = abutmentSide;
    context.Model().SetBodyOption(body);
}

TEST(TamsoloEarthPressForm, AStepOnTheAbutmentsOwnSideLocksTheStepBackRuleToTheAbutmentBacks) {
    TamsoloFormContext context;
    StepAt(context, 0, 0);  // a start-side abutment stepping toward the start
    ASSERT_TRUE(context.Model().IsStepOnBackSide());
    // The arguments are member, side and a last index that runs against the form's level: 1 for
    // level 0 and 0 for level 2. The two sides get different rules, 2 and 0, so that taking over
    // the abutment back's rule can be seen.
    calc::GetEarthPressInfo(context.Model(), 3, 1, 1).m_nActivePassiveRule = 2;
    calc::GetEarthPressInfo(context.Model(), 3, 0, 1).m_nActivePassiveRule = 0;
    SelectEp(context, 3, 0, 0);
    CFDataTarvoEp form(context);
    form.OnInitialUpdate();
    const forms::FormDisplay& shown = form.Shown();
    EXPECT_EQ(shown.Text(CFDataTarvoEp::kRule), CFDataTarvoEp::kStars);
    EXPECT_FALSE(shown.IsEnabled(CFDataTarvoEp::kRule));
    EXPECT_FALSE(shown.IsEnabled(CFDataTarvoEp::kRuleLabel));
    EXPECT_TRUE(shown.IsShown(CFDataTarvoEp::kLockedNote));
    EXPECT_EQ(shown.Text(CFDataTarvoEp::kLockedNote), "※「土圧の考慮方法」は、橋台背面土圧に準拠します。");
    // Showing the form changes the model: the step back's own record, set to 0 above, now holds
    // the abutment back's 2. Code that reads the record later gets the same rule without repeating
    // the check.
    EXPECT_EQ(calc::GetEarthPressInfo(context.Model(), 3, 0, 1).m_nActivePassiveRule, 2);

    // The settings dialog gets the rule read-only, with the abutment back's value.
    context.opener.Answer<AbutStepEarthPressBlock>("CStepEarthPressDlg", [](AbutStepEarthPressBlock& b) {
        EXPECT_EQ(b.handlingSelectable, 0);
        EXPECT_EQ(b.record.m_nActivePassiveRule, 2);
        return forms::kIdCancel;
    });
    form.OnSettings();

    // On the abutment back, or with the step away from it, the row is the record's own.
    for (auto [position, side] : {std::pair{0, 1}, std::pair{2, 0}}) {
        StepAt(context, position, side);
        ASSERT_FALSE(context.Model().IsStepOnBackSide());
        form.OnUpdate();
        EXPECT_TRUE(form.Shown().IsEnabled(CFDataTarvoEp::kRule));
        EXPECT_FALSE(form.Shown().IsShown(CFDataTarvoEp::kLockedNote));
    }
}

TEST(TamsoloEarthPressForm, EnteredPressuresGreyBothWaterRowsAndLevel2TheOrdinaryOne) {
    struct Case {
        int level;
        std::int32_t method;
        bool ordinary, seismic;
    };
    // Method 1, entered pressures, greys both rows at either level. Level 2 greys the ordinary row
    // whatever the method, so its seismic row depends on the method alone.
    for (const Case& c : {Case{0, 0, true, true}, Case{0, 1, false, false}, Case{0, 2, true, true},
                          Case{1, 0, false, true}, Case{1, 1, false, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.method));
        TamsoloFormContext context;
        SelectEp(context, 3, c.level, 1);
        CEarthPressInfo& record = calc::GetEarthPressInfo(context.Model(), 3, 1, c.level == 0 ? 1 : 0);
        record.m_nInputMethod = c.method;
        // The two flags are set opposite, so a row that read the other's flag would show the wrong
        // text.
        record.m_bWaterOrdinary = 1;
        record.m_bWaterSeismic = 0;
        CFDataTarvoEp form(context);
        form.OnInitialUpdate();
        const forms::FormDisplay& shown = form.Shown();
        EXPECT_EQ(shown.IsEnabled(CFDataTarvoEp::kWaterOrdinary), c.ordinary);
        EXPECT_EQ(shown.IsEnabled(CFDataTarvoEp::kWaterOrdinaryLabel), c.ordinary);
        EXPECT_EQ(shown.Text(CFDataTarvoEp::kWaterOrdinary), c.ordinary ? "考慮する" : CFDataTarvoEp::kStars);
        EXPECT_EQ(shown.IsEnabled(CFDataTarvoEp::kWaterSeismic), c.seismic);
        EXPECT_EQ(shown.Text(CFDataTarvoEp::kWaterSeismic), c.seismic ? "考慮しない" : CFDataTarvoEp::kStars);
        const char* methods[] = {"土圧係数を計算する", "土圧力を入力する", "土圧係数を入力する"};
        EXPECT_EQ(shown.Text(CFDataTarvoEp::kInputMethod), methods[c.method]);
    }
}

TEST(TamsoloEarthPressForm, TypeIIOnlyGivesTheDialogsMotionFlagsZeroOneAndNoSurchargeSlopeZero) {
    TamsoloFormContext context;
    context.Model().GetEqCaseRoot().m_nMotionRule = 2;
    // The block still carries the 15° slope, but shape 0 means there is no surcharge surface, so
    // the settings dialog must start from 0.
    SetSoilBlock(context, 0, 0);  // no surcharge soil: θ 15° is not the surface
    SelectEp(context, 3, 1, 1);
    CEarthPressInfo& record = calc::GetEarthPressInfo(context.Model(), 3, 1, 0);
    // Entered pressures, so that OnDetail further down opens the force dialog.
    record.m_nInputMethod = 1;
    CFDataTarvoEp form(context);
    form.OnInitialUpdate();
    context.opener.Answer<AbutStepEarthPressBlock>("CStepEarthPressDlg", [&](AbutStepEarthPressBlock& b) {
        EXPECT_EQ(b.stateFlags, (std::array<std::int32_t, 2>{0, 1}));
        EXPECT_EQ(b.defaultAlpha, 0.0);
        EXPECT_EQ(b.referenceHeight, calc::GetEarthPressHeight(context.Model(), 3));
        return forms::kIdCancel;
    });
    form.OnSettings();
    context.opener.Answer<AbutEarthPressForceBlock>("CEarthPressForceDlg", [](AbutEarthPressForceBlock& b) {
        EXPECT_EQ(b.stateFlags, (std::array<std::int32_t, 2>{0, 1}));
        EXPECT_EQ(b.level2, 1);
        return forms::kIdOk;
    });
    form.OnDetail();
    // The checks above sit inside the answers and would pass unnoticed if a dialog did not open;
    // the count shows that both did. It keeps growing, hence 4 at the end.
    ASSERT_EQ(context.opener.AskedFor().size(), 2u);

    // With a sloped surcharge the footing's dialogs start from its slope, the wall's from the backfill's.
    SetSoilBlock(context, 1, 0);
    context.opener.Answer<AbutStepEarthPressBlock>("CStepEarthPressDlg", [](AbutStepEarthPressBlock& b) {
        EXPECT_EQ(b.defaultAlpha, 15.0);
        return forms::kIdCancel;
    });
    form.OnSettings();
    SelectEp(context, 1, 0, 1);
    context.opener.Answer<AbutStepEarthPressBlock>("CStepEarthPressDlg", [](AbutStepEarthPressBlock& b) {
        EXPECT_EQ(b.defaultAlpha, 10.0);
        // The motion rule is still 2, but at level 0 both flags are 1: the restriction to one type
        // of motion applies to level 2.
        EXPECT_EQ(b.stateFlags, (std::array<std::int32_t, 2>{1, 1}));
        EXPECT_EQ(b.memberKind, kEpMemberWall);
        return forms::kIdCancel;
    });
    form.OnSettings();
    EXPECT_EQ(context.opener.AskedFor().size(), 4u);
}

TEST(TamsoloEarthPressForm, TheDetailsOpenTheSheetOfTheRecordAndNeverChangeIt) {
    struct Case {
        int member, level, side;
        std::int32_t method;
        const char* dialog;
    };
    // For method 0 the sheet depends on side and level, and member 1 gets the same one as member 3
    // on the abutment back at level 0. Methods 1 and 2 each open their own dialog.
    const Case cases[] = {
        {3, 0, 0, 0, "CPSheetTarvoEpInfoCalcKA"},     {3, 1, 0, 0, "CPSheetSafetyLV2EpInfoCalcKA"},
        {3, 0, 1, 0, "CPSheetColumnEpInfoCalcKA"},    {3, 1, 1, 0, "CPSheetColumnLV2EpInfoCalcKA"},
        {1, 0, 1, 0, "CPSheetColumnEpInfoCalcKA"},    {3, 0, 1, 1, "CEarthPressForceDlg"},
        {3, 0, 1, 2, "CAbutEpCoefDlg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        TamsoloFormContext context;
        SetSoilBlock(context, 1, 0);
        context.Model().GetFootingOptionRecord().Set(kFootLevel2EarthPressure, calc::kSeparateLevel2EarthPress);
        SelectEp(context, c.member, c.level, c.side);
        CEarthPressInfo& record = calc::GetEarthPressInfo(context.Model(), c.member, c.side, c.level == 0 ? 1 : 0);
        record.m_nInputMethod = c.method;
        record.m_dPhi = 30.0;
        // A copy, while record refers to the model itself; comparing the two after OnDetail shows
        // whether the form wrote anything back.
        const CEarthPressInfo before = record;
        CFDataTarvoEp form(context);
        form.OnInitialUpdate();
        // Whatever is edited in the dialog and confirmed.
        context.opener.Answer<AbutEpSheetBlock>(c.dialog, [&c](AbutEpSheetBlock& b) {
            const bool stepBack = c.side == 0;
            EXPECT_EQ(b.defaultAlpha, stepBack ? 15.0 : 10.0);
            // The flag is 0 in one combination, the abutment back at level 2. The step back has it
            // set at both levels.
            EXPECT_EQ(b.khShown, stepBack ? 1 : (c.level == 0 ? 1 : 0));
            EXPECT_EQ(b.editable, 0);
            // Changed from 30 to 40 and confirmed with OK. The details are for viewing, so the
            // form has to drop the block even then; a Cancel here would prove nothing.
            b.record.m_dPhi = 40.0;
            return forms::kIdOk;
        });
        context.opener.Answer<AbutEarthPressForceBlock>(c.dialog, [](AbutEarthPressForceBlock& b) {
            EXPECT_EQ(b.editable, 0);
            b.record.m_dPhi = 40.0;
            return forms::kIdOk;
        });
        context.opener.Answer<AbutEpCoefBlock>(c.dialog, [](AbutEpCoefBlock& b) {
            EXPECT_EQ(b.editable, 0);
            b.kh[0] = 0.9;
            return forms::kIdOk;
        });
        form.OnDetail();
        ASSERT_EQ(context.opener.AskedFor().size(), 1u);
        EXPECT_EQ(context.opener.AskedFor()[0].className, c.dialog);
        EXPECT_EQ(record.m_dPhi, before.m_dPhi);
        EXPECT_EQ(record.m_dKH, before.m_dKH);
        // Setting up the model directly does not mark the document, so a set flag here could come
        // only from the form.
        EXPECT_FALSE(context.doc.IsModified());
    }
}

}  // namespace
}  // namespace abutment::ui::test
