// The design-condition forms' displays and what their dialogs hand back: the title's limit, the
// unit weights in either unit system (cached while the units follow the program), the seismic
// coefficients, the surcharge soil's enabling rules and the water-level table.

#include <gtest/gtest.h>

#include "common/model/soil/water_level_info.h"
#include "pier/ui/forms/conditions/condition_blocks.h"
#include "pier/ui/forms/conditions/f_data_hsc.h"
#include "pier/ui/forms/conditions/f_data_soil.h"
#include "pier/ui/forms/conditions/f_data_title.h"
#include "pier/ui/forms/conditions/f_data_unit_weight.h"
#include "pier/ui/forms/conditions/f_data_water_level.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

// The tests drive the forms without a window: a test prepares the fake context's document, builds
// the form, calls OnInitialUpdate to fill the display and reads texts or enabled flags back
// through Shown(). For a settings dialog, an answer is scripted under the dialog's class name
// before OnSettings runs; its lambda edits the form's block by reference and returns OK. The
// expectations then compare both ends, the model's record and the refreshed display. g_UnitSystem
// is a program global, so tests whose texts depend on it set it first. The last test needs no form
// and only reads the table-line geometry.
TEST(TitleForm, ShowsTheTitleWithinFiftyBytesAndOkSetsTheDocumentsTitle) {
    FakeFormContext context;
    // 27 full-width characters: 54 bytes in Shift-JIS; the edit holds the first 25 (50 bytes).
    const std::string long_title = "橋脚の設計計算書あいうえおかきくけこさしすせそたちつて";
    context.doc.GetHeader().SetText(long_title);
    CFDataTitle form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataTitle::kTitleEdit), "橋脚の設計計算書あいうえおかきくけこさしすせそたち");
    EXPECT_EQ(form.Title(), long_title) << "the form's copy is the whole title";

    std::string given;
    context.opener.Answer<std::string>("CTitleDlg", [&given](std::string& title) {
        given = title;
        title = "P1橋脚";
        return forms::kIdOk;
    });
    context.AllDone();
    form.OnSettings();
    // The dialog must receive all 54 bytes, not the 50 shown; otherwise OK on an unedited title
    // would drop its last two characters.
    EXPECT_EQ(given, long_title);
    EXPECT_EQ(context.doc.GetHeader().GetText(), "P1橋脚");
    EXPECT_EQ(form.Shown().Text(CFDataTitle::kTitleEdit), "P1橋脚");
    EXPECT_EQ(context.opener.AskedFor()[0].id, 155);
    // AllDone does not reset this counter, so it covers the form's whole life here: neither the
    // first display nor OK on the title may update the other views.
    EXPECT_EQ(context.viewUpdates, 0);
}

TEST(UnitWeightForm, ShowsTheWeightsInTheFormatAndUnitOfTheUnitSystem) {
    FakeFormContext context;
    g_UnitSystem = 1;
    CFDataUnitWeight form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kBeam), "      24.5");
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kStepSoilSubmerged), "       9.0");
    EXPECT_EQ(form.Shown().Text(1277), "kN/@RU[m][3]");
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kSoilUnit), "(単位：kN/@RU[m][3])");

    // The program's units change and the document is updated: the captions and decimals follow, the
    // weights shown stay those cached when the form was opened.
    CUnitWeight changed = context.Model().GetUnitWeight();
    // 2.5 is far from the cached 24.5, so a form that read the model again in OnUpdate would show
    // 2.50 and fail below.
    changed.m_dBeamConcrete = 2.5;
    context.Model().SetUnitWeight(changed);
    g_UnitSystem = 0;
    form.OnUpdate();
    // The number is not converted: the cached 24.5 is only printed with two decimals instead of
    // one, still right-aligned in ten characters.
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kBeam), "     24.50");
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kWaterUnit), "tf/@RU[m][3]");
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kSoilUnit), "(単位：tf/@RU[m][3])");
}

TEST(UnitWeightForm, OkStoresEachOfTheTenWeightsInItsOwnPlace) {
    FakeFormContext context;
    g_UnitSystem = 1;
    CFDataUnitWeight form(context);
    form.OnInitialUpdate();
    // -1 is neither unit system used here, so the check after OnSettings fails if the dialog never
    // opens.
    std::int32_t unitsGiven = -1;
    context.opener.Answer<UnitWeightSheetBlock>("CDataUWPropSheet", [&unitsGiven](UnitWeightSheetBlock& b) {
        unitsGiven = b.unitSystem;
        double v = 1.0;
        // The order of this list fixes the expected numbers: beam 1, column 2, footing 3, water 4,
        // ground 5 and 6, surcharge 7 and 8, step soil 9 and 10. As all values differ, two swapped
        // fields show up as the wrong number.
        for (double* w : {&b.weights.m_dBeamConcrete, &b.weights.m_dColumnConcrete, &b.weights.m_dFootingConcrete,
                          &b.weights.m_dWater, &b.weights.m_dGround, &b.weights.m_dGroundSubmerged,
                          &b.weights.m_dSurcharge, &b.weights.m_dSurchargeSubmerged, &b.weights.m_dStepSoil,
                          &b.weights.m_dStepSoilSubmerged})
            *w = v++;
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_EQ(unitsGiven, 1);
    const CUnitWeight& w = context.Model().GetUnitWeight();
    EXPECT_DOUBLE_EQ(w.m_dBeamConcrete, 1.0);
    EXPECT_DOUBLE_EQ(w.m_dFootingConcrete, 3.0);
    EXPECT_DOUBLE_EQ(w.m_dWater, 4.0);
    EXPECT_DOUBLE_EQ(w.m_dGroundSubmerged, 6.0);
    EXPECT_DOUBLE_EQ(w.m_dSurcharge, 7.0);
    EXPECT_DOUBLE_EQ(w.m_dStepSoilSubmerged, 10.0);
    // Unlike OnUpdate, OK renews the cached weights: the ninth value appears at once, with the one
    // decimal of unit system 1.
    EXPECT_EQ(form.Shown().Text(CFDataUnitWeight::kStepSoil), "       9.0");
    EXPECT_EQ(context.opener.AskedFor()[0].id, 134);
}

// OK on the sheet as it opened changes nothing stored: the step earth-pressure records keep the
// weights their own blocks hold (a record whose level-2 block held 0 and 0 once took the step
// soil's 18 and 9). A step-soil weight the engineer changes reaches every record behind the step.
TEST(UnitWeightForm, AnUntouchedOkLeavesTheStepEarthPressureRecordsAsStored) {
    FakeFormContext context;
    // This must be a reference to the model's own record: the expectations after each press read
    // through it, and a copy would keep its zeros whatever OnSettings wrote.
    CEarthPressInfo& level2 = *context.Model().GetStepEarthPressRecord(1);
    level2.m_dGamma = 0.0;
    level2.m_dGammaSubmerged = 0.0;
    CFDataUnitWeight form(context);
    form.OnInitialUpdate();
    context.opener.Answer<UnitWeightSheetBlock>("CDataUWPropSheet", [](UnitWeightSheetBlock&) { return forms::kIdOk; });
    form.OnSettings();
    EXPECT_DOUBLE_EQ(level2.m_dGamma, 0.0) << "an untouched OK wrote the step soil's weight into the record";
    EXPECT_DOUBLE_EQ(level2.m_dGammaSubmerged, 0.0);

    context.opener.Answer<UnitWeightSheetBlock>("CDataUWPropSheet", [](UnitWeightSheetBlock& b) {
        // Only this weight differs from what the sheet was opened with, and that difference is
        // what lets the write through to the records. It replaces the 0 in record 1, and record 0
        // takes it as well.
        b.weights.m_dStepSoil = 19.0;
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_DOUBLE_EQ(level2.m_dGamma, 19.0) << "a changed step-soil weight did not reach the record";
    EXPECT_DOUBLE_EQ(context.Model().GetStepEarthPressRecord(0)->m_dGamma, 19.0);
}

TEST(SeismicCoefficientForm, ShowsTwelveValuesAndTakesNewValuesOnlyWhenOpenedAgain) {
    FakeFormContext context;
    CKhDirectionInfo perpendicular;
    perpendicular.m_dStepSoil = 0.35;
    context.Model().SetKhDirectionInfo(1, perpendicular);
    CFDataHSC form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(1333), "      0.20");
    // Id 789 lies far from the 1333 to 1362 of the other values read here, so a control's id
    // cannot be worked out by counting on from its neighbour.
    EXPECT_EQ(form.Shown().Text(789), "      0.20") << "the perpendicular footing";
    EXPECT_EQ(form.Shown().Text(1362), "      0.35");
    EXPECT_EQ(form.Shown().Text(1341), "      0.00") << "surcharge soil of a new document";

    perpendicular.m_dStepSoil = 0.4;
    context.Model().SetKhDirectionInfo(1, perpendicular);
    // The coefficients are cached per form object: the model already holds 0.4, yet this form
    // keeps 0.35, and only the second form built below picks up the new value.
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(1362), "      0.35");
    CFDataHSC reopened(context);
    reopened.OnInitialUpdate();
    EXPECT_EQ(reopened.Shown().Text(1362), "      0.40");

    context.opener.Answer<KhSheetBlock>("CDataHSCPropSheet", [](KhSheetBlock& b) {
        EXPECT_DOUBLE_EQ(b.directions[1].m_dStepSoil, 0.4);
        b.directions[0].m_dColumn = 0.25;
        return forms::kIdOk;
    });
    reopened.OnSettings();
    EXPECT_DOUBLE_EQ(context.Model().GetKhInfo().GetColumnKh(0), 0.25);
    // Changing the column in direction 0 must leave direction 1 as it was, since both directions
    // travel in the same block.
    EXPECT_DOUBLE_EQ(context.Model().GetKhInfo().GetStepSoilKh(1), 0.4);
    EXPECT_EQ(reopened.Shown().Text(1335), "      0.25");
}

TEST(SurchargeSoilForm, EnablesOnlyTheValuesTheShapeAndTheInertiaUse) {
    struct Case {
        int shape, inertia;
        bool range, height, slope, inertiaWord, inertiaRange;
    };
    // Shape 0 disables everything but the shape itself, even with inertia 2. Shape 1 uses all
    // values, while shape 2 drops the range and the slope. The inertia range also needs inertia 2:
    // with shape 2 and inertia 1 the inertia stays enabled but its range does not.
    const Case cases[] = {{0, 2, false, false, false, false, false},
                          {1, 2, true, true, true, true, true},
                          {2, 2, false, true, false, true, true},
                          {2, 1, false, true, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << ", inertia " << c.inertia);
        FakeFormContext context;
        CTarvoSoilData soil = context.Model().GetSoilData();
        soil.m_nShape = c.shape;
        soil.m_nSeismicInertia = c.inertia;
        soil.m_dHd = 1.25;
        soil.m_dThetaD = 15.0;
        context.Model().SetSoilData(soil);
        CFDataSoil form(context);
        form.OnInitialUpdate();
        const FormDisplay& shown = form.Shown();
        EXPECT_TRUE(shown.IsEnabled(CFDataSoil::kShape));
        EXPECT_EQ(shown.IsEnabled(CFDataSoil::kRange), c.range);
        EXPECT_EQ(shown.IsEnabled(CFDataSoil::kHeight), c.height);
        EXPECT_EQ(shown.IsEnabled(CFDataSoil::kSlope), c.slope);
        EXPECT_EQ(shown.IsEnabled(CFDataSoil::kInertia), c.inertiaWord);
        EXPECT_EQ(shown.IsEnabled(CFDataSoil::kInertiaRange), c.inertiaRange);
        // Both texts are expected in all four cases, so disabling a value must not blank it: shape
        // 0 still shows the height 1.250 and the slope 15.00.
        EXPECT_EQ(shown.Text(CFDataSoil::kHeight), "     1.250");
        EXPECT_EQ(shown.Text(CFDataSoil::kSlope), "     15.00");
    }
}

TEST(SurchargeSoilForm, OkStoresTheSixValuesAndUpdatesTheOtherViews) {
    FakeFormContext context;
    CFDataSoil form(context);
    form.OnInitialUpdate();
    context.opener.Answer<CTarvoSoilData>("CDataSoilPropSheet", [](CTarvoSoilData& b) {
        b.m_nShape = 1;
        b.m_nRange = 0;
        b.m_dHd = 2.0;
        b.m_dThetaD = 10.0;
        b.m_nSeismicInertia = 2;
        b.m_dHdLimit = 1.5;
        b.m_dSpare = 9.0;  // not one of the sheet's values
        return forms::kIdOk;
    });
    form.OnSettings();
    const CTarvoSoilData& soil = context.Model().GetSoilData();
    EXPECT_EQ(soil.m_nShape, 1);
    EXPECT_EQ(soil.m_nRange, 0);
    EXPECT_DOUBLE_EQ(soil.m_dHd, 2.0);
    EXPECT_DOUBLE_EQ(soil.m_dThetaD, 10.0);
    EXPECT_EQ(soil.m_nSeismicInertia, 2);
    EXPECT_DOUBLE_EQ(soil.m_dHdLimit, 1.5);
    // The 9.0 put into the block must not arrive: OK copies the sheet's six values one by one, and
    // assigning the whole block would overwrite the model's own 0.0.
    EXPECT_DOUBLE_EQ(soil.m_dSpare, 0.0);
    EXPECT_EQ(context.viewUpdates, 1);
    EXPECT_EQ(form.Shown().Text(CFDataSoil::kShape), "一定勾配");
    EXPECT_EQ(form.Shown().Text(CFDataSoil::kRange), "つま先側考慮");
}

TEST(WaterLevelForm, ShowsBothConditionsAndDisablesWhatBuoyancyDoesNotUse) {
    FakeFormContext context;
    CWaterLevelInfo seismic;
    seismic.m_nBuoyancy = 1;
    seismic.m_dHw = 1.5;
    seismic.m_nCalcWithoutBuoyancy = 0;
    // A marker outside the sheet's values; it must survive the OK below, where the block's copy is
    // set to 3.
    seismic.m_nOption = 7;
    context.Model().SetWaterLevel(seismic, 1);
    CFDataWaterLevel form(context);
    form.OnInitialUpdate();
    const FormDisplay& shown = form.Shown();
    // Even ids (1404, 1406, 1408) show condition 0, here with a new document's values, and the odd
    // ids after them condition 1, set above.
    EXPECT_EQ(shown.Text(1404), "考慮しない");
    EXPECT_EQ(shown.Text(1406), "計算する");
    EXPECT_FALSE(shown.IsEnabled(1406));
    EXPECT_FALSE(shown.IsEnabled(1408)) << "disabled, but still showing its text";
    EXPECT_EQ(shown.Text(1408), "     0.000 m");
    EXPECT_EQ(shown.Text(1405), "考慮する");
    EXPECT_EQ(shown.Text(1407), "計算しない");
    EXPECT_TRUE(shown.IsEnabled(1409));
    EXPECT_EQ(shown.Text(1409), "     1.500 m");

    context.opener.Answer<WaterLevelRecords>("CPSheetWaterLevel", [](WaterLevelRecords& b) {
        EXPECT_EQ(b[1].m_nBuoyancy, 1);
        EXPECT_DOUBLE_EQ(b[1].m_dHw, 1.5);
        EXPECT_EQ(b[1].m_nCalcWithoutBuoyancy, 0);
        b[0].m_nBuoyancy = 1;
        b[0].m_dHw = 0.8;
        b[1].m_dHw = 2.0;
        b[1].m_nOption = 3;  // not one of the sheet's values
        return forms::kIdOk;
    });
    form.OnSettings();
    // GetWaterLevel fills the object it is passed, so each condition needs its own variable to be
    // compared after OK.
    CWaterLevelInfo normal, stored;
    context.Model().GetWaterLevel(normal, 0);
    context.Model().GetWaterLevel(stored, 1);
    EXPECT_EQ(normal.m_nBuoyancy, 1);
    EXPECT_DOUBLE_EQ(normal.m_dHw, 0.8);
    EXPECT_DOUBLE_EQ(stored.m_dHw, 2.0);
    EXPECT_EQ(stored.m_nOption, 7) << "what the sheet does not edit stays";
    EXPECT_EQ(context.viewUpdates, 1);
    EXPECT_EQ(form.Shown().Text(1404), "考慮する");
}

TEST(WaterLevelForm, TheTableLinesLieWhereTheTemplateHasThem) {
    const auto& lines = WaterLevelTableLines();
    // The frame from (10, 35) to (280, 135), two units wide; the head cell's diagonal.
    EXPECT_EQ(lines[0].x0, 10);
    EXPECT_EQ(lines[0].y0, 35);
    EXPECT_EQ(lines[0].x1, 280);
    EXPECT_EQ(lines[0].y1, 135);
    EXPECT_EQ(lines[0].width, 2);
    // The diagonal ends at (120, 60), where the first column line meets the first row line; moving
    // either line means moving this end too.
    EXPECT_EQ(lines[1].x1, 120);
    EXPECT_EQ(lines[1].y1, 60);
    // Columns at 120 and 200, rows at 60, 85 and 110, one unit wide.
    EXPECT_EQ(lines[2].x0, 120);
    EXPECT_EQ(lines[3].x0, 200);
    // The rows are 25 units high throughout: 35, 60, 85, 110 and the frame's bottom at 135.
    EXPECT_EQ(lines[4].y0, 60);
    EXPECT_EQ(lines[5].y0, 85);
    EXPECT_EQ(lines[6].y0, 110);
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].width, 1);
}

}  // namespace
}  // namespace pier::ui::test
