// The check runs of footing positions on the small pier of the stability tests (direct foundation,
// centred 2 × 3 m column, B-B the heel end 3 m beyond the column face), with the arrangement and
// the footing dialogs played by scripted answerers.

#include "pier/calc/footing/footing_check_runs.h"

#include "pier/calc/checks/preconditions.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_shear_records.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/steel_bar_table_scope.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_check_dialogs.h"
#include "pier/calc/footing/footing_section_data.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/footing/footing_option.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace pier::calc {
namespace {

// Plays the arrangement dialog: on OK writes one layer of bars at 100 mm into the chosen section.
class FootingBarsChooser : public CRcArrangeChooser {
public:
    int RunSelection(int, CRcArrangeDesign& design) override {
        ++calls;
        if (answer != 1) return answer;
        CRcBase& section = *design.m_pSections[0]->GetSection();
        CRcSteelBarDan* layout = section.GetBarLayout(0);
        layout->SetLayerCount(1);
        CRcSteelBarInfo* layer = layout->GetLayer(0);
        layer->SetCover(100.0);
        layer->SetLayerArea(area);
        layer->SetBarName("D25");
        section.CalcRebarSums(*design.m_pMember, 0.0);
        layout->SetProvidedArea(area);
        layout->SetBarCentroid(100.0);
        return 1;
    }
    int calls = 0;
    int answer = 1;
    double area = 20000.0;
};

// Plays dialogs 468, 469 and 427.
class ScriptedFootingDialogs : public FootingCheckDialogs {
public:
    int EditSection(CheckSectionData& data, const std::function<void(CheckSectionData&)>& defaults) override {
        edited.push_back(data);
        if (pressDefaults) defaults(data);
        if (edit) edit(data);
        return sectionAnswer;
    }
    int ConfirmStirrups(StirrupChoice& choice) override {
        titles.push_back(choice.title);
        return stirrupAnswer;
    }
    std::vector<CheckSectionData> edited;
    std::vector<std::string> titles;
    std::function<void(CheckSectionData&)> edit;
    bool pressDefaults = false;
    int sectionAnswer = 1;
    int stirrupAnswer = 1;
};

class FootingRuns : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        ASSERT_EQ(LoadSteelBarTable(), 1);
        pier_calc_test::PrepareStability(model);
        ASSERT_EQ(CalcStability(model), 1);
        ASSERT_EQ(CheckDirectFoundation(model), 1);
        CRcMaterial& material = model.GetFootingMemberRecord().m_material;
        material.m_strSteelGrade = "SD345";
        material.m_dModularRatio = 15.0;
        material.m_dDesignStrength = 24.0;
        material.m_dSteelModulus = 200000.0;
        material.m_dConcreteModulus = 25000.0;
        material.m_dUltimateStrain = 0.0035;
        material.m_rebarAllow.SetValue(kSteelAllowGeneral, 180.0);
        material.m_rebarAllow.SetValue(kSteelAllowSeismic, 300.0);
        material.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
        material.m_concreteAllow.SetAllowableStress(kConcreteBendingCompression, 8.0);
    }
    // A user position of the list at distance x, with its default section data.
    CRcPosition& AddPosition(int shear, int section, int side, int level1, double x) {
        CCheckPositionRoot& root = *GetFootingCheckRoot(model, shear, section, side, level1);
        auto p = root.CreatePosition();
        p->m_dDistance = x;
        p->m_dReference = x - 1.0;
        const std::ptrdiff_t i = root.InsertPosition(std::move(p), -1);
        CRcPosition& position = *root.GetPosition(i);
        if (shear != 0)
            InitShearSectionData(model, position, section, side, level1);
        else
            InitMomentSectionData(model, position, section, side, level1);
        return position;
    }

    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope steelBars{{}};
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scopedMessages{messages};
    FootingBarsChooser chooser;
    ScopedRcArrangeChooser scopedChooser{chooser};
    ScriptedFootingDialogs dialogs;
    ScopedFootingCheckDialogs scopedDialogs{dialogs};
    CTarvoPCalc model;
};

TEST_F(FootingRuns, LevelOneBendingStressesMatchTheCrackedSection) {
    CRcPosition& position = AddPosition(0, 1, 1, 1, 1.0);
    ASSERT_EQ(RunBendingCheck(model, 1, 1, position, GetFootingCheckRoot(model, 0, 1, 0, 1)), 1);
    EXPECT_EQ(chooser.calls, 1);
    ASSERT_EQ(position.GetResultCount(), 5u) << "one result per stability result of the bridge axis";
    EXPECT_EQ(position.IsEnabled(), 1);
    // Case A: the heel overhang's own weight (moment 698.3 about the face) against the ground
    // reaction (3156.3); the soil on it does not act on the lower bars ("下側引張時の上載土" off):
    // M = 698.3 − 3156.3 = −2458.0 kN·m.
    const auto* a = dynamic_cast<const CRcBeamMomentResult*>(position.GetResult(0, 0));
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->GetMoment(), -2458.0, 1e-9);
    ASSERT_EQ(a->IsCalculated(), 1);
    // The cracked rectangle: with b and d of the section chosen, p = As/(b·d), n = 15,
    // k = √(2np + (np)²) − np, j = 1 − k/3, σs = M/(As·j·d), σc = 2M/(k·j·b·d²).
    const CRcBase& s = *position.GetBentBarArrangement()->GetSection();
    const double b = s.GetWidth(), d = s.GetHeight() - 100.0, as = 20000.0;
    const double np = 15.0 * as / (b * d);
    const double k = std::sqrt(2.0 * np + np * np) - np;
    const double j = 1.0 - k / 3.0;
    const double m = 2458.0e6;
    EXPECT_NEAR(a->m_dSigmaS, m / (as * j * d), 0.05);
    EXPECT_NEAR(a->m_dSigmaC, 2.0 * m / (k * j * b * d * d), 0.01);
    EXPECT_DOUBLE_EQ(position.m_dD, d);
    EXPECT_EQ(position.GetCalculatedCount(), 5);
}

TEST_F(FootingRuns, CancelledArrangementLeavesTheResults) {
    CRcPosition& position = AddPosition(0, 1, 1, 1, 1.0);
    chooser.answer = 0;
    EXPECT_EQ(RunBendingCheck(model, 1, 1, position, nullptr), 0);
    EXPECT_EQ(position.GetResultCount(), 0u);
    EXPECT_EQ(position.IsEnabled(), 0);
    // The position lies at the column face: it is the section whose level the others take, and no
    // notice that the column face's check is missing comes with it.
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
}

// An allowable-stress increase factor of 0.001 (the load-case dialog accepts (0, 1000)) divides the
// allowable stresses by a thousand: the bars asked for would lie a fraction of a millimetre apart.
// The design offers nothing, says so, and the position stays uncalculated.
TEST_F(FootingRuns, AnArrangementNoBarsCanMeetIsNotOffered) {
    for (int direction = 0; direction < 2; ++direction)
        for (std::size_t i = 0; i < model.GetCalcCaseCount(direction); ++i)
            model.GetCalcCase(direction, static_cast<std::ptrdiff_t>(i))->m_dIncreaseFactor = 0.001;
    CRcPosition& position = AddPosition(0, 1, 1, 1, 1.0);
    EXPECT_EQ(RunBendingCheck(model, 1, 1, position, nullptr), 0);
    EXPECT_EQ(chooser.calls, 0);
    EXPECT_EQ(position.IsEnabled(), 0);
    std::vector<std::string> texts;
    for (const auto& shown : messages.Shown()) texts.push_back(shown.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), CRcArrangeDesign::kNoArrangement), texts.end());
}

TEST_F(FootingRuns, UpperBarsOnlyCheckCasesThatPutThemInTension) {
    CRcPosition& position = AddPosition(0, 1, 0, 1, 1.0);
    ASSERT_EQ(RunBendingCheck(model, 1, 0, position, nullptr), 1);
    std::int32_t calculated = 0;
    for (std::size_t i = 0; i < position.GetResultCount(); ++i) {
        const CRcResultBase* r = position.GetResult(static_cast<std::ptrdiff_t>(i), 0);
        EXPECT_EQ(r->IsCalculated() != 0, r->GetMoment() >= 0.0) << i;
        calculated += r->IsCalculated();
    }
    EXPECT_EQ(position.GetCalculatedCount(), calculated);
}

TEST_F(FootingRuns, LevelTwoBendingJudgesTheYieldMoment) {
    CEqLV2SuperStructWeightInfo& super = model.GetLevel2SuperWeight(0, 0);
    super.m_dKhcF = {0.5, 0.5};
    super.m_dKhcG = {0.5, 0.5};
    ASSERT_EQ(BuildLevel2Cases(model), 1);
    CRcPosition& position = AddPosition(0, 1, 1, 0, 1.0);
    ASSERT_EQ(RunEqBendingCheck(model, 1, 1, position, nullptr, 0), 1) << (messages.Shown().empty() ? "" : messages.Shown().back().text);
    ASSERT_GT(position.GetResultCount(), 0u);
    for (std::size_t i = 0; i < position.GetResultCount(); ++i) {
        const auto* r = dynamic_cast<const CRcFootingYieldMomentInfo*>(position.GetResult(static_cast<std::ptrdiff_t>(i), 0));
        ASSERT_NE(r, nullptr);
        if (r->IsCalculated() == 0) continue;
        EXPECT_GT(r->m_dMy, 0.0);
        EXPECT_EQ(r->m_nMomentOk, std::fabs(r->GetMoment()) <= r->m_dMy ? 1 : 0);
        EXPECT_EQ(r->m_nJudgement, r->m_nMomentOk != 0 && r->m_nRatioOk != 0 ? 1 : 0);
    }
    // Stored only: the first result's yield values go to every result, no dialog.
    chooser.calls = 0;
    ASSERT_EQ(RunEqBendingCheck(model, 1, 1, position, nullptr, 1), 1);
    EXPECT_EQ(chooser.calls, 0);
    // Bars kept (a document read): the forces are computed again, so a moment spoiled in between
    // comes back, and the bars stay as they are, no dialog.
    const double moment = position.GetResult(0, 0)->GetMoment();
    const double area = position.GetBentBarArrangement()->GetSection()->GetFaceBarArea(1);
    position.GetResult(0, 0)->SetMoment(moment + 1000.0);
    ASSERT_EQ(RunEqBendingCheck(model, 1, 1, position, nullptr, kEqBendingKeepBars), 1);
    EXPECT_EQ(chooser.calls, 0);
    EXPECT_DOUBLE_EQ(position.GetResult(0, 0)->GetMoment(), moment);
    EXPECT_DOUBLE_EQ(position.GetBentBarArrangement()->GetSection()->GetFaceBarArea(1), area);
}

// Level-2 lower bars take negative moments: |M| is what must stay within My. A layer of 1000 mm²
// yields at As·σsy·z with the lever z between 0.9·d and d (1000·345·d ≈ 0.5 MN·m at d 1.4 m), far
// below the heel's level-2 moments, so every calculated case fails and the position with it.
TEST_F(FootingRuns, LevelTwoLowerBarsFailWhereTheMomentExceedsTheYieldMoment) {
    CEqLV2SuperStructWeightInfo& super = model.GetLevel2SuperWeight(0, 0);
    super.m_dKhcF = {0.5, 0.5};
    super.m_dKhcG = {0.5, 0.5};
    ASSERT_EQ(BuildLevel2Cases(model), 1);
    chooser.area = 1000.0;
    CRcPosition& position = AddPosition(0, 1, 1, 0, 1.0);
    ASSERT_EQ(RunEqBendingCheck(model, 1, 1, position, nullptr, 0), 1);
    int checked = 0;
    for (std::size_t i = 0; i < position.GetResultCount(); ++i) {
        const auto* r = dynamic_cast<const CRcFootingYieldMomentInfo*>(position.GetResult(static_cast<std::ptrdiff_t>(i), 0));
        ASSERT_NE(r, nullptr);
        if (r->IsCalculated() == 0) continue;
        ++checked;
        ASSERT_LT(r->GetMoment(), 0.0) << "a lower-bar case with the upper face in tension";
        const double AsSigmaSyD = 1000.0 * 345.0 * r->m_dD / 1e6;  // kN·m
        EXPECT_LE(r->m_dMy, AsSigmaSyD) << "d " << r->m_dD;
        EXPECT_GE(r->m_dMy, 0.9 * AsSigmaSyD) << "d " << r->m_dD;
        ASSERT_GT(-r->GetMoment(), r->m_dMy);
        EXPECT_EQ(r->m_nMomentOk, 0) << "|M| " << -r->GetMoment() << " above My " << r->m_dMy
                                     << " is judged OK: the negative moment of the lower bars compared without its sign";
        EXPECT_EQ(r->m_nJudgement, 0);
    }
    ASSERT_GT(checked, 0);
    EXPECT_EQ(position.m_nPositionOk, 0);
    EXPECT_EQ(position.GetNgCount(), checked);
}

// C-C runs across the step (along the bridge axis): its section is the footing's own, H = the
// thinnest footing over the profile, 1.0 m, and the width across the section along the axis, before
// and after the bars are chosen at both levels; the RC routines must not turn it to the forces'
// direction (once H = the width, d = H − 100 = 7900). By hand, bars at 100 mm: d = 900 mm;
// upper bars "柱幅のみ": b = the column's 2000 mm along the axis; level-2 lower bars:
// b = 2000 + 2·min(3000, 1000) = 4000 mm; Zc = b·1000²/6 on the width the check used.
TEST_F(FootingRuns, AcrossTheAxisTheSectionIsTheFootingsOwnAtBothLevels) {
    for (int index = 0; index < 2; ++index) {
        CEqLV2SuperStructWeightInfo& super = model.GetLevel2SuperWeight(1, index);
        super.m_dKhcF = {0.5, 0.5};
        super.m_dKhcG = {0.5, 0.5};
    }
    ASSERT_EQ(BuildLevel2Cases(model), 1);
    struct Run {
        int side, level1;
        double width;  // mm; 0: the width the lower bars' rule gives
    };
    for (const Run& run : {Run{0, 1, 2000.0}, Run{1, 1, 0.0}, Run{1, 0, 4000.0}}) {
        SCOPED_TRACE(testing::Message() << "side " << run.side << ", level " << (run.level1 ? 1 : 2));
        CRcPosition& position = AddPosition(0, 2, run.side, run.level1, 1.5);
        EXPECT_DOUBLE_EQ(position.m_dH, 1000.0);
        const int done = run.level1 != 0 ? RunBendingCheck(model, 2, run.side, position, nullptr)
                                         : RunEqBendingCheck(model, 2, run.side, position, nullptr, 0);
        ASSERT_EQ(done, 1) << (messages.Shown().empty() ? "" : messages.Shown().back().text);
        const CRcBase& section = *position.GetBentBarArrangement()->GetSection();
        EXPECT_DOUBLE_EQ(position.m_dH, 1000.0);
        EXPECT_DOUBLE_EQ(position.m_dD, 900.0);
        EXPECT_DOUBLE_EQ(section.GetHeight(), 1000.0);
        EXPECT_DOUBLE_EQ(section.GetWidth(), position.m_dB) << "the position records the width it was checked on";
        if (run.width > 0.0) { EXPECT_DOUBLE_EQ(position.m_dB, run.width); }
        // Evaluated once more on the stored bars (a document read), the section stays as it is.
        if (run.level1 == 0) {
            ASSERT_EQ(RunEqBendingCheck(model, 2, run.side, position, nullptr, kEqBendingKeepBars), 1);
            EXPECT_DOUBLE_EQ(section.GetHeight(), 1000.0);
        }
        int judged = 0;
        for (std::size_t i = 0; i < position.GetResultCount(); ++i) {
            const CRcResultBase* r = position.GetResult(static_cast<std::ptrdiff_t>(i), 0);
            if (r->IsCalculated() == 0) continue;
            ++judged;
            if (const auto* stress = dynamic_cast<const CRcBeamMomentResult*>(r)) {
                EXPECT_NEAR(stress->m_dZc, position.m_dB * 1000.0 * 1000.0 / 6.0, 1.0);
            }
            if (const auto* yield = dynamic_cast<const CRcFootingYieldMomentInfo*>(r)) { EXPECT_DOUBLE_EQ(yield->m_dD, 900.0); }
        }
        if (run.side == 1) { EXPECT_GT(judged, 0); }
    }
}

TEST_F(FootingRuns, ShearRunsOnTheBarsOfTheBendingPosition) {
    // Without a bending position the shear check has no bars: 0, silently.
    CRcPosition& shear = AddPosition(1, 1, 1, 1, 1.75);
    EXPECT_EQ(RunShearCheck(model, 1, 1, shear, 0), 0);
    EXPECT_TRUE(dialogs.titles.empty());

    CRcPosition& lower = AddPosition(0, 1, 1, 1, 1.0);
    ASSERT_EQ(RunBendingCheck(model, 1, 1, lower, nullptr), 1);
    CRcPosition& upper = AddPosition(0, 1, 0, 1, 1.0);
    ASSERT_EQ(RunBendingCheck(model, 1, 0, upper, nullptr), 1);
    InitShearSectionData(model, shear, 1, 1, 1);
    EXPECT_EQ(shear.GetBarPositionIndex(), 0);
    EXPECT_EQ(shear.GetBarPositionSide(), 1);

    // With dialogs: dialog 427 is titled by the section and the side; Cancel stops the run.
    dialogs.stirrupAnswer = 0;
    EXPECT_EQ(RunShearCheck(model, 1, 1, shear, 0), 0);
    ASSERT_EQ(dialogs.titles.size(), 1u);
    EXPECT_EQ(dialogs.titles[0], "B-B断面:下側鉄筋");
    dialogs.stirrupAnswer = 1;
    ASSERT_EQ(RunShearCheck(model, 1, 1, shear, 0), 1);
    EXPECT_EQ(shear.IsEnabled(), 1);
    ASSERT_GT(shear.GetResultCount(), 0u);
    const auto* first = dynamic_cast<const CRcBeamShearResult*>(shear.GetResult(0, 0));
    ASSERT_NE(first, nullptr);
    if (first->IsCalculated() != 0) {
        EXPECT_EQ(first->m_nTauA2Ok, first->m_dTauM <= first->m_dTauA2 ? 1 : 0);
    }
    // Silent: no dialog.
    dialogs.titles.clear();
    ASSERT_EQ(RunShearCheck(model, 1, 1, shear, 1), 1);
    EXPECT_TRUE(dialogs.titles.empty());
}

TEST_F(FootingRuns, RunningEveryShearListSetsOrClearsItsStatus) {
    CRcPosition& shear = AddPosition(1, 1, 1, 1, 1.75);
    shear.SetEnabled(1, 0);
    GetFootingCheckRoot(model, 1, 1, 1, 1)->UpdateEnabled();
    // Without bending positions the shear list is not needed: it is reset and 0x40 cleared.
    model.SetCalcDone(CalcBit::FootingShear1, 1);
    EXPECT_EQ(RunAllShearChecks(model), 1);
    EXPECT_EQ(GetFootingCheckRoot(model, 1, 1, 1, 1)->GetPositionCount(0), 0u);
    EXPECT_EQ(model.IsCalcDone(CalcBit::FootingShear1, 0), 0);

    // The lower shear takes its depth from the upper bending position: both sides are checked.
    for (int side = 0; side < 2; ++side) {
        CRcPosition& bending = AddPosition(0, 1, side, 1, 1.0);
        ASSERT_EQ(RunBendingCheck(model, 1, side, bending, nullptr), 1);
        GetFootingCheckRoot(model, 0, 1, side, 1)->UpdateEnabled();
    }
    CRcPosition& again = AddPosition(1, 1, 1, 1, 1.75);
    again.SetEnabled(1, 0);
    GetFootingCheckRoot(model, 1, 1, 1, 1)->UpdateEnabled();
    EXPECT_EQ(RunAllShearChecks(model), 1);
    EXPECT_NE(model.IsCalcDone(CalcBit::FootingShear1, 0), 0);
    EXPECT_TRUE(dialogs.titles.empty()) << "the run-all is silent";
}

TEST_F(FootingRuns, CollectionLevelWithoutAColumnFacePosition) {
    // No bending position at the column face: the mid-height there, after the message unless silent.
    EXPECT_DOUBLE_EQ(GetMomentCollectLevel(model, 1, 1, -1.0, 1, 1), 0.75);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_DOUBLE_EQ(GetMomentCollectLevel(model, 1, 1, -1.0, 1, 0), 0.75);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "B-B断面･下側鉄筋の柱端の曲げﾓｰﾒﾝﾄ照査が終了していないため\n柱端断面の中心高を曲げﾓｰﾒﾝﾄ集計位置とします");
    EXPECT_DOUBLE_EQ(GetMomentCollectLevel(model, 1, 1, 0.4, 1, 0), 0.4);
    // An enabled bending position at the face gives its own level.
    CRcPosition& face = AddPosition(0, 1, 1, 1, 1.0);
    face.SetEnabled(1, 0);
    face.m_dY = 0.6;
    EXPECT_DOUBLE_EQ(GetMomentCollectLevel(model, 1, 1, -1.0, 1, 0), 0.6);
}

// A refusal or notice of a footing check names what is missing: the list whose column-face bending
// check is not done (not the column's check), and, for a shear check without its bars, the bending
// check of the side it misses. The column-face position itself is checked without a notice.
TEST_F(FootingRuns, NoticesNameTheStepThatIsMissing) {
    // Level 1, B-B upper bars: the face position first, then one 0.75 m beyond it.
    CRcPosition& face = AddPosition(0, 1, 0, 1, 1.0);
    ASSERT_EQ(RunBendingCheck(model, 1, 0, face, nullptr), 1);
    EXPECT_TRUE(messages.Shown().empty()) << "the face position's own run: " << messages.Shown().front().text;
    CRcPosition& beyond = AddPosition(0, 1, 0, 1, 1.75);
    face.SetEnabled(0, 0);  // the face's check undone
    ASSERT_EQ(RunBendingCheck(model, 1, 0, beyond, nullptr), 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "B-B断面･上側鉄筋の柱端の曲げﾓｰﾒﾝﾄ照査が終了していないため\n柱端断面の中心高を曲げﾓｰﾒﾝﾄ集計位置とします");
    EXPECT_EQ(FaceCheckMissingText(2, 1, 0),
              "ﾚﾍﾞﾙ2地震時 C-C断面･下側鉄筋の柱端の曲げﾓｰﾒﾝﾄ照査が終了していないため\n柱端断面の中心高を曲げﾓｰﾒﾝﾄ集計位置とします");

    // A shear check of C-C's lower bars with no bending check of C-C: refused with its name, in a
    // run the user started; the runs over every list stay silent.
    messages.Clear();
    CRcPosition& shear = AddPosition(1, 2, 1, 1, 2.0);
    EXPECT_EQ(RunShearCheck(model, 2, 1, shear, 1), 0);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(RunShearCheck(model, 2, 1, shear, 0), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "C-C断面･下側鉄筋の曲げﾓｰﾒﾝﾄに対する照査が未計算です\n参照する軸方向鉄筋が特定できません");
}

// The footing's notices are calculation messages: their boxes carry the caption of every other
// calculation message of the program ("Velquin for Windows", as the input checks' "単位重量の値が
// 不正です"), the exclamation icon and an OK button.
TEST_F(FootingRuns, NoticesCarryTheCaptionOfTheCalculationMessages) {
    ReportBadUnitWeight("水");
    ASSERT_EQ(messages.Shown().size(), 1u);
    const platform::RecordingMessageService::Record calculations = messages.Shown()[0];
    EXPECT_EQ(calculations.caption, "Velquin for Windows");
    messages.Clear();
    struct Notice {
        const char* what;
        std::function<void()> run;
    };
    const Notice notices[] = {
        {"the face's check missing", [&] { GetMomentCollectLevel(model, 1, 1, -1.0, 1, 0); }},
        {"a shear check without its bars",
         [&] {
             CRcPosition& shear = AddPosition(1, 2, 1, 1, 2.0);
             RunShearCheck(model, 2, 1, shear, 0);
         }},
    };
    for (const Notice& n : notices) {
        SCOPED_TRACE(n.what);
        messages.Clear();
        n.run();
        ASSERT_EQ(messages.Shown().size(), 1u);
        const auto& shown = messages.Shown()[0];
        EXPECT_EQ(shown.caption, calculations.caption) << "the box has a caption of its own: " << shown.text;
        EXPECT_EQ(shown.icon, platform::MessageIcon::Warning);
        EXPECT_EQ(shown.buttons, platform::MessageButtons::Ok);
    }
}

TEST_F(FootingRuns, SectionDialogsEditTheDataAndTheirDefaultsRefillIt) {
    CRcPosition& position = AddPosition(1, 1, 1, 1, 2.0);
    position.m_nNeedsSetup = 1;
    dialogs.edit = [](CheckSectionData& data) {
        data.h = 1200.0;
        data.tanBeta = 0.25;
    };
    EXPECT_EQ(EditCheckSectionData(model, position, 1, 1, 1, 0, 1), 1);
    ASSERT_EQ(dialogs.edited.size(), 1u);
    // The defaults were computed first: B-B at x 2.0 lies at x 6 of the profile, on the vertical
    // riser of the raised underside: 1.5 − 0.5 thick; the whole 6 m width.
    EXPECT_DOUBLE_EQ(dialogs.edited[0].h, 1000.0);
    EXPECT_DOUBLE_EQ(dialogs.edited[0].b, 6000.0);
    EXPECT_EQ(dialogs.edited[0].reactionsFlag, 0);
    EXPECT_DOUBLE_EQ(position.m_dH, 1200.0);
    EXPECT_DOUBLE_EQ(position.GetSlopeLower(), 0.25);
    EXPECT_EQ(position.m_nNeedsSetup, 0);
    // "初期設定" refills; Cancel leaves the position.
    dialogs.edit = nullptr;
    dialogs.pressDefaults = true;
    EXPECT_EQ(EditCheckSectionData(model, position, 1, 1, 1, 0, 1), 1);
    EXPECT_DOUBLE_EQ(position.m_dH, 1000.0);
    dialogs.sectionAnswer = 0;
    position.m_dH = 1300.0;
    EXPECT_EQ(EditCheckSectionData(model, position, 1, 1, 1, 0, 1), 0);
    EXPECT_DOUBLE_EQ(position.m_dH, 1300.0);
}

}  // namespace
}  // namespace pier::calc
