// The footing checks run again after a sheet's OK, on the heel of the small abutment with real
// positions: the footing check forms' sheets computed on their pages as the user computes them (the
// member-section dialog answered with the section the user types, the arrangement dialog choosing one
// layer of bars), and the results the document keeps after the level-2 bending form's OK and after the
// result sheet's OK. No toolkit. Hand values as worked in footing_section_forces_test.cpp.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "abutment/ui/sheets/footing/footing_position_sheet.h"
#include "abutment/ui/sheets/footing/footing_result_sheets.h"
#include "common/calc/footing/footing_check_dialogs.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/positions/shear_check_position.h"
#include "tests/abutment/calc/footing/footing_check_fixture.h"
#include "tests/abutment/ui/forms/calc_forms_fixture.h"
#include "tests/common/rc/steel_bar_table_scope.h"

namespace abutment::ui::footing_rechecks_test {
namespace {

// Dialog 468 answered with the section the user types (H, B), 469 with its defaults, and the
// stirrup dialog with "配筋しない".
class TypedSectionDialogs : public FootingCheckDialogs {
public:
    int EditSection(CheckSectionData& data, const std::function<void(CheckSectionData&)>&) override {
        if (data.shear == 0) {
            data.h = h;
            data.b = 7000.0;
        }
        return 1;
    }
    int ConfirmStirrups(StirrupChoice& choice) override {
        titles.push_back(choice.title);
        return 1;
    }
    double h = 1000.0;
    std::vector<std::string> titles;
};

class FootingRechecks : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        ASSERT_EQ(LoadSteelBarTable(), 1);
        ::abutment::test::heel::ConfigureHeelCheckAbutment(context.Model());
        context.Model().SetCalcDone(CTarvoACalc::kGroundReaction, 1);
    }
    // Answers the sheet of the form by computing the first position of page 0 in each grid column
    // given ("壁中心" of the upper bars 2, of the lower bars 5) with the program's own runs, then OK.
    void ComputeOnSheet(const char* sheetClass, std::vector<int> columns) {
        context.opener.Answer<FootingCheckSheetBlock>(sheetClass, [columns, this](FootingCheckSheetBlock& block) {
            FootingPositionSheet sheet(block, context.opener, 1);
            positions::PositionPageLogic& page = sheet.Logic(0);
            for (const int col : columns) {
                page.SetCurrentCell(2, col);
                page.Recalculate();
            }
            return forms::kIdOk;
        });
    }
    CRcPosition& ModelPosition(int shear, int level1) {
        return *calc::GetFootingCheckRoot(context.Model(), shear, 0, 0, level1)->GetPosition(0);
    }

    calc_forms_test::CalcFormsContext context;
    rc_test::SteelBarTableScope steelBars{{}};
    TypedSectionDialogs dialogs;
    ScopedFootingCheckDialogs scopedDialogs{dialogs};
    ::abutment::test::heel::FootingBarsScript bars;
    ScopedRcArrangeChooser scopedBars{bars};
};

// The level-1 bending position at the wall face of A-A, upper bars, computed on the form's page with
// As 7000 mm² (σs 116.97 N/mm² in the first case, by hand). In the result sheet (32806) the user's
// bars of that section become 14000 mm²; OK checks the section again, so the document keeps the
// stresses of the new bars: np = 15·14000/(7000·900) = 1/30, k = √(2np + (np)²) − np = 0.22701,
// j = 1 − k/3 = 0.92433; σs = 696.0e6/(14000·0.92433·900) = 59.76, σc = 2·696.0e6/(k·j·7000·900²) =
// 1.170 N/mm².
TEST_F(FootingRechecks, ResultSheetOkChecksTheSectionsAgainOnTheBarsTheyHold) {
    ComputeOnSheet("CPSheetMomentPos", {2});
    CFDataFootingCalcMoment(context, nullptr).OnCalculate();
    ASSERT_EQ(bars.titles, (std::vector<std::string>{"A-A断面･上側鉄筋"}));
    const auto stress = [&](std::ptrdiff_t i) {
        return dynamic_cast<const CRcBeamMomentResult*>(ModelPosition(0, 1).GetResult(i, 0));
    };
    ASSERT_NE(stress(0), nullptr);
    EXPECT_NEAR(stress(0)->GetMoment(), 696.0, 1e-6);
    EXPECT_NEAR(stress(0)->m_dSigmaS, 116.97, 0.01);
    EXPECT_EQ(stress(0)->m_nSigmaSOk, 0);

    // In the result sheet the user's section holds twice the bars; Cancel keeps the document's
    // results, OK checks the section again.
    const auto doubleTheBars = [this](FootingResultBlock& block) {
        CRcPosition& shown = *block.kinds[0].pages[0].roots[0]->GetPosition(0);
        ::abutment::test::heel::ChooseHeelBars(*shown.GetBentBarArrangement()->GetSection(),
                                                context.Model().GetFootingMemberRecord(), 14000.0);
    };
    for (const int answer : {forms::kIdCancel, forms::kIdOk}) {
        SCOPED_TRACE(answer);
        context.opener.Answer<FootingResultBlock>("CPSheetDispFootingResult", [&](FootingResultBlock& block) {
            doubleTheBars(block);
            return answer;
        });
        EXPECT_EQ(ShowFootingResults(context.opener, context.doc, 1), answer == forms::kIdOk);
    }
    ASSERT_NE(stress(0), nullptr);
    ASSERT_NE(stress(1), nullptr);
    EXPECT_NEAR(stress(0)->GetMoment(), 696.0, 1e-6);
    EXPECT_NEAR(stress(0)->m_dSigmaS, 59.76, 0.01);
    EXPECT_NEAR(stress(0)->m_dSigmaC, 1.170, 0.001);
    EXPECT_EQ(stress(0)->m_nSigmaSOk, 1);
    EXPECT_EQ(stress(1)->IsCalculated(), 1);
    EXPECT_EQ(bars.titles.size(), 1u) << "checked again on the bars as they stand, no arrangement dialog";
    EXPECT_EQ(calc::GetMomentFailCount(context.Model(), 0, 0, 1), 0) << "the failures recounted";
    EXPECT_NE(context.Model().IsCalcDone(CTarvoACalc::kFootingBending, 0), 0);
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_TRUE(context.Messages().empty());
}

// On piles with two level-2 cases built by the program from the level-2 rules, their reactions
// entered on the level-2 pile-reaction form (the first bends the upper bars, the second the lower):
// the level-2 bending positions of A-A computed on their page with H 1100 mm, As 7000 mm² at 100 mm (d = 1000
// mm), then the first standard level-2 shear position of the upper bars on those bars, without stirrups:
// τc 0.4 N/mm², pt = 7000/(7000·1000) = 0.1 % → Cpt 0.7, d = 1.0 m → Ce 1.0, Sc = 0.7·0.4·7000·1000 N
// = 1960.0 kN. The bending position computed again with 14000 mm²: the form's OK re-runs the level-2
// shear (the program's own re-run), pt 0.2 % → Cpt 0.9, Sc = 0.9·0.4·7000·1000 N = 2520.0 kN.
TEST_F(FootingRechecks, Level2BendingOkRerunsTheLevel2ShearOnTheNewBars) {
    CTarvoACalc& model = context.Model();
    model.GetFootingMemberRecord().m_material.m_concreteAllow.SetAllowableStress(kConcreteShearTauC, 0.4);
    model.GetFootingOptionRecord().Set(kFootShearSpanCorrection, 0);
    model.GetFootingOptionRecord().Set(kFootLevel2SpanLimit, 0);
    model.SetFoundationType(1);
    ::abutment::test::heel::SetPiles(model);
    // The level-2 cases as the program makes them: type I motion only, so that BuildLevel2Cases
    // lists one case per inertia side along the axis. The level-2 pile-reaction form (its first
    // update builds the cases) takes the reactions from its dialog 707: vertical reactions only,
    // the same for a row, the heel row's piles 0 kN in the first case and 2000 kN in the second.
    model.GetEqCaseRoot().m_nMotionRule = 1;
    const double heelRow[] = {0.0, 2000.0};
    context.opener.Answer<PileReactBlock>("CPileReactSingleDlg", [&](PileReactBlock& block) {
        block.pileHeadForces = 0;
        block.rowReaction = 1;
        EXPECT_EQ(block.pages.size(), 1u);
        EXPECT_EQ(block.pages.at(0).eqResults.size(), 2u);
        for (std::size_t i = 0; i < 2 && i < block.pages.at(0).eqResults.size(); ++i)
            *block.pages.at(0).eqResults[i]->GetPileReactRoot() = ::abutment::test::heel::Reactions({heelRow[i], 0.0, 0.0, 0.0}, 0.0);
        return forms::kIdOk;
    });
    CFDataFootingPileReact reactions(context, 1);
    reactions.OnInitialUpdate();
    reactions.OnSettings();
    ASSERT_EQ(model.GetEqCaseRoot().GetCaseCount(0), 2);
    ASSERT_EQ(model.GetEqCaseRoot().GetCaseCount(1), 2);
    dialogs.h = 1100.0;
    // The forms run the program's own preparation: each calculation builds the level-2 cases again
    // from the rules, and the entered reactions stay with them.

    ComputeOnSheet("CPSheetEqMoment", {2, 5});
    CFDataFootingCalcEqMoment(context).OnCalculate();
    ASSERT_EQ(ModelPosition(0, 0).GetCalculatedCount(), 1) << (context.Messages().empty() ? "" : context.Messages().back());
    ComputeOnSheet("CPSheetEqShearPos", {2});
    CFDataFootingCalcEqShear(context).OnCalculate();
    EXPECT_EQ(dialogs.titles, (std::vector<std::string>{"A-A断面:上側鉄筋"}));
    const auto capacity = [&] {
        return dynamic_cast<const CRcBeamShearResult*>(ModelPosition(1, 0).GetResult(0, 0));
    };
    ASSERT_NE(capacity(), nullptr);
    EXPECT_NEAR(capacity()->m_dD, 1000.0, 1e-9);
    EXPECT_NEAR(capacity()->m_dSc, 1960.0, 1e-6);
    ASSERT_NE(model.IsCalcDone(CTarvoACalc::kFootingEqShear, 0), 0);

    bars.area = 14000.0;
    ComputeOnSheet("CPSheetEqMoment", {2, 5});
    CFDataFootingCalcEqMoment(context).OnCalculate();
    ASSERT_NE(capacity(), nullptr);
    EXPECT_NEAR(capacity()->m_dSc, 2520.0, 1e-6);
    EXPECT_NEAR(capacity()->m_dCapacityTotal, 2520.0, 1e-6);
    EXPECT_EQ(capacity()->m_nJudgement, 1);
    EXPECT_EQ(dialogs.titles.size(), 1u) << "the re-run asks nothing";
    EXPECT_NE(model.IsCalcDone(CTarvoACalc::kFootingEqShear, 0), 0);
    EXPECT_NE(model.IsCalcDone(CTarvoACalc::kFootingEqBending, 0), 0);
}

}  // namespace
}  // namespace abutment::ui::footing_rechecks_test
