// The level-1 shear check of the heel on piles under "せん断照査に用いる作用力(ﾚﾍﾞﾙ1地震)": with
// "鉛直力による作用力のみ" the pile-head moments (and horizontal reactions) leave the shear
// position's forces, while the bending check at the same section keeps every force.

#include "abutment/calc/footing/footing_check_runs.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/calc/footing/footing_check_dialogs.h"
#include "common/model/forces/force_kind.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/positions/shear_check_position.h"
#include "common/rc/section/rc_base.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/rc/steel_bar_table_scope.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/abutment/calc/footing/footing_check_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace abutment::calc {
namespace {

using namespace test::heel;

// The heel of footing_check_fixture.h on piles: the same two load cases (the non-pile terms beyond
// the wall face V 970.9 / 844.9 kN, M 696.0 / 591.5 kN·m, worked by hand in the wall-face test),
// each stability result giving the heel row (row 0, 0.8 m beyond the face, 3 piles) 100 kN per
// pile, ph kN and mp kN·m per pile head; the other rows nothing.
std::unique_ptr<CTarvoACalc> MakePileHeel(double ph, double mp) {
    auto model = MakeHeelCheckAbutment();
    model->RemoveSafetyResults(0, 0);
    model->SetFoundationType(1);
    SetPiles(*model);
    CFootingOption& options = model->GetFootingOptionRecord();
    options.Set(kFootSameRowReaction, 1);
    for (int i = 0; i < 2; ++i) {
        auto result = std::make_unique<CTarvoSafetyPileResult>();
        result->SetCaseIndex(i);
        if (i == 0) AddVertical(*result, ForceKind::AbutmentEarthPressure, 70.0);
        *result->GetPileReactRoot() = Reactions({100.0, 0.0, 0.0, 0.0}, 0.0, ph, mp);
        model->AddSafetyResult(std::move(result), 0);
    }
    return model;
}

class NoStirrupDialog : public FootingCheckDialogs {
public:
    int EditSection(CheckSectionData&, const std::function<void(CheckSectionData&)>&) override { return 0; }
    int ConfirmStirrups(StirrupChoice&) override { return 1; }
};

// The steel-bar table, a message recorder and the stand-ins for the bar and stirrup dialogs of a
// quiet check run.
struct QuietShearRun {
    rc_test::SteelBarTableScope steelBars{{}};
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scopedMessages{messages};
    FootingBarsScript bars;
    ScopedRcArrangeChooser scopedBars{bars};
    NoStirrupDialog dialogs;
    ScopedFootingCheckDialogs scopedDialogs{dialogs};
};

// By hand, the upper bars at the wall face (moments about the collection height 0.5 m):
//   vertical reactions D = 3·100 = 300 kN at 0.8 m: 240 kN·m;
//   pile heads (section A-A, s = -1): MT = s·3·mp; with mp = 5: -15 kN·m, the row's moment 225;
//   case moments 696.0 - 225 = 471.0 and 591.5 - 225 = 366.5 with every force,
//                696.0 - 240 = 456.0 and 591.5 - 240 = 351.5 with the vertical reactions only;
//   shear V = 970.9 - 300 = 670.9 and 844.9 - 300 = 544.9 either way (heads carry no V),
//   τm = V/(b·d) = 670.9e3/(7000·900) = 0.10649 and 544.9e3/(7000·900) = 0.08649 N/mm², to 3 places
//   0.106 and 0.086.
// The bending check takes every force whatever the shear option says.
TEST(FootingPileShear, Level1VerticalOnlyOptionLeavesThePileHeadForcesOut) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    QuietShearRun run;
    ASSERT_EQ(LoadSteelBarTable(), 1);

    const struct {
        const char* what;
        int headForces, verticalOnly;
        double ph, mp;
        double shearPileM;    // the row's moment in the shear position's table (entered negated)
        double shearM[2];     // the shear cases' moments
        double bendingM[2];   // the bending cases' moments at the same section
    } cases[] = {
        {"head forces off", 0, 0, 0.0, 5.0, -240.0, {456.0, 351.5}, {456.0, 351.5}},
        {"every force", 1, 0, 0.0, 5.0, -225.0, {471.0, 366.5}, {471.0, 366.5}},
        {"vertical forces only", 1, 1, 0.0, 5.0, -240.0, {456.0, 351.5}, {471.0, 366.5}},
        // Horizontal reactions as well: still only the vertical ones for the shear.
        {"vertical only with horizontal reactions", 1, 1, 10.0, 5.0, -240.0, {456.0, 351.5}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = MakePileHeel(c.ph, c.mp);
        CFootingOption& options = model->GetFootingOptionRecord();
        options.Set(kFootPileHeadForces, c.headForces);
        options.Set(kFootLevel1ShearForces, c.verticalOnly);

        // The upper bars' bending position at the face, checked on its page; its collection height
        // is where the moments of every check at the section are taken.
        CCheckPositionRoot& bendingRoot = *model->GetMomentCheckRoot(0, 0);
        CRcPosition& bending = AddHeelFacePosition(bendingRoot);
        bending.m_dReference = 0.0;
        bending.m_dY = 0.5;
        bending.SetEnabled(1, 0);
        ASSERT_EQ(CalcFootingBendingCheck(*model, 0, 0, bending, &bendingRoot), 1);
        bendingRoot.CountActivePositions();
        ASSERT_EQ(bending.GetResultCount(), 2u);
        if (c.bendingM[0] != 0.0) {
            for (std::size_t i = 0; i < 2; ++i)
                EXPECT_NEAR(bending.GetResult(static_cast<std::ptrdiff_t>(i), 0)->GetMoment(), c.bendingM[i], 1e-6);
        }

        // The shear position at the face, checked quietly as the footing form's run checks it.
        CCheckPositionRoot& shearRoot = *model->GetShearCheckRoot(0, 0);
        CRcPosition& shear = AddHeelFacePosition(shearRoot);
        shear.SetEnabled(1, 0);
        ASSERT_EQ(CalcFootingShearCheck(*model, 0, 0, 0, shear, 1), 1);
        ASSERT_EQ(shear.GetResultCount(), 2u);
        const double tau[] = {0.106, 0.086};
        const double v[] = {670.9, 544.9};
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const auto* r = dynamic_cast<const CRcBeamShearResult*>(shear.GetResult(static_cast<std::ptrdiff_t>(i), 0));
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->IsCalculated(), 1) << "the upper bars take every case";
            EXPECT_NEAR(r->GetMoment(), c.shearM[i], 1e-6);
            EXPECT_NEAR(r->GetShear(), v[i], 1e-6);
            EXPECT_NEAR(r->m_dTauM, tau[i], 0.0001);
            const CForceTableElement* piles = r->FindElement(ForceKind::PileReaction);
            ASSERT_NE(piles, nullptr);
            EXPECT_NEAR(piles->m_dV, -300.0, 1e-6);
            EXPECT_NEAR(piles->m_dMx, c.shearPileM, 1e-6);
        }

        // An older document's shear position recomputed on opening takes the same forces.
        StabilityPostLoad postLoad;
        shear.m_dY = 0.5;
        ASSERT_EQ(postLoad.RecalcFootingPositionForces(*model, 1, 0, 0, 0), 1);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const CRcResultBase& r = *shear.GetResult(static_cast<std::ptrdiff_t>(i), 0);
            EXPECT_NEAR(r.GetMoment(), c.shearM[i], 1e-6);
            const CForceTableElement* piles = r.FindElement(ForceKind::PileReaction);
            ASSERT_NE(piles, nullptr);
            EXPECT_NEAR(piles->m_dMx, c.shearPileM, 1e-6);
        }
    }
    EXPECT_TRUE(run.messages.Shown().empty());
}


// Level 2 follows its own "せん断照査に用いる作用力": the heel on piles, one level-2 case whose heel
// row (3 piles) carries no vertical reaction but a head moment of 5 kN·m per pile under
// "杭頭作用力の取扱" all forces. By hand the heads add MT = 3·5 = 15.0 kN·m to the section's moment
// (upper tension positive) with every force and nothing with the vertical forces only; the shear
// V = 240.1 + 604.8 = 844.9 kN (the body and the soil beyond the face) either way.
TEST(FootingPileShear, Level2VerticalOnlyOptionLeavesThePileHeadMomentsOut) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scopedMessages(messages);
    double moment[2] = {};
    for (int verticalOnly : {0, 1}) {
        SCOPED_TRACE(verticalOnly);
        auto model = MakeHeelCheckAbutment();
        model->GetFootingMemberRecord().m_material.m_concreteAllow.SetAllowableStress(kConcreteShearTauC, 0.4);
        CFootingOption& options = model->GetFootingOptionRecord();
        options.Set(kFootShearSpanCorrection, 0);
        options.Set(kFootLevel2SpanLimit, 0);
        options.Set(kFootLevel2ShearForces, verticalOnly);
        model->SetFoundationType(1);
        SetPiles(*model);
        model->GetEqCaseRoot().m_nRowReaction = 1;
        model->GetEqCaseRoot().m_nPileHeadForces = 1;
        auto eqCase = std::make_unique<CTarvoSafetyLV2PileResult>();
        *eqCase->GetPileReactRoot() = Reactions({0.0, 0.0, 0.0, 0.0}, 0.0, 0.0, 5.0);
        model->GetEqCaseRoot().AddTail(0, std::move(eqCase));

        test::AddSmallBendingPosition(*model, 0, 0, 0, kFace, 0.0, 100.0);
        CRcBase& bars = *GetFootingCheckRoot(*model, 0, 0, 0, 0)->GetPosition(0)->GetBentBarArrangement()->GetSection();
        bars.SetHeight(1100.0);
        bars.SetFaceBarArea(0, 14000.0);
        GetFootingCheckRoot(*model, 0, 0, 0, 0)->m_nCalculated = 1;
        CRcPosition& shear = AddHeelFacePosition(*model->GetEqShearCheckRoot(0, 0));
        shear.m_dH = 1100.0;
        shear.SetEnabled(1, 0);

        FootingShearRunSteps steps;
        steps.check = [](CTarvoACalc& m, int section, int side, std::ptrdiff_t, CRcPosition& position) {
            return CalcFootingEqShearCheck(m, section, side, position, 1);
        };
        ASSERT_EQ(RunFootingEqShearChecks(*model, steps), 1);
        ASSERT_EQ(shear.GetResultCount(), 1u);
        const auto* r = dynamic_cast<const CRcBeamShearResult*>(shear.GetResult(0, 0));
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->GetShear(), 844.9, 1e-6);
        const CForceTableElement* piles = r->FindElement(ForceKind::PileReaction);
        if (verticalOnly != 0) {
            EXPECT_EQ(piles, nullptr) << "no vertical reaction, so no pile element";
        } else {
            ASSERT_NE(piles, nullptr);
            EXPECT_NEAR(piles->m_dMx, 15.0, 1e-6);
        }
        moment[verticalOnly] = r->GetMoment();
    }
    EXPECT_NEAR(moment[0] - moment[1], 15.0, 1e-6);
    EXPECT_TRUE(messages.Shown().empty());
}


// Before the third edition the upper bars' τa1 takes the deep-beam factor α = 3 − a/do (1 ≦ α ≦ 2)
// with a the larger of a1 = L − d2/2 and a2, the distance to the outermost pile row. On the heel on
// piles (the wall face position: H 1000, d 900 mm; heel L from the face, the row at 0.8 m):
// a1 = L·1000 − 500, a2 = 800 mm. Handed neither, the check took a = 0 and α = 2, doubling τa1.
TEST(FootingPileShear, TheOlderEditionsDeepBeamFactorTakesTheLargerOfItsTwoSpans) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    QuietShearRun run;
    ASSERT_EQ(LoadSteelBarTable(), 1);

    auto model = MakePileHeel(0.0, 0.0);
    g_CodeEdition = 2;
    const double heel = GetFootingEdgeDistance(*model, 0);
    // Before the fourth edition the upper bars' shear takes its depth at the face from the lower
    // bars' position there: both sides' bending positions at the face.
    for (int side : {0, 1}) {
        CCheckPositionRoot& bendingRoot = *model->GetMomentCheckRoot(0, side);
        CRcPosition& bending = AddHeelFacePosition(bendingRoot);
        bending.m_dReference = 0.0;
        bending.m_dY = 0.5;
        bending.SetEnabled(1, 0);
        ASSERT_EQ(CalcFootingBendingCheck(*model, 0, side, bending, &bendingRoot), 1) << "side " << side;
        bendingRoot.CountActivePositions();
    }
    CRcPosition& shear = AddHeelFacePosition(*model->GetShearCheckRoot(0, 0));
    shear.SetEnabled(1, 0);
    ASSERT_EQ(CalcFootingShearCheck(*model, 0, 0, 0, shear, 1), 1);
    ASSERT_GE(shear.GetResultCount(), 1u);
    const auto* r = dynamic_cast<const CRcBeamShearResult*>(shear.GetResult(0, 0));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->IsCalculated(), 1);
    const double a1 = heel * 1000.0 - 1000.0 / 2.0, a2 = 800.0, a = std::max(a1, a2);
    const double alpha = std::clamp(3.0 - a / 900.0, 1.0, 2.0);
    EXPECT_NEAR(r->m_dA1OrCdcRaw, a1, 1e-6) << "a1 is not the heel length less half the end thickness";
    EXPECT_NEAR(r->m_dA2OrCdsRaw, a2, 1e-6) << "a2 is not the distance to the outermost pile row";
    EXPECT_NEAR(r->m_dAGoverning, a, 1e-6)
        << "the deep-beam span a is not the larger of a1 and a2 (a left 0 gives α = 2, twice τa1)";
    EXPECT_NEAR(r->m_dAlphaOrCdc, alpha, 1e-9);
    const double tauA1 = model->GetFootingMemberRecord().m_material.m_concreteAllow.GetAllowableStress(2);
    EXPECT_NEAR(r->m_dTauA1, std::round(alpha * tauA1 * 1000.0) / 1000.0, 1e-9);
    // By hand: L 1.400 m, a1 = 1400 − 500 = 900.0, a2 = 800.0, a = 900.0 mm, α = 3 − 900/900 = 2.000,
    // τa1 = 2.000·0.23 = 0.460 N/mm² (the first case is an ordinary one).
    EXPECT_NEAR(heel, 1.4, 1e-9);
    EXPECT_NEAR(r->m_dAGoverning, 900.0, 1e-6);
    EXPECT_NEAR(r->m_dTauA1, 0.460, 1e-9);
}

}  // namespace
}  // namespace abutment::calc
