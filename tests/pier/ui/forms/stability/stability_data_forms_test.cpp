// The stability data forms of a direct foundation (allowable values, the four ground-data forms,
// the options) and the pile-arrangement form: what they show in either unit system and under the
// switches, and what their dialogs are given and hand back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/model/text/text_format.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/forms/stability/f_data_safe_allow.h"
#include "pier/ui/forms/stability/f_data_safe_graund.h"
#include "pier/ui/forms/stability/f_data_safe_option.h"
#include "pier/ui/forms/stability/f_data_safety_pile_arrangement.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "pier/ui/forms/stability/stability_blocks.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

// Each test writes values into a fake context's model, builds a form, runs OnInitialUpdate and
// reads texts and enabled states back by control id. For a dialog, an answer is registered with
// the opener before OnSettings; its lambda plays the user on the block the form filled in, and the
// test then checks which edits reached the model and which stored results were cleared. The unit
// system is a global that outlives a test, so tests whose texts depend on it set it after making
// the context and before building the form.
CTarvoSafetyDirectInfo& Direct(FakeFormContext& context) { return context.Model().GetSafetyDirectInfo(); }

// Reads the whole body option first and writes it back with one field changed, so the other
// options keep the values the context gave them.
void SetStepPosition(FakeFormContext& context, int position) {
    CTarvoBodyOption body;
    context.Model().GetBodyOption(body);
    body.m_nStepPosition = position;
    context.Model().SetBodyOption(body);
}

// --- 許容値 ---

TEST(SafeAllowForm, TheGroundReactionIsShownWithoutDecimalsInSiAndWithOneOtherwise) {
    // Nonzero stands for SI and 0 for tonne-force. Each pass takes a new context and form, so no
    // text from the first unit system can satisfy the second.
    for (const int units : {1, 0}) {
        FakeFormContext context;
        g_UnitSystem = units;
        CFDataSafeAllow form(context);
        form.OnInitialUpdate();
        const FormDisplay& shown = form.Shown();
        // The field stays ten characters wide in both systems and only the decimals differ: 600 is
        // padded with seven blanks, 600.0 with five.
        EXPECT_EQ(shown.Text(1738), units != 0 ? "       600" : "     600.0");
        EXPECT_EQ(shown.Text(1765), units != 0 ? "       900" : "     900.0");
        EXPECT_EQ(shown.Text(1743), "       1.5");
        // The eccentricity limit is shown as a fraction of the width B, so the stored number is
        // the divisor: 6.0 ordinarily and 3.0 in the seismic case.
        EXPECT_EQ(shown.Text(1750), "ea=B/ 6.0");
        EXPECT_EQ(shown.Text(1781), "ea=B/ 3.0");
        EXPECT_EQ(shown.Text(1756), "       3.0");
        EXPECT_EQ(shown.Text(CFDataSafeAllow::kUnitCaption), units != 0 ? "kN/@RU[m][2]" : "tf/@RU[m][2]");
    }
}

TEST(SafeAllowForm, ASwitchedOffCheckShowsDashesWithItsLabelDisabledAndKeepsItsValues) {
    FakeFormContext context;
    // Both checks are switched off before the form is built, so the first display already has to
    // show dashes instead of numbers.
    Direct(context).m_bBearingCapacityCheck = 0;
    Direct(context).m_bStepSurfaceCheck = 0;
    CFDataSafeAllow form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(1756), "-");
    EXPECT_EQ(form.Shown().Text(1788), "-");
    EXPECT_EQ(form.Shown().Text(1761), "-");
    EXPECT_FALSE(form.Shown().IsEnabled(CFDataSafeAllow::kBearingLabel));
    EXPECT_FALSE(form.Shown().IsEnabled(CFDataSafeAllow::kStepFaceLabel));
    // Only the switch is set again and no value is entered. The 2.0 that appears after OnUpdate
    // therefore was in the model all along, and the dash was display only.
    Direct(context).m_bStepSurfaceCheck = 1;
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(1792), "       2.0");
    EXPECT_TRUE(form.Shown().IsEnabled(CFDataSafeAllow::kStepFaceLabel));
    // This field follows the bearing check, which is still off, so switching on the step-face
    // check must not bring its number back.
    EXPECT_EQ(form.Shown().Text(1788), "-");
}

TEST(SafeAllowForm, TheSheetGetsBothSituationsAndOnlyTheTenValuesComeBack) {
    FakeFormContext context;
    g_UnitSystem = 0;
    Direct(context).m_bStepSurfaceCheck = 1;
    CFDataSafeAllow form(context);
    form.OnInitialUpdate();
    // The lambda runs in place of the sheet when the form opens it, and what it leaves in the
    // block is what the form gets back with OK.
    context.opener.Answer<SafeAllowSheetBlock>("CPSheetSafeAllow", [](SafeAllowSheetBlock& b) {
        EXPECT_EQ(b.unitSystem, 0);
        EXPECT_EQ(b.bearingCheck, 1);
        EXPECT_EQ(b.stepFaceCheck, 1);
        // Checks that the seismic half is filled as well as the ordinary one; 900 is the stored
        // seismic value, shown in the first test too.
        EXPECT_DOUBLE_EQ(b.seismic.m_dQa, 900.0);
        b.ordinary.m_dQa = 450.0;
        b.seismic.m_dEccentricityDivisor = 4.0;
        b.seismic.m_dFc = 1.8;
        b.bearingCheck = 0;  // not the sheet's to change
        return forms::kIdOk;
    });
    context.AllDone();
    form.OnSettings();
    EXPECT_EQ(context.opener.AskedFor()[0].id, 159);
    EXPECT_DOUBLE_EQ(Direct(context).m_ordinaryAllow.m_dQa, 450.0);
    EXPECT_DOUBLE_EQ(Direct(context).m_seismicAllow.m_dEccentricityDivisor, 4.0);
    EXPECT_DOUBLE_EQ(Direct(context).m_seismicAllow.m_dFc, 1.8);
    // The lambda set its copy of the switch to 0. The model still holds 1, because the form takes
    // back the allowable values and not the switches.
    EXPECT_EQ(Direct(context).m_bBearingCapacityCheck, 1);
    // No OnUpdate is called here, so OnSettings itself has to refresh the texts after OK. With
    // tonne-force units 450 gets one decimal.
    EXPECT_EQ(form.Shown().Text(1738), "     450.0");
    EXPECT_EQ(form.Shown().Text(1781), "ea=B/ 4.0");
}

TEST(SafeAllowForm, TheTableFramesItsTextsAtTheirPlaces) {
    // The tests below address the lines by index, so the order of the table is part of what is
    // checked: the frame first, then the diagonal, the verticals and the horizontals.
    const auto& lines = SafeAllowTableLines();
    EXPECT_EQ(lines[0].x0, 20);
    EXPECT_EQ(lines[0].y1, 195);
    EXPECT_EQ(lines[0].width, 2);
    // The diagonal of the heading cell, then x = 160 and 260, then y = 45 ... 165.
    EXPECT_EQ(lines[1].x1, 160);
    EXPECT_EQ(lines[1].y1, 45);
    // Index 2 is the vertical at x = 160 and index 3 the one at 260, which leaves 4 to 8 for the
    // horizontals, the last of them at y = 165.
    EXPECT_EQ(lines[3].x0, 260);
    EXPECT_EQ(lines[8].y0, 165);
    // The loop starts at 1 because the outer frame is the one line drawn with width 2.
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].width, 1);
}

// --- 地盤データ ---

TEST(GroundDataForms, TheTopBlockInEitherUnitSystem) {
    for (const int units : {1, 0}) {
        FakeFormContext context;
        g_UnitSystem = units;
        // The two cohesions get values of their own so that a mix-up of their fields would show:
        // 12.5 belongs in 1814 and 3.0 in 1816.
        Direct(context).m_dC = 12.5;
        Direct(context).m_dCB = 3.0;
        CFDataSafeGraund form(context);
        form.OnInitialUpdate();
        const FormDisplay& shown = form.Shown();
        EXPECT_EQ(shown.Text(1813), "     30.00");
        // Values with a force unit lose a decimal in SI (12.5 against 12.50), while the 30.00 and
        // 0.600 around them read the same in both systems.
        EXPECT_EQ(shown.Text(1814), units != 0 ? "      12.5" : "     12.50");
        EXPECT_EQ(shown.Text(1815), "     0.600");
        EXPECT_EQ(shown.Text(1816), units != 0 ? "       3.0" : "      3.00");
        EXPECT_EQ(shown.Text(1810), units != 0 ? "kN/@RU[m][2]" : "tf/@RU[m][2]");
        EXPECT_EQ(shown.Text(1811), shown.Text(1810));
    }
}

TEST(GroundDataForms, TheSlopePagesEnableBetaAndBOnTheStepDirectionUnlessASlopeLiesAcross) {
    // The two flags are the expected enabled state of the controls on page 0 (axis) and on page 1
    // (across).
    struct Case {
        int stepPosition, slopeAcross;
        bool axis, across;
    };
    // Step 0 enables page 0 alone and step 3 page 1 alone. With a slope across, both pages are
    // enabled although the step is still 0.
    for (const Case& c : {Case{0, 0, true, false}, Case{3, 0, false, true}, Case{0, 1, true, true}}) {
        SCOPED_TRACE(testing::Message() << "step " << c.stepPosition << ", slope across " << c.slopeAcross);
        FakeFormContext context;
        SetStepPosition(context, c.stepPosition);
        Direct(context).m_nSlopePosition = c.slopeAcross;
        // Only the second slope gets numbers, so page 1 must show them while page 0 stays at zero;
        // swapped pages would fail below.
        Direct(context).m_slopes[1].m_dBeta = 12.5;
        Direct(context).m_slopes[1].m_dH1 = 1.25;
        CFDataSafeGraund2 form(context);
        form.OnInitialUpdate();
        for (int id : {1682, 1714, 2066, 2069, 2068, 2070}) {
            EXPECT_EQ(form.Page(0).IsEnabled(id), c.axis) << id;
            EXPECT_EQ(form.Page(1).IsEnabled(id), c.across) << id;
        }
        // The text is checked in every case, including the first, where page 1 is disabled:
        // disabling a field does not blank its value.
        EXPECT_EQ(form.Page(1).Text(1682), "12.50");
        EXPECT_EQ(form.Page(1).Text(1679), "1.250");
        EXPECT_EQ(form.Page(0).Text(1714), "0.000");
    }
}

TEST(GroundDataForms, CoIsEmptyAndDisabledWhileCStarAndBStarAreFixed) {
    FakeFormContext context;
    g_UnitSystem = 1;
    // Fixing the size effect is what makes Co meaningless on this form. Its field goes blank
    // rather than to a dash, and its two companion controls are disabled with it.
    Direct(context).m_nSizeEffectFixed = 1;
    CFDataSafeGraund3 form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(1823), "");
    for (int id : {1823, 2062, 2064}) EXPECT_FALSE(form.Shown().IsEnabled(id)) << id;
    EXPECT_EQ(form.Shown().Text(1817), "    -0.300");
    EXPECT_EQ(form.Shown().Text(1826), "       1.0");
    EXPECT_EQ(form.Shown().Text(1829), "kN/@RU[m][2]");
    context.opener.Answer<GroundDataBlock>("CGroundData377Dlg", [](GroundDataBlock& b) {
        // The dialog learns of the fixed size effect through this flag, so it can lock Co in the
        // same way as the form does.
        EXPECT_EQ(b.coEditable, 0);
        EXPECT_EQ(b.directions[0].slope, 1);
        b.mu = -0.25;
        // Direction 1 of the block maps to the second slope of the model, as the last expectation
        // shows; mu belongs to no direction.
        b.directions[1].b = 2.0;
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_DOUBLE_EQ(Direct(context).m_dMu, -0.25);
    EXPECT_DOUBLE_EQ(Direct(context).m_slopes[1].m_dB, 2.0);
}

TEST(GroundDataForms, TheSizeEffectExponentsReadMinusOneThirdUntilEntered) {
    FakeFormContext context;
    g_UnitSystem = 0;
    CFDataSafeGraund4 form(context);
    form.OnInitialUpdate();
    // Until the exponents are entered, the three fields show the fraction as fixed text and not
    // the numbers held in the model.
    for (int id : {1700, 1715, 1820}) EXPECT_EQ(form.Shown().Text(id), "-1/3") << id;
    EXPECT_EQ(form.Shown().Text(1719), "tf/@RU[m][2]");
    context.opener.Answer<GroundDataBlock>("CGroundData638Dlg", [](GroundDataBlock& b) {
        EXPECT_EQ(b.sizeEffectEntered, 0);
        // Setting this flag is what turns the fixed fractions into numbers. Only nu is changed
        // with it, so the other exponent fields fall back on their stored values.
        b.sizeEffectEntered = 1;
        b.nu = -0.2;
        b.qo = 2.5;
        b.directions[0].h2 = 1.5;
        b.directions[0].beta = 30.0;  // no slope values on this form
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_EQ(Direct(context).GetSizeExponentsEntered(), 1);
    EXPECT_EQ(form.Shown().Text(1715), "-0.200");
    // The dialog never touched this exponent: the -0.300 was stored before and had been covered by
    // the text -1/3.
    EXPECT_EQ(form.Shown().Text(1700), "-0.300");
    EXPECT_EQ(form.Shown().Text(1717), "      2.50");
    EXPECT_DOUBLE_EQ(Direct(context).m_slopes[0].m_dH2, 1.5);
    // The lambda put 30.0 in beta, but this form takes back h2 and leaves beta in the model at 0.
    EXPECT_DOUBLE_EQ(Direct(context).m_slopes[0].m_dBeta, 0.0);
    EXPECT_EQ(form.Page(0).Text(1681), "1.500");
}

TEST(GroundDataForms, EachFormOpensItsOwnDialogAndClearsItsOwnResults) {
    // The factory returns the common base class so that one loop can drive all four forms; cleared
    // is the exact mask of results that OK must invalidate.
    struct Case {
        std::function<std::unique_ptr<CFDataSafeGraundBase>(FakeFormContext&)> make;
        const char* dialog;
        int id;
        std::int32_t cleared;
    };
    // The first three forms clear the same 0xC00. The fourth clears 0x60 in addition, which gives
    // 0xC60.
    const Case cases[] = {
        {[](FakeFormContext& c) { return std::make_unique<CFDataSafeGraund>(c); }, "CGroundDataDlg", 367, 0xC00},
        {[](FakeFormContext& c) { return std::make_unique<CFDataSafeGraund2>(c); }, "CGroundData373Dlg", 373, 0xC00},
        {[](FakeFormContext& c) { return std::make_unique<CFDataSafeGraund3>(c); }, "CGroundData377Dlg", 377, 0xC00},
        {[](FakeFormContext& c) { return std::make_unique<CFDataSafeGraund4>(c); }, "CGroundData638Dlg", 638, 0xC60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        FakeFormContext context;
        auto form = c.make(context);
        form->OnInitialUpdate();
        // The results have to be marked done before OnSettings, since the cleared bits are
        // measured against that state.
        context.AllDone();
        context.opener.Answer<GroundDataBlock>(c.dialog, [](GroundDataBlock& b) {
            b.phi = 35.0;
            return forms::kIdOk;
        });
        form->OnSettings();
        EXPECT_EQ(context.opener.AskedFor()[0].id, c.id);
        EXPECT_EQ(context.ClearedBits(), c.cleared);
        EXPECT_DOUBLE_EQ(Direct(context).m_dPhi, 35.0);
        // The friction angle has the same control id on all four forms, so one expectation serves
        // every case.
        EXPECT_EQ(form->Shown().Text(1813), "     35.00");
    }
}

// --- オプション ---

TEST(SafeOptionForm, ShowsTheWordsOfEveryOptionByItsValue) {
    FakeFormContext context;
    // This is a reference into the model, so the assignments below are what the form reads without
    // any setter call.
    CTarvoSafetyDirectInfo& d = Direct(context);
    d.m_nSlopePosition = 2;
    d.m_nBaseShape = 1;
    d.m_nSlopeCapacityMethod = 3;
    d.m_nLevelCapacityMethod = 1;
    d.m_nLevelOnSlopeMethod = 4;
    d.m_nBearingFactorInput = 1;
    d.m_nSlopeFactorGraph = 0;
    d.m_nFactorGraph = 1;
    d.m_nStepBackSlope = 1;
    d.m_nSizeEffectFixed = 1;
    d.m_nSlidingBaseWidth = 3;
    d.m_nLiveLoadRule = 2;
    d.m_bRecalcEarthPressure = 1;
    d.m_bSlopeAngleCorrection = 0;
    d.m_bEmbedmentIncrease = 1;
    d.m_bDeadLoadBuoyancy = 1;
    d.m_bCrossEccentricity = 0;
    d.m_bStepReactionCorrection = 0;
    d.m_bStepSurfaceCheck = 1;
    d.m_bDeadLoadOverload = 1;
    d.m_bBearingCapacityCheck = 0;
    CFDataSafeOption form(context);
    form.OnInitialUpdate();
    const FormDisplay& s = form.Shown();
    // The pairs stand in the order of the assignments above. For example m_nSlopePosition = 2
    // gives the word for the right side in 1796.
    const std::pair<int, const char*> expected[] = {
        {1796, "右側"},
        {1726, "正方形"},
        {1735, "NEXCO(旧道路公団)設計要領(H9)"},
        {1730, "NEXCO(旧道路公団)設計要領(S55)"},
        {1739, "NEXCO(旧道路公団)設計要領(H21)"},
        {1745, "入力する"},
        {1752, "NEXCO(旧JH)要領二集β=0のｸﾞﾗﾌ"},
        {1692, "旧ｸﾞﾗﾌ値"},
        {1758, "斜面と見なす"},
        {1762, "1.0に固定"},
        {1768, "水平面のみ"},
        {1803, "常に無視"},
        {1808, "行う"},
        {1778, "行わない"},
        {1786, "行う"},
        {1790, "考慮する"},
        {1793, "考慮しない"},
        {1801, "行わない"},
        {1795, "行う"},
        {1798, "考慮する"},
        {1841, "行わない"},
    };
    for (const auto& [id, text] : expected) EXPECT_EQ(s.Text(id), text) << id;
    // Ties the list to the form's own table: a row added there without a pair here fails, so no
    // option can go untested.
    EXPECT_EQ(CFDataSafeOption::Rows().size(), std::size(expected));
    // Gamma does not apply with slope method 3. Its field is filled with 29 asterisks, and both
    // the field and its label are disabled.
    EXPECT_EQ(s.Text(1074), std::string(29, '*'));
    EXPECT_FALSE(s.IsEnabled(1074));
    EXPECT_FALSE(s.IsEnabled(1073));
}

TEST(SafeOptionForm, TheSlopeSidesAreStartAndEndWhenTheFootingStepsAcross) {
    // Both step positions in which the footing steps across must replace left and right with start
    // and end; the choice of side itself still comes from m_nSlopePosition.
    for (const int position : {1, 3}) {
        FakeFormContext context;
        SetStepPosition(context, position);
        Direct(context).m_nSlopePosition = 1;
        CFDataSafeOption form(context);
        form.OnInitialUpdate();
        EXPECT_EQ(form.Shown().Text(1796), "起点側");
        Direct(context).m_nSlopePosition = 2;
        CFDataSafeOption again(context);
        again.OnInitialUpdate();
        EXPECT_EQ(again.Shown().Text(1796), "終点側");
    }
}

TEST(SafeOptionForm, GammaOnlyWithTheH21ManualOnASlopeAndTheSheetReturnsTheOptions) {
    FakeFormContext context;
    // Gamma needs both conditions at once, so the step position and slope method 4 are set before
    // the form is built.
    SetStepPosition(context, 2);
    Direct(context).m_nSlopeCapacityMethod = 4;
    Direct(context).m_dGamma = 1.25;
    CFDataSafeOption form(context);
    form.OnInitialUpdate();
    // 1.25 is exact in binary, so one decimal is a tie and goes to the even digit, 1.2. The
    // rounding is for display only: the sheet below still receives 1.25.
    EXPECT_EQ(form.Shown().Text(1074), "1.2") << "%10.1f, trimmed";
    EXPECT_TRUE(form.Shown().IsEnabled(1074));
    EXPECT_TRUE(form.Shown().IsEnabled(1073));

    context.opener.Answer<SafeOptionSheetBlock>("CPSheetSafeOption", [](SafeOptionSheetBlock& b) {
        EXPECT_EQ(b.stepPosition, 2);
        EXPECT_DOUBLE_EQ(b.options.m_dGamma, 1.25);
        b.options.m_dGamma = 0.8;
        b.options.m_nLiveLoadRule = 1;
        b.options.m_bDeadLoadOverload = 1;
        b.options.m_dPhi = 40.0;  // not an option of this sheet
        b.stepPosition = 0;
        return forms::kIdOk;
    });
    context.AllDone();
    form.OnSettings();
    EXPECT_EQ(context.ClearedBits(), 0xC60);
    EXPECT_DOUBLE_EQ(Direct(context).m_dGamma, 0.8);
    EXPECT_EQ(Direct(context).m_nLiveLoadRule, 1);
    EXPECT_EQ(Direct(context).m_bDeadLoadOverload, 1);
    // The block carries the whole safety info, so the sheet could alter phi as well. The form must
    // copy the options alone, and 30.0 stays in place of the 40.0.
    EXPECT_DOUBLE_EQ(Direct(context).m_dPhi, 30.0);
    // The step position is in the block only to inform the sheet. The body option is read again to
    // show that the 0 written there did not reach the model.
    CTarvoBodyOption body;
    context.Model().GetBodyOption(body);
    EXPECT_EQ(body.m_nStepPosition, 2);
    EXPECT_EQ(form.Shown().Text(1803), "常に考慮");
    EXPECT_EQ(form.Shown().Text(1074), "0.8");
}

// --- 杭径／杭配置 ---

// A footing 8 m by 6 m gives both rows' spans.
void PlanFooting(FakeFormContext& context) {
    CTarvoFootingShape shape;
    shape.m_dWidth = 6.0;
    shape.m_dTop[StepProfile::H1] = 1.5;
    shape.m_dTop[StepProfile::B1] = 8.0;
    context.Model().SetFootingShape(shape);
}

TEST(PileArrangementForm, GridsKeepFourRowsForFewPileRowsAndGrowForMore) {
    FakeFormContext context;
    PlanFooting(context);
    CTarvoPileArrangement& piles = context.Model().GetPileArrangement();
    // Two rows one way and five the other make a grid of 2 x 5 = 10 piles, which is the total
    // expected in 1409.
    piles.SetRowCount(0, 2);
    piles.SetRowCount(1, 5);
    piles.SetRowInclination(0, 1, 5.0);
    // The total is worked out from the row counts, so this has to follow SetRowCount.
    piles.CountPiles();
    piles.m_dDiameter = 1.2;
    piles.m_dPileLength = 15.5;
    piles.m_strName = "場所打ち杭";
    CFDataSafetyPileArrangement form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(1409), "10");
    EXPECT_EQ(form.Shown().Text(1399), "場所打ち杭");
    EXPECT_EQ(form.Shown().Text(2121), "1.200");
    EXPECT_EQ(form.Shown().Text(2122), "15.500");
    const GridCells& axis = form.RowGrid(0);
    // One heading row and at least three rows for piles: two pile rows still give 4, while five
    // pile rows in the other direction give 6.
    EXPECT_EQ(axis.Rows(), 4);
    EXPECT_EQ(axis.Cols(), 4);
    EXPECT_EQ(axis.Text(0, 3), "斜角(度)");
    EXPECT_EQ(axis.ColWidths().at(0), 400);
    // Grid row 0 is the heading, so grid row 2 is pile row index 1, the one given the 5 degree
    // inclination.
    EXPECT_EQ(axis.Text(2, 0), "2");
    EXPECT_EQ(axis.Text(2, 1), FormatNumberTrimmed("%10.3f", piles.GetRowPosition(0, 1)));
    // The piles in a row of one direction equal the number of rows in the other, hence 5 here and
    // 2 in the second grid.
    EXPECT_EQ(axis.Text(2, 2), "5");
    EXPECT_EQ(axis.Text(2, 3), "5.0");
    EXPECT_EQ(axis.Cell(2, 1)->alignment, kAlignRight);
    // The spare row must have a cell with empty text; a cell that is absent would be a different
    // result.
    ASSERT_NE(axis.Cell(3, 0), nullptr);
    EXPECT_EQ(axis.Text(3, 0), "") << "the row without piles is empty";
    EXPECT_EQ(axis.Row(), 0);
    EXPECT_EQ(axis.Col(), 1);
    EXPECT_EQ(form.RowGrid(1).Rows(), 6);
    EXPECT_EQ(form.RowGrid(1).Text(5, 2), "2");
}

TEST(PileArrangementForm, WithoutAFootingWidthTheMessageAndNoDialog) {
    FakeFormContext context;
    // PlanFooting is left out on purpose of the case: without a width there are no spans for the
    // pile rows, so OnSettings stops at the warning.
    CFDataSafetyPileArrangement form(context);
    form.OnInitialUpdate();
    context.AllDone();
    form.OnSettings();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "ﾌｰﾁﾝｸﾞ底面幅が設定されていません");
    EXPECT_EQ(context.recorder.Shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_FALSE(context.doc.IsModified());
}

TEST(PileArrangementForm, OkRebuildsTheDrawingsCopiesThePilesToTheQuantitiesAndUpdatesTheViews) {
    FakeFormContext context;
    PlanFooting(context);
    context.Model().SetFoundationType(1);
    CFDataSafetyPileArrangement form(context);
    form.OnInitialUpdate();
    // The block is a whole pile arrangement. The lambda recounts after changing the rows, 3 x 2 =
    // 6, and the form hands on that total.
    context.opener.Answer<CTarvoPileArrangement>("CPileArrangementDlg", [](CTarvoPileArrangement& p) {
        p.SetRowCount(0, 3);
        p.SetRowCount(1, 2);
        p.CountPiles();
        p.m_dDiameter = 1.0;
        p.m_dPileLength = 12.0;
        p.m_strName = "鋼管杭";
        return forms::kIdOk;
    });
    context.AllDone();
    form.OnSettings();
    EXPECT_EQ(context.opener.AskedFor()[0].id, 249);
    EXPECT_EQ(context.ClearedBits(), 0x3E0);
    EXPECT_EQ(context.viewUpdates, 1);
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_EQ(context.Model().GetPileArrangement().m_nTotalPileCount, 6);
    // The quantities keep their own copy of the pile data, so the form has to write it on OK or
    // they would go on using the old count and length.
    const CTarvoVolume& volume = context.Model().GetVolume();
    EXPECT_EQ(volume.m_bPile, 1);
    EXPECT_EQ(volume.m_nPileCount, 6);
    EXPECT_DOUBLE_EQ(volume.m_dPileLength, 12.0);
    // Nothing in this test builds the drawing, so any element found here was made by OnSettings.
    EXPECT_GT(context.Model().GetPileDrawElementRoot(0).GetElementCount(), 0u);
    EXPECT_EQ(form.Shown().Text(1409), "6");
}

}  // namespace
}  // namespace pier::ui::test
