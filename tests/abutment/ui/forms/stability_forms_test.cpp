// The abutment's stability forms of a direct foundation on the calculation tests' small abutment
// (one step toward the start, zero earth pressures, one load case per direction), run as the
// buttons run them through a scripted opener: the calculation's road (input check, forces, the
// factor sheet only with "入力する", checks, summaries) and each row of its failure table, the
// option form's texts and its clearing of 0x7E0, the allowable-value form's columns and its
// clearing of 0x600.

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/stability/stability_openers.h"
#include "abutment/ui/forms/stability/stability_forms.h"
#include "abutment/calc/support/small_abutments.h"
#include "calc_forms_fixture.h"
#include "common/model/loads/superload_quantity.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/ui/option_sheets/stability/bearing_factor_presenter.h"
#include "support/abutment_result_bits.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace abutment::ui::stability_forms_test {
namespace {

namespace Q = SuperloadQuantity;
using calc_forms_test::CalcFormsContext;

constexpr std::int32_t kStability = 0x200;

// The small abutment with its cases in a new document, and the calculation form on it.
struct Bench {
    Bench() {
        g_UnitSystem = 1;
        ::abutment::test::ConfigureSmallAbutment(Model(), {1, 0, false, 0});
        ::abutment::test::EnterZeroEarthPressures(Model());
        AddCase(0, 150.0);
        AddCase(1, 100.0);
        context.doc.SetModifiedFlag(false);
    }
    CTarvoACalc& Model() { return context.Model(); }
    // A case of the direction with the superstructure's V (1000 dead, 200 live) and H.
    void AddCase(int direction, double h) {
        CTarvoCalcCaseInfo& c = ::abutment::test::AddSmallCase(Model(), direction, CaseInertiaDirection::None);
        c.m_superload.SetValue(Q::DeadLoadV, 1000.0);
        c.m_superload.SetValue(Q::LiveLoadV, 200.0);
        c.m_superload.SetValue(Q::Horizontal, h);
    }
    void SetDirect(const std::function<void(CTarvoSafetyDirectInfo&)>& edit) {
        CTarvoSafetyDirectInfo d;
        d.CopyFrom(Model().GetSafetyDirectRecord());
        edit(d);
        Model().SetSafetyDirectInfo(d);
    }
    CTarvoSafetyBasicInfo Summary(int direction) {
        CTarvoSafetyBasicInfo s;
        Model().GetSafetyBasicInfo(s, direction);
        return s;
    }

    CalcFormsContext context;
    CFDataSafeCalc form{context};
};

class StabilityForms : public testing::Test, protected Bench {};

TEST_F(StabilityForms, TheRoadWithComputedFactorsNeverOpensTheSheetAndShowsTheSummaries) {
    form.OnInitialUpdate();
    EXPECT_EQ(form.PageInputs(0).calculated, 0);
    form.RunStabilityCalculation();
    EXPECT_TRUE(context.opener.AskedFor().empty()) << "自動計算: no factor sheet";
    EXPECT_TRUE(context.Messages().empty());
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_NE(Model().IsCalcDone(kStability, 1), 0);
    for (int direction = 0; direction < 2; ++direction) {
        SCOPED_TRACE(direction);
        const SafeResultSummaryPresenter::Inputs& page = form.PageInputs(direction);
        EXPECT_EQ(page.calculated, 1);
        EXPECT_EQ(page.caseCount, 1);
        // Sliding: Hu = V tanφB, V ≥ 1000 of the superstructure's dead load alone, tanφB 0.6:
        // Hu ≥ 600 against H 150 or 100, Fs ≥ 4 > 1.5.
        EXPECT_EQ(page.failed[1], 0);
        EXPECT_EQ(page.stepFace, 0) << "the stepped-face check is off";
    }
}

TEST_F(StabilityForms, AHorizontalForceBeyondTheFrictionFailsSlidingOnItsPage) {
    // The small abutment's V along the axis with these reactions is 3685.4 (the calculation tests'
    // hand-worked case): Hu = 3685.4 × 0.6 = 2211.2, against H 3000: Fs = 0.74 < 1.5.
    Model().GetCalcCases().GetCalcCase(0, 0)->m_superload.SetValue(Q::Horizontal, 3000.0);
    form.OnInitialUpdate();
    form.RunStabilityCalculation();
    EXPECT_EQ(form.PageInputs(0).failed[1], 1);
    EXPECT_EQ(form.PageInputs(1).failed[1], 0);
    EXPECT_EQ(Summary(0).m_nFailedSliding, 1);
}

TEST_F(StabilityForms, EnteredFactorsOpenTheSheetAfterTheForcesAndBeforeTheChecksOnePagePerDirection) {
    SetDirect([](CTarvoSafetyDirectInfo& d) { d.m_nBearingFactorInput = 1; });
    bool checkedBefore = true;
    std::array<std::size_t, 2> results{};
    std::array<std::string, 2> captions;
    context.opener.Answer<::BearingFactorSheetBlock>("CPSheetNcNqNr", [&](::BearingFactorSheetBlock& b) {
        checkedBefore = Model().IsCalcDone(kStability, 1) != 0;
        for (int d = 0; d < 2; ++d) {
            results[static_cast<std::size_t>(d)] = b.pages[static_cast<std::size_t>(d)].results.size();
            captions[static_cast<std::size_t>(d)] = b.pages[static_cast<std::size_t>(d)].caption;
            EXPECT_DOUBLE_EQ(b.pages[static_cast<std::size_t>(d)].phi, Model().GetSafetyDirectRecord().m_dPhi);
            EXPECT_EQ(b.pages[static_cast<std::size_t>(d)].cases.GetCount(), 1u);
        }
        b.pages[0].results[0]->m_checkRecord.m_dNc = 12.34;
        return forms::kIdOk;
    });
    form.OnInitialUpdate();
    form.RunStabilityCalculation();
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_FALSE(checkedBefore) << "the sheet comes before the checks";
    EXPECT_EQ(results, (std::array<std::size_t, 2>{1, 1})) << "the forces come before the sheet";
    EXPECT_EQ(captions, (std::array<std::string, 2>{"橋軸方向", "橋軸直角方向"}));
    const auto* result = dynamic_cast<const CTarvoSafetyFoundResult*>(Model().FindSafetyResult(0, 0));
    ASSERT_NE(result, nullptr);
    EXPECT_DOUBLE_EQ(result->m_checkRecord.m_dNc, 12.34) << "the entered factor went back";
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_NE(Model().IsCalcDone(kStability, 1), 0);
}

// A calculated document run again with the factors to be entered, and the factor sheet cancelled:
// the run ends and the results stay exactly as the first run left them (their forces, their
// checks, the summaries and the stability bits), not the new forces of the cancelled run.
TEST_F(StabilityForms, CancellingTheFactorSheetLeavesTheEarlierResultsAsTheyWere) {
    form.OnInitialUpdate();
    form.RunStabilityCalculation();
    ASSERT_NE(Model().IsCalcDone(kStability, 1), 0);
    ASSERT_NE(Model().IsCalcDone(0x400, 1), 0);
    const auto* first = dynamic_cast<const CTarvoSafetyFoundResult*>(Model().FindSafetyResult(0, 0));
    ASSERT_NE(first, nullptr);
    const double h = first->m_caseRecord.m_dH, fs = first->m_checkRecord.m_dSlidingFactor;
    const double q1 = first->m_checkRecord.m_dQ1;
    const CTarvoSafetyBasicInfo summary = Summary(0);
    // A pile foundation's stability int left from an earlier pile arrangement of this document: it
    // is stored and comes back with the piles, and a direct foundation's run never sets it again.
    Model().RestoreCalcState(CTarvoACalc::kStatePileStability, 1);
    std::array<std::int32_t, CTarvoACalc::kCalcStateCount> states{};
    for (int i = 0; i < CTarvoACalc::kCalcStateCount; ++i) states[static_cast<std::size_t>(i)] = Model().GetCalcState(i);
    context.doc.SetModifiedFlag(false);

    // The second run: a larger H, the factors to be entered, Cancel.
    Model().GetCalcCases().GetCalcCase(0, 0)->m_superload.SetValue(Q::Horizontal, 600.0);
    SetDirect([](CTarvoSafetyDirectInfo& d) { d.m_nBearingFactorInput = 1; });
    double hInSheet = 0.0;
    context.opener.Answer<::BearingFactorSheetBlock>("CPSheetNcNqNr", [&](::BearingFactorSheetBlock& b) {
        hInSheet = b.pages[0].results[0]->m_caseRecord.m_dH;
        return forms::kIdCancel;
    });
    form.RunStabilityCalculation();
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_NE(hInSheet, h) << "the sheet showed the new forces";

    EXPECT_NE(Model().IsCalcDone(kStability, 1), 0) << "Cancel cleared the stability results";
    EXPECT_NE(Model().IsCalcDone(0x400, 1), 0) << "Cancel cleared the ground reaction";
    const char* const stateNames[] = {"direct stability", "ground reaction", "footing bending", "footing shear",
                                      "quantities", "cost", "level-2 bending", "level-2 shear", "pile stability"};
    for (int i = 0; i < CTarvoACalc::kCalcStateCount; ++i)
        EXPECT_EQ(Model().GetCalcState(i), states[static_cast<std::size_t>(i)])
            << "Cancel changed the " << stateNames[i] << " state";
    ASSERT_EQ(Model().GetSafetyResultCount(0), 1);
    const auto* kept = dynamic_cast<const CTarvoSafetyFoundResult*>(Model().FindSafetyResult(0, 0));
    ASSERT_NE(kept, nullptr);
    EXPECT_DOUBLE_EQ(kept->m_caseRecord.m_dH, h) << "the cancelled run's forces stayed in the results";
    EXPECT_DOUBLE_EQ(kept->m_checkRecord.m_dSlidingFactor, fs);
    EXPECT_DOUBLE_EQ(kept->m_checkRecord.m_dQ1, q1);
    EXPECT_EQ(Summary(0).m_nResultCount, summary.m_nResultCount);
    EXPECT_EQ(Summary(0).m_nFailedSliding, summary.m_nFailedSliding);
    EXPECT_EQ(Model().GetSafetyResultCount(1), 1);
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_TRUE(context.Messages().empty());
}

// The failure table: what the user sees, what survives, the modified flag.
TEST_F(StabilityForms, EachFailureOfTheRoadShowsItsMessageAndKeepsWhatItShould) {
    struct Case {
        const char* name;
        std::function<void(Bench&)> arrange;
        std::vector<std::string> messages;
        int resultsAlong;  // stability results of the bridge axis afterwards
        bool modified;
        bool displayed;    // the pages shown again
    };
    const auto factorsEntered = [](Bench& t) {
        t.SetDirect([](CTarvoSafetyDirectInfo& d) { d.m_nBearingFactorInput = 1; });
    };
    const std::vector<Case> cases = {
        {"invalid input",
         [](Bench& t) {
             std::array<double, CTarvoACalc::kUnitWeightCount> w{};
             t.Model().GetUnitWeights(w);
             w[CTarvoACalc::kWeightFootingConcrete] = 0.0;
             t.Model().SetUnitWeights(w);
         },
         {}, 0, false, false},
        {"forces fail",
         [](Bench& t) {
             CAssignAnyloadInfo slot;
             slot.m_nLoadNumber = 7;  // no such arbitrary load
             t.Model().GetCalcCases().GetCalcCase(0, 0)->InsertAssignedAnyload(0, slot);
         },
         {"橋軸方向の安定計算に失敗しました"}, 0, false, false},
        {"a result cannot be copied",
         [&](Bench& t) {
             factorsEntered(t);
             t.Model().SetFoundationType(1);  // pile results: no direct result to copy
         },
         {"安定計算に失敗しました"}, 1, false, false},
        // Nothing was calculated before: nothing is left (the new forces no check has seen go).
        {"factor sheet cancelled",
         [&](Bench& t) {
             factorsEntered(t);
             t.context.opener.Answer<::BearingFactorSheetBlock>(
                 "CPSheetNcNqNr", [](::BearingFactorSheetBlock&) { return forms::kIdCancel; });
         },
         {}, 0, false, false},
        {"checks fail",
         [&](Bench& t) {
             factorsEntered(t);
             // The load cases gone while the sheet was up: the checks find no case of the results.
             t.context.opener.Answer<::BearingFactorSheetBlock>("CPSheetNcNqNr", [&t](::BearingFactorSheetBlock&) {
                 t.Model().GetCalcCases().ClearCalcCases();
                 return forms::kIdOk;
             });
         },
         {"安定計算に失敗しました"}, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench t;
        c.arrange(t);
        t.form.OnInitialUpdate();
        const int displays = t.form.DisplayCount();
        t.context.recorder.Clear();
        t.form.RunStabilityCalculation();
        const std::vector<std::string> shown = t.context.Messages();
        if (c.messages.empty() && std::string(c.name) == "invalid input")
            EXPECT_EQ(shown.size(), 1u) << "the input check's own message";
        else
            EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(t.Model().GetSafetyResultCount(0), c.resultsAlong);
        EXPECT_EQ(t.context.doc.IsModified(), c.modified);
        EXPECT_EQ(t.form.DisplayCount() > displays, c.displayed);
        EXPECT_EQ(t.Model().IsCalcDone(kStability, 1), 0) << "no check completed";
        if (c.displayed) {
            for (int d = 0; d < 2; ++d) {
                EXPECT_EQ(t.Summary(d).m_nResultCount, -1);
                EXPECT_EQ(t.Summary(d).m_nFailedSliding, -1);
                EXPECT_EQ(t.form.PageInputs(d).caseCount, -1);
            }
        }
    }
}

// ---- the option form ----

TEST_F(StabilityForms, TheOptionFormWordsEachOptionAndTheSlopeSideByTheStepPosition) {
    SetDirect([](CTarvoSafetyDirectInfo& d) {
        d.m_nSlopePosition = 2;
        d.m_nBaseShape = 0;
        d.m_nLevelCapacityMethod = 3;
        d.m_nBearingFactorInput = 1;
        d.m_nFactorGraph = 1;
        d.m_nSlidingBaseWidth = 2;
        d.m_nLiveLoadRule = 3;
        d.m_nOption21 = 1;
        d.m_bStepSurfaceCheck = 1;
    });
    CFDataSafeOption option(context);
    option.OnInitialUpdate();
    struct Row {
        int id;
        const char* text;
    };
    const Row rows[] = {
        {CFDataSafeOption::kSlopePosition, "右側"},  // step toward the start: the sides across
        {CFDataSafeOption::kBaseShape, "帯状"},
        {CFDataSafeOption::kLevelMethod, "道路公団設計要領(H9)"},
        {CFDataSafeOption::kFactorInput, "入力する"},
        {CFDataSafeOption::kFactorGraphSet, "旧ｸﾞﾗﾌ値"},
        {CFDataSafeOption::kSlidingWidth, "最下面幅のみ"},
        {CFDataSafeOption::kStepSurfaceCheck, "行う"},
        {CFDataSafeOption::kOverloadMethod, "載荷しない"},
        {CFDataSafeOption::kLiveLoad, "常に載荷する"},
        {CFDataSafeOption::kBearingCheck, "行う"},
    };
    for (const Row& r : rows) EXPECT_EQ(option.Shown().Text(r.id), r.text) << r.id;
    for (const auto& row : CFDataSafeOption::Rows()) EXPECT_FALSE(option.Shown().Text(row.valueId).empty()) << row.caption;

    // A step across the axis names the sides along it; the form shows it at its next first display.
    CTarvoBodyOption body = Model().GetBodyOptionRecord();
    body.m_nStepPosition = 1;
    Model().SetBodyOption(body);
    option.OnUpdate();
    EXPECT_EQ(option.Shown().Text(CFDataSafeOption::kSlopePosition), "右側") << "no refresh by view updates";
    CFDataSafeOption again(context);
    again.OnInitialUpdate();
    EXPECT_EQ(again.Shown().Text(CFDataSafeOption::kSlopePosition), "終点側");
}

TEST_F(StabilityForms, SettingsOfTheOptionsClearFootingAndStabilityButTheAllowablesOnlyStability) {
    struct Case {
        const char* name;
        std::function<void(forms::ScriptedOpener&)> confirm;
        std::function<void(CalcFormsContext&)> press;
        std::int32_t cleared;
    };
    const Case cases[] = {
        {"options",
         [](forms::ScriptedOpener& o) { o.AnswerOk<ui::SafeOptionSheetBlock>("CPSheetSafeOption"); },
         [](CalcFormsContext& c) {
             CFDataSafeOption f(c);
             f.OnInitialUpdate();
             f.OnSettings();
         },
         0x7E0},
        {"allowables",
         [](forms::ScriptedOpener& o) { o.AnswerOk<CTarvoSafetyDirectInfo>("CPSheetSafeAllow"); },
         [](CalcFormsContext& c) {
             CFDataSafeAllow f(c);
             f.OnInitialUpdate();
             f.OnSettings();
         },
         0x600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcFormsContext fresh;
        fresh.Model().SetCalcDone(test_support::kAbutmentResultBits, 1);
        fresh.doc.SetModifiedFlag(false);
        // Cancel: nothing changes.
        c.press(fresh);
        EXPECT_FALSE(fresh.doc.IsModified());
        EXPECT_EQ(test_support::kAbutmentResultBits & ~test_support::ValidAbutmentResults(fresh.Model()), 0);
        // OK: the mask goes.
        c.confirm(fresh.opener);
        c.press(fresh);
        EXPECT_TRUE(fresh.doc.IsModified());
        EXPECT_EQ(test_support::kAbutmentResultBits & ~test_support::ValidAbutmentResults(fresh.Model()), c.cleared);
    }
}

// ---- the allowable-value form ----

TEST_F(StabilityForms, TheAllowablesShowTheGroundReactionWithoutDecimalsInSiAndOneInGravitationalUnits) {
    SetDirect([](CTarvoSafetyDirectInfo& d) {
        d.m_ordinaryAllow = CTarvoSafetyDirectAllow(300.0, 1.5, 6.0, 3.0, 3.0);
        d.m_seismicAllow = CTarvoSafetyDirectAllow(450.0, 1.2, 3.0, 2.0, 2.0);
        d.m_bBearingCapacityCheck = 1;
        d.m_bStepSurfaceCheck = 0;
    });
    struct Case {
        std::int32_t units;
        const char* qa;
    };
    for (const Case& c : {Case{1, "       300"}, Case{0, "     300.0"}}) {
        SCOPED_TRACE(c.units);
        g_UnitSystem = c.units;
        CFDataSafeAllow allow(context);
        allow.OnInitialUpdate();
        const forms::FormDisplay& shown = allow.Shown();
        EXPECT_EQ(shown.Text(CFDataSafeAllow::kOrdinary[0]), c.qa);
        EXPECT_EQ(shown.Text(CFDataSafeAllow::kOrdinary[1]), "       1.5");
        EXPECT_EQ(shown.Text(CFDataSafeAllow::kOrdinary[2]), "ea=B/ 6.0");
        EXPECT_EQ(shown.Text(CFDataSafeAllow::kSeismic[3]), "       2.0");
        // The stepped faces are not checked: both rows "-", the label greyed.
        EXPECT_EQ(shown.Text(CFDataSafeAllow::kOrdinary[4]), "-");
        EXPECT_EQ(shown.Text(CFDataSafeAllow::kSeismic[4]), "-");
        EXPECT_FALSE(shown.IsEnabled(CFDataSafeAllow::kStepFaceLabel));
        EXPECT_TRUE(shown.IsEnabled(CFDataSafeAllow::kBearingLabel));
    }
}

TEST_F(StabilityForms, TheStepFaceColumnShowsOnlyOnTheStepDirectionsPage) {
    SetDirect([](CTarvoSafetyDirectInfo& d) { d.m_bStepSurfaceCheck = 1; });
    form.OnInitialUpdate();
    const int step = Model().GetStepDirection() != 0 ? 1 : 0;
    EXPECT_EQ(form.PageInputs(step).stepFace, 1);
    EXPECT_EQ(form.PageInputs(1 - step).stepFace, 0);
}

}  // namespace
}  // namespace abutment::ui::stability_forms_test
