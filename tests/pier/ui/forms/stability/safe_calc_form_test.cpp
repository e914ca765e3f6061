// The stability calculation form on the small pier of the stability engine's tests (a stepped
// direct foundation, two bridge-axis cases giving five results and one case across giving one or
// more): the calculation with the factors computed or entered in a stand-in of the factor sheet,
// Cancel in the sheet, a failing check and a failing direction, and what the result pages show.

#include <gtest/gtest.h>

#include "common/model/text/name_tables.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/stability/safety_basic_info.h"
#include "pier/ui/forms/stability/f_data_safe_calc.h"
#include "pier/ui/forms/stability/stability_blocks.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

using Page = SafeResultPage;

class SafeCalcForm : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        pier_calc_test::PrepareStability(context.Model());
        context.doc.SetModifiedFlag(false);
    }
    CTarvoSafetyDirectInfo& Direct() { return context.Model().GetSafetyDirectInfo(); }
    const DirectCheckRecord& Check(int direction, int j) {
        return dynamic_cast<const CTarvoSafetyFoundResult&>(*context.Model().FindSafetyResult(direction, j)).m_checkRecord;
    }
    // A calculation from a new form, as the item's form after every swap.
    CFDataSafeCalc& Calculate() {
        form = std::make_unique<CFDataSafeCalc>(context);
        form->OnInitialUpdate();
        form->OnCalculate();
        return *form;
    }

    FakeFormContext context;
    std::unique_ptr<CFDataSafeCalc> form;
};

TEST_F(SafeCalcForm, BeforeAnyCalculationBothPagesAreEmpty) {
    CFDataSafeCalc f(context);
    f.OnInitialUpdate();
    for (int direction = 0; direction < 2; ++direction) {
        EXPECT_EQ(f.PageFields(direction).resultsValid, 0);
        EXPECT_EQ(f.Page(direction).Text(Page::kCaseCount), "");
        for (int id : Page::kOutCounts) EXPECT_EQ(f.Page(direction).Text(id), "") << id;
    }
}

// The engine's own test of this pier holds five results along the bridge axis and none failing
// its ground reaction or sliding; the form shows the model's summary on each page.
TEST_F(SafeCalcForm, WithTheFactorsComputedNoSheetComesBetweenTheForcesAndTheChecks) {
    CFDataSafeCalc& f = Calculate();
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_TRUE(context.recorder.Shown().empty()) << context.recorder.Shown()[0].text;
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_NE(context.Model().IsCalcDone(CalcBit::Stability, 1), 0);
    EXPECT_EQ(f.Page(0).Text(Page::kCaseCount), "5");
    const CTarvoSafetyBasicInfo& across = context.Model().GetSafetyBasicInfo(1);
    EXPECT_EQ(f.Page(1).Text(Page::kCaseCount), std::to_string(across.m_nResultCount));
    EXPECT_EQ(f.Page(0).Text(1843), "0");
    EXPECT_EQ(f.Page(0).Text(1844), "0");
    EXPECT_EQ(f.Page(1).Text(1845), std::to_string(across.m_nFailedEccentricity));
    // The ultimate bearing capacity is checked (its switch is on by default), the stepped faces not.
    EXPECT_TRUE(f.Page(0).IsEnabled(1846));
    EXPECT_EQ(f.Page(0).Text(1846), std::to_string(context.Model().GetSafetyBasicInfo(0).m_nFailedBearing));
    EXPECT_FALSE(f.Page(0).IsEnabled(1847));
    EXPECT_FALSE(f.Page(0).IsEnabled(Page::kStepFaceLabel));
    EXPECT_EQ(f.Page(0).Text(1847), "");
}

TEST_F(SafeCalcForm, TheSwitchedOffLinesAreEmptyAndTheSteppedFaceOnlyOnTheStepDirectionsPage) {
    Direct().m_bBearingCapacityCheck = 0;
    Direct().m_bStepSurfaceCheck = 1;
    CFDataSafeCalc& f = Calculate();
    ASSERT_NE(context.Model().IsCalcDone(CalcBit::Stability, 1), 0);
    ASSERT_EQ(context.Model().GetStepDirection(), 0);
    for (int direction = 0; direction < 2; ++direction) {
        EXPECT_EQ(f.Page(direction).Text(1846), "") << direction;
        EXPECT_FALSE(f.Page(direction).IsEnabled(1846));
        EXPECT_FALSE(f.Page(direction).IsEnabled(Page::kBearingLabel));
    }
    EXPECT_TRUE(f.Page(0).IsEnabled(1847));
    EXPECT_EQ(f.Page(0).Text(1847), std::to_string(context.Model().GetSafetyBasicInfo(0).m_nFailedStepSurface));
    EXPECT_FALSE(f.Page(1).IsEnabled(1847));
    EXPECT_EQ(f.Page(1).Text(1847), "");

    // A step across the bridge axis moves the stepped-face line to the other page.
    CTarvoBodyOption body;
    context.Model().GetBodyOption(body);
    body.m_nStepPosition = 1;
    context.Model().SetBodyOption(body);
    const SafeResultPage axis = SafeResultPageOf(context.Model(), 0), across = SafeResultPageOf(context.Model(), 1);
    EXPECT_EQ(axis.stepFaceShown, 0);
    EXPECT_EQ(across.stepFaceShown, 1);
}

TEST_F(SafeCalcForm, EnteredFactorsReachTheModelsResultsAndTheChecksUseThem) {
    Direct().m_nBearingFactorInput = 1;
    // A slope in the step direction (the bridge axis) under the H2 manual: the slope factors apply
    // on the bridge-axis page only.
    Direct().m_nSlopeCapacityMethod = 2;
    Direct().m_slopes[0].m_dBeta = 10.0;
    int asked = 0;
    context.opener.Answer<BearingFactorSheetBlock>("CPSheetNcNqNr", [&](BearingFactorSheetBlock& sheet) {
        ++asked;
        for (int direction = 0; direction < 2; ++direction) {
            BearingFactorSheetBlock::Page& page = sheet.pages[static_cast<std::size_t>(direction)];
            EXPECT_EQ(page.caption, direction == 0 ? "橋軸方向" : "橋軸直角方向");
            EXPECT_DOUBLE_EQ(page.phi, 30.0);
            EXPECT_EQ(page.slopeFactors, direction == 0 ? 1 : 0);
            EXPECT_EQ(static_cast<int>(page.results.size()), context.Model().GetSafetyResultCount(direction));
            EXPECT_EQ(page.cases.GetCount(), context.Model().GetCalcCaseCount(direction));
            EXPECT_EQ(page.cases.GetCase(0)->m_strName, direction == 0 ? "A" : "C");
            for (std::size_t j = 0; j < page.results.size(); ++j) {
                DirectCheckRecord& r = page.results[j]->m_checkRecord;
                r.m_dNc = 20.0 + static_cast<double>(j);
                r.m_dNq = 10.0;
                r.m_dNgamma = 5.0;
                if (page.slopeFactors != 0) {
                    r.m_dNcSlope = 15.0;
                    r.m_dNgammaSlope = 3.0;
                }
            }
        }
        // The sheet's copies are its own: the model's results still hold what the forces left.
        EXPECT_EQ(Check(0, 1).m_dNc, 0.0);
        return forms::kIdOk;
    });
    Calculate();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_NE(context.Model().IsCalcDone(CalcBit::Stability, 1), 0);
    EXPECT_EQ(context.opener.AskedFor()[0].id, 167);
    for (int j = 0; j < 5; ++j) {
        EXPECT_DOUBLE_EQ(Check(0, j).m_dNc, 20.0 + j);
        EXPECT_DOUBLE_EQ(Check(0, j).m_dNq, 10.0);
        EXPECT_DOUBLE_EQ(Check(0, j).m_dNgamma, 5.0);
        EXPECT_DOUBLE_EQ(Check(0, j).m_dNcSlope, 15.0);
        EXPECT_DOUBLE_EQ(Check(0, j).m_dNgammaSlope, 3.0);
    }
    EXPECT_DOUBLE_EQ(Check(1, 0).m_dNc, 20.0);
    EXPECT_DOUBLE_EQ(Check(1, 0).m_dNcSlope, 0.0);
}

TEST_F(SafeCalcForm, CancelInTheFactorSheetKeepsTheForcesButNotTheChecks) {
    Calculate();
    const std::string shownBefore = form->Page(0).Text(1845);
    // The next calculation with the factors entered and one more bridge-axis case: the forces are
    // computed again (six results), the checks are not, and nothing is marked.
    Direct().m_nBearingFactorInput = 1;
    context.Model().AddCalcCase(0, pier_calc_test::MakeCase(CaseInertiaDirection::None, 800.0, 0.0, 0.0));
    context.doc.SetModifiedFlag(false);
    context.opener.Answer<BearingFactorSheetBlock>("CPSheetNcNqNr", [](BearingFactorSheetBlock& sheet) {
        sheet.pages[0].results[0]->m_checkRecord.m_dNc = 99.0;
        return forms::kIdCancel;
    });
    form->OnCalculate();
    EXPECT_EQ(context.Model().GetSafetyResultCount(0), 6) << "the forces of the new case are in the model";
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_NE(context.Model().IsCalcDone(CalcBit::Stability, 1), 0) << "the bits keep their state";
    EXPECT_EQ(form->Page(0).Text(Page::kCaseCount), "5") << "the previous summary is shown";
    EXPECT_EQ(form->Page(0).Text(1845), shownBefore);
    EXPECT_NE(Check(0, 0).m_dNc, 99.0) << "the sheet's copies are discarded";
}

// The factor sheet gives a result a load case the direction does not have: the checks fail.
TEST_F(SafeCalcForm, AFailingCheckSetsBothSummariesToNotCalculatedAndSaysSo) {
    Direct().m_nBearingFactorInput = 1;
    context.opener.Answer<BearingFactorSheetBlock>("CPSheetNcNqNr", [](BearingFactorSheetBlock& sheet) {
        sheet.pages[1].results[0]->SetCaseIndex(7);
        return forms::kIdOk;
    });
    CFDataSafeCalc& f = Calculate();
    // The check names the case it cannot find (the eighth of the direction across), then the form
    // says the run failed.
    ASSERT_EQ(context.recorder.Shown().size(), 2u);
    EXPECT_EQ(context.recorder.Shown()[0].text, std::string(GetDirectionName(1, 0)) + " ｹｰｽ 8\n荷重ｹｰｽがありません");
    EXPECT_EQ(context.recorder.Shown()[1].text, "安定計算に失敗しました");
    EXPECT_EQ(context.recorder.Shown()[1].buttons, platform::MessageButtons::Ok);
    EXPECT_TRUE(context.doc.IsModified()) << "marked before the checks";
    EXPECT_EQ(context.Model().IsCalcDone(CalcBit::Stability, 1), 0);
    for (int direction = 0; direction < 2; ++direction) {
        const CTarvoSafetyBasicInfo& s = context.Model().GetSafetyBasicInfo(direction);
        for (std::int32_t n : {s.m_nResultCount, s.m_nFailedReaction, s.m_nFailedSliding, s.m_nFailedEccentricity,
                               s.m_nFailedBearing, s.m_nFailedStepSurface})
            EXPECT_EQ(n, -1);
        EXPECT_EQ(f.Page(direction).Text(Page::kCaseCount), "");
    }
}

TEST_F(SafeCalcForm, AFailingBridgeAxisShowsOnlyItsOwnMessageAndChangesNothingElse) {
    // A case of the bridge axis that is no stability case cannot be calculated.
    context.Model().AddCalcCase(0, std::make_unique<CTarvoCalcCaseBase>());
    context.AllDone();
    Calculate();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "橋軸方向の安定計算に失敗しました");
    EXPECT_EQ(context.Model().GetSafetyResultCount(1), 0) << "the direction across is not attempted";
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_EQ(context.ClearedBits(), 0);
    EXPECT_TRUE(context.opener.AskedFor().empty());
}

TEST_F(SafeCalcForm, InputUnfitForTheStabilityStopsWithItsMessage) {
    CUnitWeight weights = context.Model().GetUnitWeight();
    weights.m_dWater = -1.0;
    context.Model().SetUnitWeight(weights);
    Calculate();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "水:単位重量の値が不正です");
    EXPECT_EQ(context.Model().GetSafetyResultCount(0), 0);
    EXPECT_FALSE(context.doc.IsModified());
}

}  // namespace
}  // namespace pier::ui::test
