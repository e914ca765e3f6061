// What the abutment's ground, pile, footing, wall and parapet forms show and refuse: the values that
// do not apply (asterisks, greyed), the variants by edition, foundation and options, and the
// preconditions of the wall and parapet checks with their dialogs' Cancel.

#include <gtest/gtest.h>

#include <string>

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/body/body_blocks.h"
#include "common/rc/positions/check_position_root.h"
#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "abutment/ui/forms/foundation/ground_forms.h"
#include "abutment/ui/forms/member_material_forms.h"
#include "abutment/ui/forms/parapet/parapet_forms.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "calc_forms_fixture.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "tests/abutment/calc/support/small_abutments.h"

namespace abutment::ui::calc_forms_test {
namespace {

const std::string kStarsOf32(32, '*');

// A member material as its three dialogs leave it: the concrete of σck 24 the material starts with,
// the grade with its allowable stresses, and the modular ratio.
void EnterMemberMaterial(CRcMaterial& material) {
    material.m_strSteelGrade = "SD345";
    const double allowables[] = {180.0, 160.0, 200.0, 200.0, 200.0, 345.0};
    for (int kind = 0; kind < 6; ++kind) material.m_rebarAllow.SetValue(kind, allowables[kind]);
    material.m_dModularRatio = 15.0;
}

// The wall's backfill earth pressure as its dialog leaves it: coefficients computed from φ 30°.
void EnterWallEarthPressure(CTarvoACalc& model) { model.GetWallInfo().m_backfill.m_dPhi = 30.0; }

TEST(AbutmentGroundForms, ReferenceValuesFollowTheSizeEffectMethod) {
    CalcFormsContext context;
    CTarvoSafetyDirectInfo direct;
    direct.CopyFrom(context.Model().GetSafetyDirectRecord());
    direct.m_nSizeEffectFixed = 1;  // "1.0に固定"
    direct.m_dCo = 12.5;
    direct.SetSizeExponentsEntered(0);
    context.Model().SetSafetyDirectInfo(direct);
    g_UnitSystem = 1;

    CFDataSafeGraund3 form343(context);
    form343.OnInitialUpdate();
    EXPECT_EQ(form343.Shown().Text(CFDataSafeGraundBase::kCo), "");
    EXPECT_FALSE(form343.Shown().IsEnabled(CFDataSafeGraundBase::kCo));
    EXPECT_FALSE(form343.Shown().IsEnabled(CFDataSafeGraundBase::kCoCaption));

    CFDataSafeGraund4 form637(context);
    form637.OnInitialUpdate();
    EXPECT_EQ(form637.Shown().Text(CFDataSafeGraundBase::kCo), "12.5");
    EXPECT_TRUE(form637.Shown().IsEnabled(CFDataSafeGraundBase::kCo));
    for (int id : {CFDataSafeGraundBase::kLambda, CFDataSafeGraundBase::kNu, CFDataSafeGraundBase::kMu})
        EXPECT_EQ(form637.Shown().Text(id), "-1/3");
    EXPECT_EQ(form637.Shown().Text(1515), "kN/@RU[m][2]");
    // The pages are read-only; 637's pages show no slope group.
    EXPECT_EQ(form637.Page(1).editable, 0);
    EXPECT_STREQ(form637.Page(1).caption, "橋軸直角方向");
}

TEST(AbutmentGroundForms, SlopeGroupAppliesOnTheStepDirectionsPage) {
    CalcFormsContext context;
    ::abutment::test::ConfigureSmallAbutment(context.Model(), {1, 0, false, 1});  // step toward the left side
    CFDataSafeGraund2 form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Page(1).slopeGroup, 1);
    EXPECT_EQ(form.Page(0).slopeGroup, 0);
}

TEST(AbutmentPileArrangementForm, OneRowPerAxisShowsItAndTwoEmptyRows) {
    CalcFormsContext context;
    CPileArrangement& piles = context.Model().GetPileArrangement();
    piles.SetRowCount(0, 1);
    piles.SetRowCount(1, 1);
    piles.SetRowPosition(0, 0, 1.25);
    piles.SetRowInclination(0, 0, 5.0);
    piles.m_dDiameter = 1.2;
    piles.ResetMask();
    piles.CountPiles();
    CFDataSafetyPileArrangement form(context);
    form.OnInitialUpdate();
    const forms::GridCells& grid = form.RowGrid(0);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Text(0, 3), "斜角(度)");
    EXPECT_EQ(grid.Text(1, 0), "1");
    EXPECT_EQ(grid.Text(1, 1), "1.250");
    EXPECT_EQ(grid.Text(1, 2), "1");
    EXPECT_EQ(grid.Text(1, 3), "5.0");
    EXPECT_EQ(grid.Cell(1, 1)->alignment, forms::kAlignRight);
    EXPECT_EQ(grid.Text(2, 1), "");
    EXPECT_EQ(grid.Text(3, 3), "");
    EXPECT_EQ(form.Shown().Text(CFDataSafetyPileArrangement::kTotalCount), "1");
    EXPECT_EQ(form.Shown().Text(CFDataSafetyPileArrangement::kDiameter), "1.200") << "the pile diameter (2021)";

    // No base width along the axes: refused before the dialog.
    form.OnSettings();
    EXPECT_TRUE(context.opener.AskedFor().empty());
    ASSERT_EQ(context.Messages().size(), 1u);
    EXPECT_EQ(context.Messages()[0], "ﾌｰﾁﾝｸﾞ底面幅が設定されていません");
}

TEST(AbutmentFootingSettingForms, PilesAndEditionDecideWhatApplies) {
    CalcFormsContext context;
    g_CodeEdition = 2;
    CFDataFootingOption level1(context);
    CFDataFootingLV2Option level2(context);
    CMemberMaterialForm concrete(359, context, MaterialMember::Footing, MaterialDialog::Concrete);
    for (CFormBase* form : {static_cast<CFormBase*>(&level1), static_cast<CFormBase*>(&level2),
                            static_cast<CFormBase*>(&concrete)})
        form->OnInitialUpdate();
    // A direct foundation: the ground reaction applies, the soil-constant reduction does not.
    EXPECT_TRUE(level1.Shown().IsEnabled(1503));
    EXPECT_EQ(level2.Shown().Text(1686), kStarsOf32);
    EXPECT_FALSE(level2.Shown().IsEnabled(2002));
    // Edition index 2: no span upper-limit check, no τc.
    EXPECT_EQ(level1.Shown().Text(1504), kStarsOf32);
    EXPECT_FALSE(level1.Shown().IsEnabled(1863));
    EXPECT_EQ(level2.Shown().Text(1504), kStarsOf32);
    EXPECT_EQ(concrete.Shown().Text(CMemberMaterialForm::kTauC), "");
    EXPECT_FALSE(concrete.Shown().IsEnabled(CMemberMaterialForm::kTauCCaption));

    context.Model().SetFoundationType(1);
    g_CodeEdition = 4;
    context.Model().GetFootingOptionRecord().Set(kFootShearSpanCorrection, 1);
    level1.OnUpdate();
    level2.OnUpdate();
    concrete.OnUpdate();
    EXPECT_EQ(level1.Shown().Text(1503), kStarsOf32);
    EXPECT_FALSE(level1.Shown().IsEnabled(1503));
    EXPECT_FALSE(level1.Shown().IsEnabled(1792));
    EXPECT_TRUE(level2.Shown().IsEnabled(1686));
    EXPECT_EQ(level2.Shown().Text(1686), "低減しない");
    EXPECT_TRUE(level1.Shown().IsEnabled(1863));
    EXPECT_EQ(level1.Shown().Text(1504), "行う");
    EXPECT_TRUE(concrete.Shown().IsEnabled(CMemberMaterialForm::kTauCCaption));
}

TEST(AbutmentFootingSettingForms, Level2DataShowsKhcGOnlyForSeparateEarthPressureData) {
    CalcFormsContext context;
    context.Model().GetHorizontEnduranceInfo().m_data[0].SetValue(3, 0, 0.6);
    context.Model().GetHorizontEnduranceInfo().m_data[0].SetValue(3, 1, 0.7);
    CFDataFootingEqInfo form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataFootingEqInfo::kKhcG1), std::string(45, '*'));
    EXPECT_EQ(form.Shown().Text(CFDataFootingEqInfo::kCaseName), std::string(45, '*'));
    EXPECT_FALSE(form.Shown().IsEnabled(1853));
    context.Model().GetFootingOptionRecord().Set(kFootLevel2EarthPressure, 3);
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataFootingEqInfo::kKhcG1), "0.60");
    EXPECT_EQ(form.Shown().Text(CFDataFootingEqInfo::kKhcG2), "0.70");
    EXPECT_TRUE(form.Shown().IsEnabled(1856));
}

TEST(AbutmentFootingDimensionForms, CancelRestoresTheFootingTheDialogChangedLive) {
    CalcFormsContext context;
    ::abutment::test::ConfigureSmallAbutment(context.Model(), {2, 0, false, 0});
    CFDataStructFooting2 form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(1445), "0.400");  // HA3 of the two-step footing
    const CTarvoFootingShape before = context.Model().GetFootingShapeRecord();
    const double wallBefore = context.Model().GetStructWallRecord().m_dHW;
    context.opener.Answer<BodyEditTarget>("CFootingDimension345Dlg", [](BodyEditTarget& target) {
        CTarvoFootingShape shape = target.model->GetFootingShapeRecord();
        shape.m_dTop[StepProfile::H1] = 2.0;
        target.model->SetFootingShape(shape);
        return forms::kIdCancel;
    });
    form.OnSettings();
    EXPECT_EQ(context.Model().GetFootingShapeRecord().m_dTop, before.m_dTop);
    EXPECT_EQ(context.Model().GetFootingShapeRecord().m_dThickness, before.m_dThickness);
    EXPECT_EQ(context.Model().GetStructWallRecord().m_dHW, wallBefore);
    EXPECT_EQ(context.Model().GetSoilBlock().m_nOutlineValid, 0);
    EXPECT_EQ(context.viewUpdates, 1);
    EXPECT_FALSE(context.doc.IsModified());

    // OK: every position takes its section from the new footing at its next check.
    auto position = calc::GetFootingCheckRoot(context.Model(), 0, 0, 0, 1)->CreatePosition();
    position->m_nNeedsSetup = 0;
    calc::GetFootingCheckRoot(context.Model(), 0, 0, 0, 1)->InsertPosition(std::move(position), -1);
    context.opener.AnswerOk<BodyEditTarget>("CFootingDimension345Dlg");
    form.OnSettings();
    // (Clearing the footing results empties the lists; a position that stayed would be set up anew.)
    const CCheckPositionRoot* root = calc::GetFootingCheckRoot(context.Model(), 0, 0, 0, 1);
    for (std::size_t i = 0; i < root->GetPositionCount(0); ++i)
        EXPECT_EQ(root->GetPosition(static_cast<std::ptrdiff_t>(i))->m_nNeedsSetup, 1);
    EXPECT_TRUE(context.doc.IsModified());

    CFDataBodyStructFooting oneStep(context);
    oneStep.OnInitialUpdate();
    EXPECT_EQ(oneStep.Shown().Text(1445), "");
}

TEST(AbutmentPileReactionForm, NoPilesWarnsAndTheFirstUpdateRefreshesTheForces) {
    CalcFormsContext context;
    int refreshes = 0;
    CFDataFootingPileReact form(context, 0, [&](CTarvoACalc&) { return ++refreshes; });
    form.OnInitialUpdate();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(context.doc.IsModified());
    ASSERT_EQ(context.Messages().size(), 1u);
    EXPECT_EQ(context.Messages()[0], "杭が設定されていません");
    ASSERT_EQ(form.Pages().size(), 2u);
    EXPECT_EQ(form.Pages()[1].caption, "橋軸直角方向");
    EXPECT_EQ(form.Shown().Text(CFDataFootingPileReact::kPileHeadForces), "鉛直反力のみ");
    EXPECT_EQ(form.Shown().Text(CFDataFootingPileReact::kRowReaction), "同じ杭反力とする");

    // Once the footing bending is done, the forces are left as they are.
    context.Model().SetCalcDone(CTarvoACalc::kFootingBending, 1);
    CFDataFootingPileReact again(context, 0, [&](CTarvoACalc&) { return ++refreshes; });
    again.OnInitialUpdate();
    EXPECT_EQ(refreshes, 1);
}

// The form is made anew at each click on its item: the forces prepared at one click are kept for the
// next while the document is as they left it, and prepared again once a stored value has changed
// or another document has been made.
TEST(AbutmentPileReactionForm, TheForcesArePreparedAgainOnlyForAChangedDocument) {
    CalcFormsContext context;
    int refreshes = 0;
    const auto open = [&] {
        CFDataFootingPileReact form(context, 0, [&](CTarvoACalc&) { return ++refreshes; });
        form.OnInitialUpdate();
    };
    open();
    ASSERT_EQ(refreshes, 1);
    open();
    EXPECT_EQ(refreshes, 1) << "the forces were prepared again for a document that has not changed";
    context.Model().GetPileArrangement().m_nPileCount = 12;
    open();
    EXPECT_EQ(refreshes, 2) << "a changed pile count leaves the forces of before";
    open();
    EXPECT_EQ(refreshes, 2);
    context.doc.OnNewDocument();
    open();
    EXPECT_EQ(refreshes, 3) << "a new document takes the forces prepared for the one before";

    // A failed preparation is tried again at the next click.
    CFDataFootingPileReact failing(context, 0, [&](CTarvoACalc&) { ++refreshes; return 0; });
    context.Model().GetPileArrangement().m_nPileCount = 8;
    failing.OnInitialUpdate();
    EXPECT_EQ(refreshes, 4);
    open();
    EXPECT_EQ(refreshes, 5) << "forces that could not be prepared count as prepared";
}

// --- Wall ---

TEST(AbutmentWallForms, OptionsGreyWhatDoesNotApply) {
    CalcFormsContext context;
    g_CodeEdition = 3;
    CFDataWallOption form(context);
    form.OnInitialUpdate();
    const std::string stars42(42, '*');
    EXPECT_EQ(form.Shown().Text(CFDataWallOption::kHo), stars42);
    EXPECT_FALSE(form.Shown().IsEnabled(1777));
    for (int id : {1607, 1517, 1608, 1609, 1453}) EXPECT_EQ(form.Shown().Text(id), stars42);
    EXPECT_FALSE(form.Shown().IsEnabled(1610));
    g_CodeEdition = 2;
    context.Model().GetWallInfo().m_nMomentMethod = 1;
    context.Model().GetWallInfo().m_dZeroMomentHeight = 2.5;
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataWallOption::kHo), "2.500");
    EXPECT_TRUE(form.Shown().IsEnabled(1610));
    EXPECT_EQ(form.Shown().Text(1609), "D29");
}

// The form is kept between clicks, each display on the same controls: the parapet-top overload's
// row is blank and greyed once the overload is no longer loaded on the parapet, not left with the
// word of before.
TEST(AbutmentWallForms, ParapetOverloadRowIsBlankWithoutTheOverload) {
    CalcFormsContext context;
    COverloadInfo overload;
    context.Model().GetOverload(overload);
    overload.m_nParapetLoading = 1;
    context.Model().SetOverload(overload);
    context.Model().GetWallInfo().m_nParapetOverload = 1;
    CFDataWallOption form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(1617), GetConsiderName(1, 1)) << "the overload on the parapet shows its handling";
    EXPECT_TRUE(form.Shown().IsEnabled(1617));

    overload.m_nParapetLoading = 0;
    context.Model().SetOverload(overload);
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(1617), "") << "without the overload on the parapet its handling is blank";
    EXPECT_FALSE(form.Shown().IsEnabled(1617));
    EXPECT_FALSE(form.Shown().IsEnabled(1315));
}

// The parapet's computed earth pressure (form 584) is kept between clicks, each display on the same
// controls: once the document's earth pressure is another member's, the form shows none of the
// parapet's values and every row as the form first shows them, not the parapet's of before.
TEST(AbutmentParapetForms, EarthPressureOfAnotherMemberLeavesNoParapetValueShown) {
    CalcFormsContext context;
    CEarthPressInfo& ep = context.Model().GetParapetInfo().m_earthPressure;
    ep.m_nWallFrictionRule = 2;
    ep.m_dDeltaActive = 15.0;
    ep.m_dPhi = 30.0;
    context.doc.m_nEarthPressForm = {0, 0, 1};
    CFDataParapetEp form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(1392), "15.00") << "the parapet's entered δ";
    EXPECT_EQ(form.Shown().Text(1517), "30.00") << "the parapet's backfill φ";
    EXPECT_FALSE(form.Shown().IsShown(1395)) << "entered δ: the rule's row is hidden";

    context.doc.m_nEarthPressForm = {3, 0, 1};
    form.OnUpdate();
    for (int id : {1391, 1392, 1393, 1395, 1396, 1517, 1394, 1710})
        EXPECT_EQ(form.Shown().Text(id), "") << "control " << id << " keeps a parapet value under another member's earth pressure";
    for (int id : {1392, 1395, CFDataParapetEp::kRuleDeltaCaptions[0], CFDataParapetEp::kEnteredDeltaCaptions[1]})
        EXPECT_TRUE(form.Shown().IsShown(id)) << "control " << id << " stays hidden as the parapet's δ rule left it";
    EXPECT_TRUE(form.Shown().IsEnabled(1397)) << "the surcharge row is greyed as the parapet's display left it";

    context.doc.m_nEarthPressForm = {0, 0, 1};
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(1517), "30.00") << "the parapet's φ again once the form is the parapet's";
}

TEST(AbutmentWallForms, BendingGridKeepsSixRowsWithTwoSections) {
    CalcFormsContext context;
    CAbutTWallInfo& wall = context.Model().GetWallInfo();
    wall.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0);
    wall.SetSection(CAbutTWallInfo::CreateSectionRoot(1), 1);
    CFDataWallMomentCalc form(context);
    form.OnInitialUpdate();
    const forms::GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.Text(0, 2), "判定");
    EXPECT_EQ(grid.Text(1, 0), "1");
    EXPECT_EQ(grid.Text(1, 1).rfind("壁基部 ～ ", 0), 0u);
    EXPECT_NE(grid.Text(2, 1).find("橋座位置"), std::string::npos);
    // Sections never checked are not OK.
    EXPECT_EQ(grid.Text(2, 2), "OUT");
    EXPECT_EQ(grid.Cell(2, 2)->foreColour, 255);
    EXPECT_EQ(grid.Text(3, 0), "");

    CalcFormsContext empty;
    CFDataWallMomentCalc none(empty);
    none.OnInitialUpdate();
    EXPECT_EQ(none.Shown().Grid().Text(1, 1), "(未計算)");
    EXPECT_EQ(none.Shown().Grid().Text(1, 2), "-");
}

TEST(AbutmentWallForms, BendingButtonChecksItsInputAndCancelRestoresTheWall) {
    CalcFormsContext context;
    int waterRuns = 0, waterAnswer = 1;
    WallFormRuns runs{[&](CTarvoACalc&) { ++waterRuns; return waterAnswer; },
                      [](CTarvoACalc&, CAbutTWallInfo&) { return 1; }};
    CFDataWallMomentCalc form(context, &runs);
    form.OnCalculate();
    ::abutment::test::ConfigureSmallAbutment(context.Model(), {});
    form.OnCalculate();
    ::abutment::test::AddSmallCase(context.Model(), 0, CaseInertiaDirection::None);
    EnterMemberMaterial(context.Model().GetWallInfo().m_member.m_material);
    EnterWallEarthPressure(context.Model());
    waterAnswer = 0;
    form.OnCalculate();
    const std::vector<std::string> expected = {"竪壁高または竪壁幅が設定されていません", "橋軸方向に荷重ｹｰｽが設定されていません"};
    ASSERT_GE(context.Messages().size(), 2u);
    EXPECT_EQ(context.Messages()[0], expected[0]);
    EXPECT_EQ(context.Messages()[1], expected[1]);
    EXPECT_EQ(waterRuns, 1);
    ASSERT_EQ(context.Messages().size(), 3u);
    EXPECT_EQ(context.Messages().back(), "竪壁と水位の関係ﾁｪｯｸに失敗しました");
    EXPECT_TRUE(context.opener.AskedFor().empty());

    // The dialog calculates on the record; Cancel puts the record back.
    waterAnswer = 1;
    context.recorder.Clear();
    context.opener.Answer<WallMomentBlock>("CWallMomentDlg", [](WallMomentBlock& block) {
        CAbutTWallInfo& edited = block.document->GetModel().GetWallInfo();
        edited.SetSection(CAbutTWallInfo::CreateSectionRoot(0), 0);
        edited.SetBendingDone(1);
        return forms::kIdCancel;
    });
    form.OnCalculate();
    EXPECT_TRUE(context.Messages().empty());
    {
        ASSERT_EQ(context.opener.AskedFor().size(), 1u);
        EXPECT_EQ(context.Model().GetWallInfo().GetSectionCount(), 0u);
        EXPECT_EQ(context.Model().GetWallInfo().IsBendingDone(), 0);
        EXPECT_FALSE(context.doc.IsModified());
        // The top of the checked range was set before the dialog and stays.
        EXPECT_DOUBLE_EQ(context.Model().GetWallInfo().m_bending[0].m_dCheckedHeight,
                         context.Model().GetStructWallRecord().m_dHw - context.Model().GetStructWallRecord().m_dHP);
    }
}

// A wall whose backfill earth pressure was never entered is not checked: the form says so before any
// calculation (the new document's φ 0 without cohesion would give Ka = 1, entered values of 0 no
// pressure at all), and the check runs once the earth pressure is there, a cohesive backfill too.
TEST(AbutmentWallForms, BendingButtonSaysSoWhenTheWallsEarthPressureIsNotEntered) {
    struct Record {
        const char* what;
        void (*enter)(CEarthPressInfo&);
        bool checked;
    };
    const Record records[] = {
        {"a new document's record: coefficients from φ 0", [](CEarthPressInfo&) {}, false},
        {"pressures entered, all 0", [](CEarthPressInfo& r) { r.m_nInputMethod = 1; }, false},
        {"coefficients entered, all 0", [](CEarthPressInfo& r) { r.m_nInputMethod = 2; }, false},
        {"coefficients from φ 30", [](CEarthPressInfo& r) { r.m_dPhi = 30.0; }, true},
        // A purely cohesive backfill, as the earth-pressure dialog accepts it: a backfill all the same.
        {"coefficients from φ 0 with a cohesion C 20", [](CEarthPressInfo& r) { r.m_dC = 20.0; }, true},
        {"an ordinary pressure entered", [](CEarthPressInfo& r) {
             r.m_nInputMethod = 1;
             r.m_input[0].m_dPh[0] = 12.0;
         }, true},
        {"a seismic coefficient entered", [](CEarthPressInfo& r) {
             r.m_nInputMethod = 2;
             r.m_dKH[1] = 0.5;
         }, true},
    };
    for (const Record& record : records) {
        SCOPED_TRACE(record.what);
        CalcFormsContext context;
        ::abutment::test::ConfigureSmallAbutment(context.Model(), {});
        ::abutment::test::AddSmallCase(context.Model(), 0, CaseInertiaDirection::None);
        EnterMemberMaterial(context.Model().GetWallInfo().m_member.m_material);
        record.enter(context.Model().GetWallInfo().m_backfill);
        int waterRuns = 0;
        WallFormRuns runs{[&](CTarvoACalc&) { ++waterRuns; return 1; }, [](CTarvoACalc&, CAbutTWallInfo&) { return 1; }};
        context.opener.Answer<WallMomentBlock>("CWallMomentDlg", [](WallMomentBlock&) { return forms::kIdCancel; });
        CFDataWallMomentCalc form(context, &runs);
        form.OnCalculate();
        if (record.checked) {
            EXPECT_TRUE(context.Messages().empty());
            EXPECT_EQ(context.opener.AskedFor().size(), 1u) << "the bending dialog did not open";
        } else {
            ASSERT_EQ(context.Messages().size(), 1u);
            EXPECT_EQ(context.Messages()[0], "竪壁の土圧が設定されていません\n竪壁の設計の「土圧」で土圧のﾃﾞｰﾀを入力してください");
            EXPECT_TRUE(context.opener.AskedFor().empty()) << "the wall was checked without its earth pressure";
            EXPECT_EQ(waterRuns, 0);
        }
    }
}

TEST(AbutmentWallForms, FirstBendingOkDropsSectionsAboveTheCheckedRange) {
    CalcFormsContext context;
    ::abutment::test::ConfigureSmallAbutment(context.Model(), {});
    ::abutment::test::AddSmallCase(context.Model(), 0, CaseInertiaDirection::None);
    EnterMemberMaterial(context.Model().GetWallInfo().m_member.m_material);
    EnterWallEarthPressure(context.Model());
    const CTarvoStructWall& structure = context.Model().GetStructWallRecord();
    const double top = structure.m_dHw - structure.m_dHP;
    WallFormRuns runs{[](CTarvoACalc&) { return 1; }, [](CTarvoACalc&, CAbutTWallInfo&) { return 1; }};
    CFDataWallMomentCalc form(context, &runs);
    // The dialog places the base, a change below the top and two at and above it.
    context.opener.Answer<WallMomentBlock>("CWallMomentDlg", [top](WallMomentBlock& block) {
        CAbutTWallInfo& wall = block.document->GetModel().GetWallInfo();
        const double heights[] = {0.0, top - 1.0, top, top + 0.5};
        for (int i = 0; i < 4; ++i) {
            auto root = CAbutTWallInfo::CreateSectionRoot(i == 0 ? 0 : 1);
            root->GetBentBarArrangement()->m_dValues[0] = heights[i];
            wall.SetSection(std::move(root), i);
        }
        wall.SetBendingDone(1);
        return forms::kIdOk;
    });
    form.OnCalculate();
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(context.Model().GetWallInfo().GetSectionCount(), 2u);
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_EQ(form.Shown().Grid().Text(2, 1), FormatNumberTrimmed("%10.3f", top - 1.0) + " m ～ 橋座位置");
}

TEST(AbutmentWallForms, ShearBeforeBendingOpensNothing) {
    CalcFormsContext context;
    CFDataWallShearCalc form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
    ASSERT_EQ(context.Messages().size(), 1u);
    EXPECT_EQ(context.Messages()[0], "曲げﾓｰﾒﾝﾄに対する照査を行っていません");
    EXPECT_TRUE(context.opener.AskedFor().empty());
}

// --- Parapet ---

TEST(AbutmentParapetForms, OldEditionsShowNoDeviceAndKeepItsOption) {
    CalcFormsContext context;
    g_CodeEdition = 2;
    context.Model().GetParapetInfo().m_nDevice = 1;
    CFDataParapetOption form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(1380), "設置しない");
    EXPECT_FALSE(form.Shown().IsEnabled(1380));
    EXPECT_FALSE(form.Shown().IsEnabled(1381));
    context.opener.Answer<ParapetOptionSheetBlock>("CPSheetParapetOption", [](ParapetOptionSheetBlock& block) {
        EXPECT_EQ(block.options[12], 0);
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_EQ(context.Model().GetParapetInfo().m_nDevice, 1);
}

TEST(AbutmentParapetForms, DeviceTLoadAndUnitsFollowTheOptions) {
    CalcFormsContext context;
    CParapetInfo& parapet = context.Model().GetParapetInfo();
    parapet.m_nBufferShape = 0;
    parapet.m_nApproachSlab = 1;
    parapet.m_tLoad.m_dT = 100.0;
    g_UnitSystem = 0;
    CFDataFallingBridgeUnit device(context);
    CFDataParapetTLoadInfo tLoad(context);
    device.OnInitialUpdate();
    tLoad.OnInitialUpdate();
    EXPECT_EQ(device.Shown().Text(1778), "緩衝材の直径");
    EXPECT_EQ(device.Shown().Text(1325), "Ｄ");
    EXPECT_EQ(device.Shown().Text(1524), std::string(25, '*'));
    EXPECT_FALSE(device.Shown().IsEnabled(1728));
    EXPECT_EQ(tLoad.Shown().Text(1425), "100.00");
    EXPECT_EQ(tLoad.Shown().Text(1426), "tf");
    // With the approach slab the loaded lengths a and b are not taken; W is, from the edition index 3
    // on, where the slab's seat takes R = Rf + T/(W/2).
    for (const auto& [edition, widthShown] : {std::pair{2, false}, std::pair{4, true}}) {
        SCOPED_TRACE(testing::Message() << "edition " << edition);
        g_CodeEdition = edition;
        tLoad.OnUpdate();
        for (int id : {1147, 1524}) {
            EXPECT_EQ(tLoad.Shown().Text(id), std::string(25, '*'));
            EXPECT_FALSE(tLoad.Shown().IsEnabled(id));
        }
        EXPECT_EQ(tLoad.Shown().Text(1427), widthShown ? "2.750" : std::string(25, '*'));
        EXPECT_EQ(tLoad.Shown().IsEnabled(1427), widthShown) << "W the slab's seat takes is not shown";
    }
    g_UnitSystem = 1;
    tLoad.OnUpdate();
    EXPECT_EQ(tLoad.Shown().Text(1425), "100.0");
    EXPECT_EQ(tLoad.Shown().Text(1426), "kN");
}

TEST(AbutmentParapetForms, BendingCheckNeedsTheParapetSizeAndCancelRestoresTheRecord) {
    CalcFormsContext context;
    CTarvoStructWall wall;
    context.Model().GetStructWall(wall);
    wall.m_dHP = 1.2;
    wall.m_dBP = 0.0;
    context.Model().SetStructWall(wall);
    CFDataParapetMomentCalc form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
    ASSERT_EQ(context.Messages().size(), 1u);
    EXPECT_EQ(context.Messages()[0], "ﾊﾟﾗﾍﾟｯﾄ高またはﾊﾟﾗﾍﾟｯﾄ幅が設定されていません");
    EXPECT_TRUE(context.opener.AskedFor().empty());

    ::abutment::test::ConfigureSmallAbutment(context.Model(), {});
    EnterMemberMaterial(context.Model().GetParapetInfo().m_member.m_material);
    context.recorder.Clear();
    context.opener.Answer<ParapetMomentBlock>("CParapetMomentDlg", [](ParapetMomentBlock& block) {
        block.document->GetModel().GetParapetInfo().SetMomentDone(1);
        block.document->SetModifiedFlag(true);
        return forms::kIdCancel;
    });
    form.OnCalculate();
    EXPECT_TRUE(context.Messages().empty());
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    {
        EXPECT_EQ(context.Model().GetParapetInfo().m_nMomentDone, 0);
        EXPECT_FALSE(context.doc.IsModified());
        // The wall's dimensions were taken into the record before the dialog and stay.
        EXPECT_DOUBLE_EQ(context.Model().GetParapetInfo().m_dBP, 0.4);
    }
    EXPECT_EQ(form.Shown().Grid().Text(1, 1), "-");
    EXPECT_EQ(form.Shown().Grid().Text(0, 2), "背面側");
}

// The fall-prevention device of a parapet under edition index 4 with every value its checks take,
// as the device dialog and the load-case form leave them: the design force HF set automatically
// from the dead-load reaction Rd 400 kN of the first bridge-axis case (HF = 1.5 × 400 = 600 kN),
// acting y 0.5 m above the bridge seat, n 2 devices (Sp = 600 / 2 = 300 kN), a round buffer of D
// 0.3 m, the outermost steel members L 0 apart (one member).
void EnterFallPreventionDevice(CTarvoACalc& model) {
    g_CodeEdition = 4;
    ::abutment::test::AddSmallCase(model, 0, CaseInertiaDirection::None)
        .m_superload.SetValue(SuperloadQuantity::DeadLoadV, 400.0);
    CParapetInfo& p = model.GetParapetInfo();
    p.m_nDevice = 1;
    p.m_nDeviceForceMode = 0;
    p.m_nPunchingForceMode = 0;
    p.m_nBufferShape = 0;
    p.m_dY = 0.5;
    p.m_nDeviceCount = 2;
    p.m_dBufferH = 0.3;
    p.m_dBufferB = 0.0;
    p.m_dLs = 0.0;
}

// A device value that its check cannot do without is refused before the check, with the message
// that names it, and nothing is judged: left at 0 the device was judged on nothing ("Mu 3310.7 ≧
// Mo 0.0 ･･･ OK" with y 0, "τ = 0 ≦ τa3 ･･･ OK" with n or D 0). The bending check takes HF and y,
// the shear check HF, the punching force (n, or Sp entered) and the buffer; L may be 0, and an
// edition that knows no device reads none of them.
TEST(AbutmentParapetForms, TheDevicesChecksRefuseTheValuesTheyCannotDoWithout) {
    const struct {
        const char* what;
        bool shear;
        void (*change)(CTarvoACalc&);
        const char* message;  // empty: the check's dialog opens
    } rows[] = {
        {"every value", false, [](CTarvoACalc&) {}, ""},
        {"Rd 0 (HF set automatically)", false,
         [](CTarvoACalc& m) {
             m.GetCalcCases().GetCalcCase(0, 0)->m_superload.SetValue(SuperloadQuantity::DeadLoadV, 0.0);
         },
         "落橋防止構造の設計に用いる上部構造の死荷重反力が設定されていません"},
        {"HF entered as 0", false, [](CTarvoACalc& m) { m.GetParapetInfo().m_nDeviceForceMode = 1; },
         "落橋防止構造の設計に用いる地震力が設定されていません"},
        {"HF entered", false,
         [](CTarvoACalc& m) {
             m.GetParapetInfo().m_nDeviceForceMode = 1;
             m.GetParapetInfo().m_dHF = 500.0;
         },
         ""},
        {"y 0", false, [](CTarvoACalc& m) { m.GetParapetInfo().m_dY = 0.0; },
         "落橋防止構造の橋座面からの作用位置が設定されていません"},
        {"y 0 under edition index 2", false,
         [](CTarvoACalc& m) {
             g_CodeEdition = 2;
             m.GetParapetInfo().m_dY = 0.0;
         },
         ""},
        {"n 0 (the bending check takes no n)", false, [](CTarvoACalc& m) { m.GetParapetInfo().m_nDeviceCount = 0; }, ""},
        {"every value", true, [](CTarvoACalc&) {}, ""},
        {"n 0", true, [](CTarvoACalc& m) { m.GetParapetInfo().m_nDeviceCount = 0; },
         "落橋防止構造の設置数が設定されていません"},
        {"Sp entered as 0", true, [](CTarvoACalc& m) { m.GetParapetInfo().m_nPunchingForceMode = 1; },
         "落橋防止構造の設計押抜きせん断力が設定されていません"},
        {"Sp entered, n 0", true,
         [](CTarvoACalc& m) {
             m.GetParapetInfo().m_nPunchingForceMode = 1;
             m.GetParapetInfo().m_dSp = 250.0;
             m.GetParapetInfo().m_nDeviceCount = 0;
         },
         ""},
        {"D 0", true, [](CTarvoACalc& m) { m.GetParapetInfo().m_dBufferH = 0.0; },
         "落橋防止構造の緩衝材の直径が設定されていません"},
        {"a rectangular buffer of B 0", true, [](CTarvoACalc& m) { m.GetParapetInfo().m_nBufferShape = 1; },
         "落橋防止構造の緩衝材の横幅が設定されていません"},
        {"a rectangular buffer of H 0", true,
         [](CTarvoACalc& m) {
             m.GetParapetInfo().m_nBufferShape = 1;
             m.GetParapetInfo().m_dBufferH = 0.0;
             m.GetParapetInfo().m_dBufferB = 0.5;
         },
         "落橋防止構造の緩衝材の縦幅が設定されていません"},
        {"HF entered as 0", true, [](CTarvoACalc& m) { m.GetParapetInfo().m_nDeviceForceMode = 1; },
         "落橋防止構造の設計に用いる地震力が設定されていません"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.shear ? "shear: " : "bending: ") + row.what);
        CalcFormsContext context;
        ::abutment::test::ConfigureSmallAbutment(context.Model(), {});
        EnterMemberMaterial(context.Model().GetParapetInfo().m_member.m_material);
        EnterFallPreventionDevice(context.Model());
        row.change(context.Model());
        CParapetInfo& parapet = context.Model().GetParapetInfo();
        if (row.shear) parapet.SetMomentDone(1);  // as the bending check leaves it
        const CFallingBridgeResult before = parapet.m_device;
        context.opener.Answer<ParapetMomentBlock>("CParapetMomentDlg", [](ParapetMomentBlock&) { return forms::kIdCancel; });
        context.opener.Answer<ParapetShearBlock>("CParapetShearDlg", [](ParapetShearBlock&) { return forms::kIdCancel; });
        if (row.shear) {
            CFDataParapetShearCalc form(context);
            form.OnCalculate();
        } else {
            CFDataParapetMomentCalc form(context);
            form.OnCalculate();
        }
        const std::string expected = row.message;
        if (expected.empty()) {
            EXPECT_TRUE(context.Messages().empty()) << "refused: " << context.Messages().front();
            EXPECT_EQ(context.opener.AskedFor().size(), 1u) << "the check's dialog did not open";
            continue;
        }
        ASSERT_EQ(context.Messages().size(), 1u) << "the device was checked on a value of 0 without a word";
        EXPECT_EQ(context.Messages()[0], expected);
        EXPECT_EQ(context.recorder.Shown()[0].icon, platform::MessageIcon::Warning);
        EXPECT_TRUE(context.opener.AskedFor().empty()) << "the check ran on the missing value";
        EXPECT_EQ(parapet.m_device.m_dMo, before.m_dMo);
        EXPECT_EQ(parapet.m_device.m_nMomentOk, 0) << "the device was judged";
        EXPECT_EQ(parapet.m_device.m_nPunchingOk, 0) << "the device was judged";
        EXPECT_EQ(parapet.m_device.m_nAllOk, 0) << "the device was judged";
        EXPECT_FALSE(context.doc.IsModified());
    }
}

TEST(AbutmentParapetForms, ShearWithoutBendingOpensNothing) {
    CalcFormsContext context;
    CFDataParapetShearCalc form(context);
    form.OnCalculate();
    ASSERT_EQ(context.Messages().size(), 1u);
    EXPECT_EQ(context.Messages()[0], "胸壁のﾓｰﾒﾝﾄに対する照査を行なっていません");
    EXPECT_TRUE(context.opener.AskedFor().empty());
}

}  // namespace
}  // namespace abutment::ui::calc_forms_test
