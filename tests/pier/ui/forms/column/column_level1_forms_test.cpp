// The column's level-1 forms without a window: the option words under the column's shape, the
// edition and the yield options; the option sheet's exchange (the rounding count, the section-change
// handling of older editions); the heights of the inertia force and the calculation range; the
// bending and shear check summaries and their calculation buttons with the check dialogs answered
// by the test.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/model/globals.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/forms/column/column_blocks.h"
#include "pier/ui/forms/column/f_data_column_checks.h"
#include "pier/ui/forms/column/f_data_column_heights.h"
#include "pier/ui/forms/column/f_data_column_option.h"
#include "support/record_stream.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

using O = CFDataColumnOption;

// The returned display belongs to the form, so the form goes out through the caller's pointer to
// stay alive with it. Calling this again with the same pointer destroys the earlier form and
// leaves references to its display dangling.
const FormDisplay& ShowOptions(FakeFormContext& context, std::unique_ptr<CFDataColumnOption>& form) {
    form = std::make_unique<CFDataColumnOption>(context);
    form->OnInitialUpdate();
    return form->Shown();
}

TEST(ColumnOptionForm, OlderEditionsOfferTheSectionChangeOptionsAndNotTheLaterOnes) {
    const std::string stars(O::kStars);
    ASSERT_EQ(stars.size(), 42u);
    // The two editions lie on either side of the limit at 3, so each expectation below can be
    // written as a choice on the one flag `older`.
    for (int edition : {2, 4}) {
        SCOPED_TRACE(edition);
        FakeFormContext context;
        g_CodeEdition = edition;
        CPierColumnInfo& column = context.Model().GetColumnInfo();
        // Method 1 is stored for both editions. Under edition 4 the stars must hide it; under
        // edition 2 it reads "方法Ｂ" and also enables the method B depth.
        column.m_member.m_nSectionChangeMethod = 1;
        std::unique_ptr<CFDataColumnOption> form;
        const FormDisplay& shown = ShowOptions(context, form);
        const bool older = edition < 3;
        EXPECT_EQ(shown.Text(O::kTensionRule), older ? stars : "中立軸位置から引張側");
        EXPECT_EQ(shown.IsEnabled(O::kTensionRuleLabel), !older);
        EXPECT_EQ(shown.Text(O::kCurve), older ? stars : "道路橋示方書(平成８年)");
        EXPECT_EQ(shown.IsEnabled(O::kCurveLabel), !older);
        EXPECT_EQ(shown.IsEnabled(O::kChangeMethod), older);
        EXPECT_EQ(shown.IsEnabled(O::kChangePosition), older);
        EXPECT_EQ(shown.IsEnabled(O::kMethodBDepth), older) << "method B";
        EXPECT_EQ(shown.Text(O::kChangeMethod), older ? "方法Ｂ" : stars);
        // A solid rectangular column: no reference position, symmetric bars, no rounding count.
        EXPECT_EQ(shown.Text(O::kCalcPosition), stars);
        EXPECT_FALSE(shown.IsEnabled(O::kCalcPositionLabel));
        EXPECT_EQ(shown.Text(O::kSymmetricAxis), "対称配筋");
        EXPECT_EQ(shown.Text(O::kRounding), stars);
        EXPECT_FALSE(shown.IsEnabled(O::kRoundingUnit));
        // The last three texts come from default values and must not depend on the edition.
        EXPECT_EQ(shown.Text(O::kLapLength), "30.0");
        EXPECT_EQ(shown.Text(O::kAllowReduction), "0.80");
        EXPECT_EQ(shown.Text(O::kWeldMinBar), "D29");
    }
}

TEST(ColumnOptionForm, ARoundColumnShowsTheRoundingCountOneAboveTheStoredValue) {
    // The shown number is the stored one plus 1, but at least 1: 0 gives "1", 3 gives "4", and -2
    // would give -1 and is raised to "1".
    const struct {
        std::int32_t stored;
        const char* shown;
    } cases[] = {{0, "1"}, {3, "4"}, {-2, "1"}};
    for (const auto& c : cases) {
        FakeFormContext context;
        CPierColumnInfo& column = context.Model().GetColumnInfo();
        // Round makes the rounding count apply and puts stars in place of the perpendicular
        // symmetry. Hollow brings up the reference position, which a solid column shows as stars.
        column.m_nColumnShape = 1;
        column.m_bHollow = 1;
        column.m_member.m_nBarRoundingCount = c.stored;
        std::unique_ptr<CFDataColumnOption> form;
        const FormDisplay& shown = ShowOptions(context, form);
        EXPECT_EQ(shown.Text(O::kRounding), c.shown);
        EXPECT_TRUE(shown.IsEnabled(O::kRoundingLabel));
        EXPECT_EQ(shown.Text(O::kSymmetricPerp), std::string(O::kStars));
        EXPECT_EQ(shown.Text(O::kCalcPosition), "比較する");
    }
}

TEST(ColumnOptionForm, TheStressStrainCurveAndTheCorrectionHandlingDecideTheCorrectionGroup) {
    const std::string stars(O::kStars);
    // With curve 0 the whole group is off whatever the second value says, hence two rows with the
    // same result. With curve 1 the second value chooses: entered factors (1) enable the detail
    // button, automatic ones (0) enable the solid/hollow choice instead.
    const struct {
        std::int32_t curve, entered;
        bool group, solidHollow, label, detail;
        const char* correction;
        const char* solidHollowText;
    } cases[] = {
        {0, 0, false, false, false, false, nullptr, nullptr},
        {0, 1, false, false, false, false, nullptr, nullptr},
        {1, 1, true, false, true, true, "入力する", nullptr},
        {1, 0, true, true, true, false, "自動計算", "行う"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve * 10 + c.entered);
        FakeFormContext context;
        CRcSegmentBase& segment = context.Model().GetColumnInfo().m_segment;
        segment.m_nStressStrainLaw = c.curve;
        segment.m_nSectionFactorInput = c.entered;
        std::unique_ptr<CFDataColumnOption> form;
        const FormDisplay& shown = ShowOptions(context, form);
        EXPECT_EQ(shown.IsEnabled(O::kCorrectionGroup), c.group);
        EXPECT_EQ(shown.IsEnabled(O::kCorrection), c.group);
        EXPECT_EQ(shown.Text(O::kCorrection), c.correction != nullptr ? c.correction : stars);
        EXPECT_EQ(shown.IsEnabled(O::kSolidHollow), c.solidHollow);
        EXPECT_EQ(shown.Text(O::kSolidHollow), c.solidHollowText != nullptr ? c.solidHollowText : stars);
        // The label goes with the group and not with its value: in the third row the value is
        // disabled and starred while the label stays enabled.
        EXPECT_EQ(shown.IsEnabled(O::kSolidHollowLabel), c.label);
        EXPECT_EQ(shown.IsEnabled(O::kDetailButton), c.detail);
    }
}

TEST(ColumnOptionForm, SigmaBtOnlyWhenEnteredInTheUnitSystemsFormat) {
    FakeFormContext context;
    CRcSegmentBase& segment = context.Model().GetColumnInfo().m_segment;
    std::unique_ptr<CFDataColumnOption> form;
    // Nothing was entered, so the value shows stars and its label is disabled. The form made here
    // is kept and only refreshed with OnUpdate() further down, which must pick up the changed
    // segment and unit system.
    EXPECT_EQ(ShowOptions(context, form).Text(O::kSigmaBt), std::string(O::kStars));
    EXPECT_FALSE(form->Shown().IsEnabled(O::kSigmaBtLabel));
    segment.m_nTensileStrengthInput = 1;
    segment.m_dSigmaBt = 2.2;
    g_UnitSystem = 1;
    form->OnUpdate();
    EXPECT_EQ(form->Shown().Text(O::kSigmaBt), "2.200");
    EXPECT_EQ(form->Shown().Text(O::kUnitCaption), "N/@RU[mm][2]");
    // The strength is rewritten along with the unit system, so only the format is tested: three
    // decimals under system 1, one under system 0.
    g_UnitSystem = 0;
    segment.m_dSigmaBt = 22.0;
    form->OnUpdate();
    EXPECT_EQ(form->Shown().Text(O::kSigmaBt), "22.0");
}

// The number passes through both conversions: 3 is stored, the sheet gets 3 + 1 = 4, the answer
// enters 6, 6 - 1 = 5 is stored, and the form shows 6 again. Dropping either step would shift the
// count by one on every OK.
TEST(ColumnOptionForm, TheSheetTakesTheRoundingCountAsShownAndOkStoresItLessOne) {
    FakeFormContext context;
    CPierColumnInfo& column = context.Model().GetColumnInfo();
    column.m_member.m_nBarRoundingCount = 3;
    // The round shape is what makes the block report a circular arrangement and no rectangular
    // one, and what makes the form show the rounding count at the end.
    column.m_nColumnShape = 1;
    ColumnOptionBlock given;
    context.opener.Answer<ColumnOptionBlock>("CPSheetColumnOption", [&given](ColumnOptionBlock& b) {
        given.roundingCount = b.roundingCount;
        given.circularArrangement = b.circularArrangement;
        given.rectangularArrangement = b.rectangularArrangement;
        b.roundingCount = 6;
        b.weldMinBar = "D32";
        b.segment.m_nStripCount = 80;
        return forms::kIdOk;
    });
    CFDataColumnOption form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    EXPECT_EQ(given.roundingCount, 4);
    EXPECT_TRUE(given.circularArrangement);
    EXPECT_FALSE(given.rectangularArrangement);
    EXPECT_EQ(column.m_member.m_nBarRoundingCount, 5);
    EXPECT_EQ(column.m_strWeldMinBar, "D32");
    EXPECT_EQ(column.m_segment.m_nStripCount, 80);
    EXPECT_EQ(form.Shown().Text(O::kRounding), "6");
    EXPECT_EQ(form.Shown().Text(O::kDivisions), "80");
}

// Before 平成８年 the handling "入力する" (2) does not exist: the sheet gets 0 in its place, and the
// document keeps its value until the sheet is confirmed (a Cancel changes nothing).
TEST(ColumnOptionForm, AnOldEditionsSheetGetsNoHandlingAboveOneAndTheDocumentKeepsItsOwnUntilOk) {
    FakeFormContext context;
    g_CodeEdition = 2;
    CPierColumnInfo& column = context.Model().GetColumnInfo();
    column.m_nChangePositionRule = 2;
    // Starts at -1, a value the sheet is not expected to get, so an answer that never ran could
    // not pass for the expected 0.
    std::int32_t given = -1;
    context.opener.Answer<ColumnOptionBlock>("CPSheetColumnOption", [&given](ColumnOptionBlock& b) {
        given = b.changePositionRule;
        return forms::kIdCancel;
    });
    CFDataColumnOption form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    EXPECT_EQ(given, 0);
    EXPECT_EQ(column.m_nChangePositionRule, 2);
    EXPECT_FALSE(context.doc.IsModified());
    // This answer takes the place of the Cancel above and confirms the block unchanged. The 0 the
    // sheet was given is then stored over the document's 2.
    context.opener.AnswerOk<ColumnOptionBlock>("CPSheetColumnOption");
    form.OnSettings();
    EXPECT_EQ(column.m_nChangePositionRule, 0);
}

TEST(ColumnOptionForm, TheDetailButtonShowsTheFactorsAndTakesNothingBack) {
    FakeFormContext context;
    CRcSegmentBase& segment = context.Model().GetColumnInfo().m_segment;
    // Index 0 is the solid factor and index 1 the hollow one, so alphaHollow in the block must be
    // 0.25. The 0.4 for betaSolid is the segment's default, not set here.
    segment.m_dAlpha = {0.3, 0.25};
    context.opener.Answer<SectionCorrectionBlock>("CSectionCorrectionDlg", [](SectionCorrectionBlock& b) {
        EXPECT_FALSE(b.editable);
        EXPECT_EQ(b.factors.alphaHollow, 0.25);
        EXPECT_EQ(b.factors.betaSolid, 0.4);
        // Written together with an OK answer, the strongest attempt to change something: the
        // segment must still hold 0.3 and the document stay unmarked.
        b.factors.alphaSolid = 9.0;
        return forms::kIdOk;
    });
    CFDataColumnOption form(context);
    form.OnInitialUpdate();
    form.OnDetail();
    EXPECT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(segment.m_dAlpha[0], 0.3);
    EXPECT_FALSE(context.doc.IsModified());
}

// ---- heights ----

TEST(ColumnHeightForms, HoPerDirectionAndTheCalculationRange) {
    FakeFormContext context;
    pier_calc_test::ShapeSmallPier(context.Model());
    CPierColumnInfo& column = context.Model().GetColumnInfo();
    // Index 0 is shown in grid column 1 and index 1 in column 2, under "橋軸直角方向"; two different
    // values reveal a swap.
    column.m_dExtraHeight = {1.5, 0.25};
    CFDataColumnSuperloadPosition heights(context);
    heights.OnInitialUpdate();
    const GridCells& grid = heights.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Text(1, 0), "Ｈo(m)");
    EXPECT_EQ(grid.Text(0, 2), "橋軸直角方向");
    EXPECT_EQ(grid.Text(1, 1), "1.500");
    EXPECT_EQ(grid.Text(1, 2), "0.250");

    column.m_nHeightBase = 1;
    CFDataColumnCalcRange range(context);
    range.OnInitialUpdate();
    EXPECT_EQ(range.Shown().Text(CFDataColumnCalcRange::kRange), "最高部高");
    context.opener.Answer<ColumnCalcRangeBlock>("CColumnCalcRangeDlg", [](ColumnCalcRangeBlock& b) {
        EXPECT_EQ(b.heightBase, 1);
        EXPECT_DOUBLE_EQ(b.hc, 8.0);  // 9.5 total less the footing top of 1.5 under the column
        // Base 3 is the entered height, so the 7.25 on the next line is taken as Hc. The base
        // level then follows from the total height: 9.5 - 7.25 = 2.25.
        b.heightBase = 3;
        b.hc = 7.25;
        return forms::kIdOk;
    });
    range.OnSettings();
    EXPECT_EQ(column.m_nHeightBase, 3);
    EXPECT_DOUBLE_EQ(context.Model().GetStructPier().m_dColumnHeight, 7.25);
    EXPECT_DOUBLE_EQ(context.Model().GetStructPier().m_dColumnBaseLevel, 2.25) << "the base follows Hc";
    EXPECT_EQ(range.Shown().Text(CFDataColumnCalcRange::kRange), "入力する (Hc=7.250 m)");
    EXPECT_EQ(context.viewUpdates, 1) << "the overview draws the column anew";
}

// ---- bending ----

std::unique_ptr<CRcShearConfinedArrInfo> Tie(double start) {
    // The start height goes into m_dStoredValue, which is the value the trimming after a bending
    // check and the shear bar list are tested with. Ownership passes to InsertTie.
    auto tie = std::make_unique<CRcShearConfinedArrInfo>();
    tie->m_dStoredValue = start;
    tie->m_dTieBarArea = 126.7;  // a D13 tie: the confined concrete of the later editions needs one
    return tie;
}

// Comparing the stored bytes of the whole column catches a change in any field the record writes,
// including ones no expectation names. Fields that are not part of the record go unnoticed.
std::vector<std::uint8_t> ColumnStream(CTarvoPCalc& model) { return test_support::StoreRecord(model.GetColumnInfo()); }

TEST(ColumnBendingForm, TheGridListsTheSectionsWithTheirRangesAndVerdicts) {
    FakeFormContext context;
    CPierColumnInfo& column = context.Model().GetColumnInfo();
    CFDataColumnMomentCalc form(context);
    form.OnInitialUpdate();
    const GridCells& empty = form.Shown().Grid();
    // Without sections the grid is not left empty: one heading row and one row saying "(未計算)".
    EXPECT_EQ(empty.Rows(), 2);
    EXPECT_EQ(empty.Text(1, 1), "(未計算)");
    EXPECT_EQ(empty.Text(1, 2), "-");
    EXPECT_EQ(empty.Text(0, 1), "範囲");

    // The first section needs no start height, since its range begins at the column base. Its
    // result of 1 gives "OK"; sections without a result, like those added below, read "OUT".
    column.AddSection(CPierColumnInfo::CreateSection(0));
    column.SetSectionResult(0, 1);
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Grid().Rows(), 2);
    EXPECT_EQ(form.Shown().Grid().Text(1, 1), "柱基部 ～ 梁下端位置");
    EXPECT_EQ(form.Shown().Grid().Text(1, 2), "OK");

    // Each range runs from its section's start to the start of the next one, and the last ends at
    // the underside of the beam. Starts at 2.5 and 4.0 therefore give base to 2.5, 2.5 to 4.0, and
    // 4.0 to the beam, which makes four rows with the heading.
    for (double h : {2.5, 4.0}) {
        auto section = CPierColumnInfo::CreateSection(1);
        section->SetStartHeight(h);
        column.AddSection(std::move(section));
    }
    form.OnUpdate();
    const GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Text(1, 1), "柱基部 ～ 2.500 m");
    EXPECT_EQ(grid.Text(2, 1), "2.500 m ～ 4.000 m");
    EXPECT_EQ(grid.Text(3, 1), "4.000 m ～ 梁下端位置");
    EXPECT_EQ(grid.Text(3, 0), "3");
    EXPECT_EQ(grid.Text(2, 2), "OUT");
    EXPECT_EQ(grid.Cell(2, 2)->backColour, kGridRed);
}

class ColumnBendingCheck : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        pier_calc_test::ShapeSmallPier(model());
        model().AddCalcCase(0, pier_calc_test::MakeCase(CaseInertiaDirection::None, 1000.0, 0.0, 0.0));
        CRcMaterial& material = model().GetColumnInfo().m_member.m_material;
        material.m_strSteelGrade = "SD345";
        // Called after the grade name is set, since it works from that name.
        material.ApplySteelGrade();
        CTarvoOptionInfo options;
        model().GetOptionInfo(options);
        // The program's minimum-rebar rule is set to 2 so that its arrival in the column's
        // material after an accepted check can be seen. The options are read first and written
        // back whole to keep the others.
        options.m_nMinRebarRule = 2;
        model().SetOptionInfo(options);
    }
    CTarvoPCalc& model() { return context.Model(); }
    CPierColumnInfo& column() { return model().GetColumnInfo(); }
    // The check dialog works on the document's column: it computes (here: marks done) and adds ties.
    void Dialog(int answer, std::vector<double> ties) {
        // The ties and the answer are captured by value because the callback runs later, from
        // Press(). It changes the document's own column and not a copy, so the form itself has to
        // undo all of it on Cancel.
        context.opener.Answer<ColumnMomentCheckBlock>("CColumnMomentCheckDlg", [this, answer, ties](ColumnMomentCheckBlock& b) {
            EXPECT_EQ(b.document, &context.doc);
            CPierColumnInfo& c = b.document->GetModel().GetColumnInfo();
            // Read while the dialog is open, which shows that the bending lists were laid out
            // before it and not after.
            heightSeen = c.m_momentPositions[1][1].m_dValues[CColumnMrListRoot::kHeight];
            c.AddSection(CPierColumnInfo::CreateSection(0));
            c.SetSectionResult(0, 1);
            for (double h : ties) c.InsertTie(0, Tie(h), -1);
            // A change outside sections and ties, so that a Cancel which only restored those lists
            // would still be caught.
            c.m_bAxialCorrection = 1;
            return answer;
        });
    }
    // A new form for each press, so a second press can know about the first only through the
    // model.
    void Press() {
        CFDataColumnMomentCalc form(context);
        form.OnInitialUpdate();
        form.OnCalc();
    }
    FakeFormContext context;
    // Stays at -1 if the dialog never opens, which no real height would match.
    double heightSeen = -1.0;
};

// The small pier's column stands 6 m below the beam: 9.5 − 1.5 (the footing top under it) − 2.0
// (the beam). The first check lays the bending lists out over it and keeps no section change at or
// above it; a later check neither checks the water nor trims.
TEST_F(ColumnBendingCheck, TheFirstAcceptedCheckDropsTheSectionChangesAboveTheColumn) {
    // With the beam's underside at 6.0 the change at exactly 6.0 goes as well as the one at 7.0;
    // 0.0 and 3.0 stay, hence the tie count of 2.
    Dialog(forms::kIdOk, {0.0, 3.0, 6.0, 7.0});
    Press();
    EXPECT_TRUE(context.recorder.Shown().empty());
    EXPECT_DOUBLE_EQ(heightSeen, 6.0);
    EXPECT_EQ(column().GetTieCount(0), 2);
    EXPECT_EQ(column().IsMomentDone(), 1);
    // The value 2 was put into the options in SetUp and shows that the column took over the
    // program's rule on the way to the dialog.
    EXPECT_EQ(column().m_member.m_material.m_nMinRebarStandard, 2);
    EXPECT_TRUE(context.doc.IsModified());
    // Second check: the water relation stays as the first one left it, a change above the column too.
    column().m_nSpare[0] = {7, 7};
    // A change at 6.5, above the 6 m column, would be dropped by a first check. Here it stays and
    // brings the count from 2 to 3.
    Dialog(forms::kIdOk, {6.5});
    Press();
    EXPECT_TRUE(context.recorder.Shown().empty());
    EXPECT_EQ(column().m_nSpare[0][0], 7) << "no second check against the water";
    EXPECT_EQ(column().GetTieCount(0), 3);
}

TEST_F(ColumnBendingCheck, CancelLeavesTheColumnExactlyAsItWas) {
    // A first check that was already made and the program's minimum-rebar standard taken: the steps
    // before the dialog change nothing more.
    column().SetMomentDone(1);
    column().m_member.m_material.m_nMinRebarStandard = 2;
    // A tie that existed before, in the direction the dialog does not touch; it must come through
    // the restore as well.
    column().InsertTie(1, Tie(1.0), -1);
    // Taken after all preparation and before the dialog is answered. Any later change to the setup
    // would have to go above this line, or the comparison would blame the form for it.
    const std::vector<std::uint8_t> before = ColumnStream(model());
    Dialog(forms::kIdCancel, {2.0, 4.0});
    Press();
    EXPECT_EQ(ColumnStream(model()), before);
    EXPECT_FALSE(context.doc.IsModified());
}

TEST_F(ColumnBendingCheck, AFailedWaterCheckStopsBeforeTheDialog) {
    CWaterLevelInfo water;
    water.m_nBuoyancy = 1;
    water.m_nCalcWithoutBuoyancy = 1;
    model().SetWaterLevel(water, 0);
    // A column case assigned a load that does not exist.
    auto loadCase = pier_calc_test::MakeCase(CaseInertiaDirection::None, 1000.0, 0.0, 0.0);
    // The case has to apply to the column for its assigned load to matter there. Load number 5 is
    // not defined in this pier, and that is what makes the water check fail.
    loadCase->SetColumnTarget(1);
    CAssignAnyloadInfo assignment;
    assignment.m_nLoadNumber = 5;
    loadCase->InsertAssignedAnyload(0, assignment);
    model().AddCalcCase(0, std::move(loadCase));
    // An OK answer is ready, so the empty AskedFor() below shows that the form stopped by itself
    // before opening the dialog.
    Dialog(forms::kIdOk, {});
    Press();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "柱と水位の関係ﾁｪｯｸに失敗しました");
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_FALSE(context.doc.IsModified());
}

// ---- shear ----

TEST(ColumnShearForm, TheShearCheckWaitsForTheBendingCheckAndWorksOnACopy) {
    FakeFormContext context;
    CTarvoPCalc& model = context.Model();
    context.opener.AnswerOk<ColumnShearCheckBlock>("CColumnShearCheckDlg");
    CFDataColumnShearCalc form(context);
    form.OnInitialUpdate();
    form.OnCalc();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "曲げﾓｰﾒﾝﾄに対する照査を行っていません");
    EXPECT_TRUE(context.opener.AskedFor().empty());

    // Bending done but no section to build the shear cases from: the copy fails, the column stays.
    model.GetColumnInfo().SetMomentDone(1);
    const std::vector<std::uint8_t> before = ColumnStream(model);
    form.OnCalc();
    // The recorder keeps earlier messages, so the failure is the second one, at index 1.
    ASSERT_EQ(context.recorder.Shown().size(), 2u);
    EXPECT_EQ(context.recorder.Shown()[1].text, "せん断力に対する照査に失敗しました");
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_EQ(ColumnStream(model), before);
    EXPECT_FALSE(context.doc.IsModified());
}

TEST(ColumnShearForm, OkTakesTheDialogsCopyAndCancelNothing) {
    FakeFormContext context;
    CTarvoPCalc& model = context.Model();
    CPierColumnInfo& column = model.GetColumnInfo();
    column.SetMomentDone(1);
    // With the shear check marked as done too, the click gets as far as the dialog although there
    // are no sections; with only the bending flag set, as in the test above, it fails while
    // preparing the copy.
    column.SetShearDone(1);
    const std::vector<std::uint8_t> before = ColumnStream(model);
    const auto dialog = [&context, &before](int answer) {
        context.opener.Answer<ColumnShearCheckBlock>("CColumnShearCheckDlg", [&context, &before, answer](ColumnShearCheckBlock& b) {
            EXPECT_EQ(b.document, &context.doc);
            // Holds in both runs: the Cancel before the second one has left the column as it was,
            // so the same snapshot still applies. A new step between the two clicks that alters
            // the column would need a fresh snapshot.
            EXPECT_EQ(test_support::StoreRecord(b.column), before) << "a full copy";
            b.column.InsertTie(0, Tie(0.0), -1);
            return answer;
        });
    };
    CFDataColumnShearCalc form(context);
    form.OnInitialUpdate();
    // The button depends on the ties of its own page's direction. None exist at first; after OK
    // the tie taken over for direction 0 enables it on page 0 only.
    EXPECT_FALSE(form.Page(0).IsEnabled(CFDataColumnShearCalc::kTieButton));
    dialog(forms::kIdCancel);
    form.OnCalc();
    EXPECT_EQ(ColumnStream(model), before);
    dialog(forms::kIdOk);
    form.OnCalc();
    // The reference taken at the start still shows the model's column, so OK must put the copy's
    // contents into it; the one tie is the dialog's, as Cancel brought none.
    EXPECT_EQ(column.GetTieCount(0), 1);
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_TRUE(form.Page(0).IsEnabled(CFDataColumnShearCalc::kTieButton));
    EXPECT_FALSE(form.Page(1).IsEnabled(CFDataColumnShearCalc::kTieButton));
}

TEST(ColumnShearForm, APageWithoutCasesAndItsShearBarsShownReadOnly) {
    FakeFormContext context;
    CPierColumnInfo& column = context.Model().GetColumnInfo();
    column.m_member.m_material.m_strSteelGrade = "SD345";
    // Both ties go to direction 1 while the grid checks read page 0, so page 0 has neither cases
    // nor ties.
    column.InsertTie(1, Tie(0.0), -1);
    column.InsertTie(1, Tie(2.5), -1);
    CFDataColumnShearCalc form(context);
    form.OnInitialUpdate();
    const GridCells& grid = form.Page(0).Grid();
    // Two heading rows and one placeholder row with "-" and "(未計算)". The capacity and result
    // buttons are hidden here, not merely disabled.
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Text(0, 1), "計算ｹｰｽ");
    EXPECT_EQ(grid.Text(1, 3), "ｹｰｽ名");
    EXPECT_EQ(grid.Text(2, 1), "-");
    EXPECT_EQ(grid.Text(2, 3), "(未計算)");
    EXPECT_EQ(grid.Text(2, 4), "-");
    EXPECT_FALSE(form.Page(0).IsShown(CFDataColumnShearCalc::kCapacityButton));
    EXPECT_FALSE(form.Page(0).IsShown(CFDataColumnShearCalc::kResultButton));
    context.opener.Answer<ShearBarListBlock>("CShearBar761Dlg", [](ShearBarListBlock& b) {
        EXPECT_FALSE(b.editable);
        EXPECT_EQ(b.grade, "SD345");
        EXPECT_EQ(b.ranges.size(), 2u);
        EXPECT_EQ(b.ranges[1]->m_dStoredValue, 2.5);
        // Emptying the list and answering OK must not reach the column: it still has both ties
        // afterwards and the document stays unmarked.
        b.ranges.clear();
        return forms::kIdOk;
    });
    form.OnShowTies(1);
    EXPECT_EQ(column.GetTieCount(1), 2);
    EXPECT_FALSE(context.doc.IsModified());
}

}  // namespace
}  // namespace pier::ui::test
