// The earth-pressure dialogs on the screen: the passive limits with their defaults and the read-only
// run that only "閉じる" ends; the friction angles with the trial mode, the trial calculation and its
// result dialog, and a calculation that fails; and the three on the abutment's control ids.

#include "common/model/globals.h"
#include "common/ui/dialogs/earth/view/earth_pressure_dlgs.h"
#include "common/ui/fields/field_text.h"
#include "gui/common/user_actions.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

namespace {

// Plays the user against real modal dialogs. A test fills a record or the presenter, stores the
// new dialog in the fixture and hands it to the runner with a lambda that types and clicks while
// the dialog is modal; texts and states are mostly copied to locals there and compared once the
// run returns. The id helpers look controls up in the stored dialog, so it has to be set before
// they are used. Message boxes raised on the way are collected by the runner. The dialog lives
// until tear-down, so its presenter can still be read after the run.
class EarthPressureDialogs : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so globals is already in place when the
    // edition changes.
    EarthPressureDialogs() { g_CodeEdition = 4; }
    void TearDown() override {
        // The pointer is still null when a test stops before creating its dialog, as a failed
        // template id check does. Destroy on a top-level window defers the deletion, and the pump
        // that follows gives it the chance to happen within the test.
        if (dialog != nullptr) dialog->Destroy();
        guitest::PumpEvents();
    }
    // The cast is unchecked and FindWindow gives null for an unknown id, so the id must be that of
    // a text control in the current dialog.
    wxTextCtrl& Edit(int id) { return *static_cast<wxTextCtrl*>(dialog->FindWindow(id)); }
    std::string Text(int id) { return Edit(id).GetValue().utf8_string(); }
    wxWindow& Window(int id) { return *dialog->FindWindow(id); }

    test_support::GlobalsScope globals;
    wxDialog* dialog = nullptr;
    guitest::DialogRun run;
};

TEST_F(EarthPressureDialogs, PassiveLimitsTakeTheirDefaultsAndRefuseMoreThanNinetyDegrees) {
    auto* limits = new CPassiveEpLimitDlg(nullptr);
    dialog = limits;
    // The three numbers are φ, the α limit and the δ limit, so δ opens as 12.00. The second flag
    // makes the dialog editable.
    limits->Presenter().CopyIn(true, true, 30.0, 25.0, 12.0);
    const PassiveEpLimitIds& ids = kPierPassiveEpLimitIds;
    std::vector<std::string> shown;
    // An ASSERT that fails in here leaves the lambda, not the test: the comparisons after the run
    // are still made.
    const int result = run.Run(*limits, [&] {
        shown.push_back(Text(ids.delta));
        guitest::SaveShot(*limits, "passive_ep_limit_148");
        ASSERT_TRUE(guitest::FocusOn(Edit(ids.delta)));
        // The first value with two decimals above the upper bound of 90.00.
        guitest::TypeInto(Edit(ids.delta), "90.01");
        // Taking the focus away from δ is what sets off its range check.
        guitest::Click(Window(ids.alpha));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        // Lets the message box finish closing before the next click.
        guitest::PumpEvents();
        guitest::Click(Window(ids.defaults));
        shown.push_back(Text(ids.delta));
        shown.push_back(Text(ids.alpha));
        guitest::Click(Window(wxID_OK));
    });
    // Opening δ, then δ and α after the defaults button: 30 / 3 = 10.00 and 20.00. The refused
    // 90.01 must leave no trace.
    EXPECT_EQ(shown, (std::vector<std::string>{"12.00", "10.00", "20.00"}));
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.00 から 90.00 の範囲で入力してください");
    EXPECT_EQ(limits->Presenter().DeltaLimit(), 10.0);
    EXPECT_EQ(limits->Presenter().AlphaLimit(), 20.0);
}

TEST_F(EarthPressureDialogs, ReadOnlyPassiveLimitsCloseOnlyByClose) {
    auto* limits = new CPassiveEpLimitDlg(nullptr);
    dialog = limits;
    // The same values as in the editable case, with the second flag off.
    limits->Presenter().CopyIn(true, false, 30.0, 25.0, 12.0);
    const PassiveEpLimitIds& ids = kPierPassiveEpLimitIds;
    bool stillOpenAfterOk = false;
    const int result = run.Run(*limits, [&] {
        EXPECT_EQ(Window(wxID_CANCEL).GetLabel(), wxString::FromUTF8("閉じる"));
        EXPECT_FALSE(Window(wxID_OK).IsEnabled());
        EXPECT_FALSE(Window(ids.defaults).IsEnabled());
        EXPECT_FALSE(Edit(ids.delta).IsEditable());
        EXPECT_EQ(Text(ids.alpha), "25.00");
        guitest::SaveShot(*limits, "passive_ep_limit_148_read_only");
        // A click on the disabled button must do nothing. Had it closed the dialog, IsModal would
        // be false and the result wxID_OK.
        guitest::Click(Window(wxID_OK));
        stillOpenAfterOk = limits->IsModal();
        guitest::Click(Window(wxID_CANCEL));
    });
    EXPECT_TRUE(stillOpenAfterOk);
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(EarthPressureDialogs, TheTrialModeEditsAnglesThatNeverOutliveItAndRefusesAlphaAbove85) {
    // α starts at 10 so that the trial value 30 and the restored value can be told apart.
    CEarthPressInfo record(0, 0, 10.0);
    record.m_dAlpha = 10.0;
    record.m_dKh[0] = 0.3;
    auto* friction = new CPeakResidualFrictionDlg(nullptr, record, true);
    dialog = friction;
    const PeakResidualFrictionIds& ids = kPierPeakResidualFrictionIds;
    std::vector<bool> editable;
    std::string alphaAfterTrial;
    const int result = run.Run(*friction, [&] {
        // Read three times, before, during and after the trial mode: false, true, false.
        editable.push_back(Edit(ids.alpha).IsEditable());
        guitest::Click(Window(ids.trial));
        editable.push_back(Edit(ids.alpha).IsEditable());
        guitest::SaveShot(*friction, "peak_residual_friction_642_trial");
        ASSERT_TRUE(guitest::FocusOn(Edit(ids.alpha)));
        // Just above the bound of 85.00; the click on θ moves the focus and starts the check.
        guitest::TypeInto(Edit(ids.alpha), "85.01");
        guitest::Click(Window(ids.theta));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        guitest::TypeInto(Edit(ids.alpha), "30");
        guitest::Click(Window(ids.kh));
        // In trial mode an accepted angle goes straight into the record, before any OK. That is
        // why leaving the mode has to put the old value back.
        EXPECT_EQ(record.m_dAlpha, 30.0);
        guitest::Click(Window(ids.trial));  // off: the saved values come back
        editable.push_back(Edit(ids.alpha).IsEditable());
        alphaAfterTrial = Text(ids.alpha);
        ASSERT_TRUE(guitest::FocusOn(Edit(ids.phiPeak)));
        // φ is edited outside the trial mode, so this value is meant to stay. The focus is still
        // in the field when OK is pressed, so OK has to take in the pending text as well.
        guitest::TypeInto(Edit(ids.phiPeak), "47");
        guitest::Click(Window(wxID_OK));
    });
    EXPECT_EQ(editable, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(alphaAfterTrial, "10.00");
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "-85.00 から 85.00 の範囲で入力してください");
    EXPECT_EQ(record.m_dPhiPeak, 47.0);
    // α went from 10 to 30 and back to 10; OK must not bring the trial value in again.
    EXPECT_EQ(record.m_dAlpha, 10.0);
}

// "KAEの計算(&C)..." with "計算結果をそのまま用いる(&D)": the result dialog shows the failure planes and
// KEA, and asterisks for a0 and a1.
TEST_F(EarthPressureDialogs, TheTrialCalculationShowsItsResultWithAsterisksWhenTheResultIsUsedAsItIs) {
    CEarthPressInfo record(0, 0, 10.0);
    record.m_nLevel2ActiveMethod = 1;
    record.m_dKh[0] = 0.3;
    auto* friction = new CPeakResidualFrictionDlg(nullptr, record, true);
    dialog = friction;
    const PeakResidualFrictionIds& ids = kPierPeakResidualFrictionIds;
    const SeismicEpCoefIds& resultIds = kPierSeismicEpCoefIds;
    std::vector<std::string> resultTexts;
    // Starts as true, so the final check fails if the result dialog was never read.
    bool a0Enabled = true;
    // The result dialog is read as it shows, then closed with its OK.
    wxTimer reader;
    // The result dialog runs its own modal loop inside the calculate click. Timer events still
    // arrive there, so the timer can read and close it from within.
    reader.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* shown = dynamic_cast<CSeismicEpCoefDlg*>(window);
            // Passes over the other top-level windows, and over a result dialog not modal yet,
            // which EndModal could not end.
            if (shown == nullptr || !shown->IsModal()) continue;
            // Stopped before anything else, so that no later tick can append the five texts a
            // second time.
            reader.Stop();
            for (const int id : {resultIds.thetaS1, resultIds.thetaS2, resultIds.a0, resultIds.a1, resultIds.kea})
                resultTexts.push_back(static_cast<wxTextCtrl*>(shown->FindWindow(id))->GetValue().utf8_string());
            a0Enabled = shown->FindWindow(resultIds.a0)->IsEnabled();
            guitest::SaveShot(*shown, "seismic_ep_coef_639");
            shown->EndModal(wxID_OK);
            return;
        }
    });
    const int result = run.Run(*friction, [&] {
        guitest::Click(Window(ids.useResult));
        // The choice reaches the record at the click, without waiting for OK.
        EXPECT_EQ(record.m_nLevel2ResultHandling, 1);
        // Has to run before the click below, which opens the dialog the timer waits for.
        reader.Start(50);
        guitest::Click(Window(ids.calculate));
        guitest::PumpUntil([&] { return !resultTexts.empty(); });
        guitest::Click(Window(wxID_CANCEL));
    });
    // Covers the case where no result dialog came up and the timer is still running.
    reader.Stop();
    EXPECT_EQ(result, wxID_CANCEL);
    // Guards the indexing below. The order is that of the id list: θs1, θs2, a0, a1, KEA.
    ASSERT_EQ(resultTexts.size(), 5u);
    // The expected text is made from the record with the field's own format, so no computed angle
    // is written into the test.
    EXPECT_EQ(resultTexts[0], fields::NumberText("%10.2f", record.m_dThetaS1));
    EXPECT_EQ(resultTexts[2], "*********************************");
    EXPECT_EQ(resultTexts[3], "*********************************");
    EXPECT_EQ(resultTexts[4], fields::NumberText("%10.3f", record.GetCoefficient(CEarthPressInfo::kKEA, 0)));
    EXPECT_FALSE(a0Enabled);
}

TEST_F(EarthPressureDialogs, AFailedCalculationIsToldAndShowsNoResult) {
    CEarthPressInfo record(0, 0, 10.0);
    record.m_nLevel2ActiveMethod = 1;
    record.m_dTheta = 90.0;  // no failure plane behind a wall leaning by 90 degrees
    auto* friction = new CPeakResidualFrictionDlg(nullptr, record, true);
    dialog = friction;
    const int result = run.Run(*friction, [&] {
        guitest::Click(Window(kPierPeakResidualFrictionIds.calculate));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        guitest::Click(Window(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    ASSERT_FALSE(run.Messages().empty());
    // Compares the last message, so an earlier one would not fail the test.
    EXPECT_EQ(run.Messages().back(), "土圧係数の計算に失敗しました");
}

TEST_F(EarthPressureDialogs, AReadOnlyFrictionDialogShowsCloseAlone) {
    CEarthPressInfo record(0, 0, 10.0);
    auto* friction = new CPeakResidualFrictionDlg(nullptr, record, false);
    dialog = friction;
    const PeakResidualFrictionIds& ids = kPierPeakResidualFrictionIds;
    const int result = run.Run(*friction, [&] {
        // Here OK is hidden, whereas the read-only passive limits show it disabled.
        EXPECT_FALSE(Window(wxID_OK).IsShown());
        EXPECT_FALSE(Window(ids.trial).IsShown());
        EXPECT_EQ(Window(wxID_CANCEL).GetLabel(), wxString::FromUTF8("閉じる"));
        EXPECT_FALSE(Edit(ids.phiPeak).IsEditable());
        EXPECT_FALSE(Window(ids.calculate).IsEnabled());
        // Nothing was assigned to the record after its construction, so this is the value a new
        // record brings.
        EXPECT_EQ(Text(ids.phiRes), "35.00");
        guitest::SaveShot(*friction, "peak_residual_friction_642_read_only");
        guitest::Click(Window(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// The abutment opens the same dialogs on its own templates (143, 642 and 639): the defaults, the
// refusal and the result land in the controls of the abutment's ids.
TEST_F(EarthPressureDialogs, OnTheAbutmentsIdsThePassiveLimitsTakeTheirDefaultsAndRefuseMoreThanNinety) {
    const PassiveEpLimitIds& ids = kAbutmentPassiveEpLimitIds;
    // Checked before the dialog is created, since the literal control ids below belong to this
    // template.
    ASSERT_EQ(ids.templateId, 143);
    auto* limits = new CPassiveEpLimitDlg(nullptr, ids);
    dialog = limits;
    // φ = 30°: δ limit = 30 / 3 = 10.00, α limit 20.00.
    limits->Presenter().CopyIn(true, true, 30.0, 25.0, 12.0);
    std::vector<std::string> shown;
    bool alphaLabelEnabled = false;
    double alphaAfterRefusal = 0.0;
    const int result = run.Run(*limits, [&] {
        // Literal ids are used instead of the members of ids, so a wrong entry in that table
        // cannot hide: 1016 is δ, 1017 α, 1018 the defaults button and 1019 the α label.
        shown.push_back(Text(1016));
        shown.push_back(Text(1017));
        alphaLabelEnabled = Window(1019).IsEnabled();
        ASSERT_TRUE(guitest::FocusOn(Edit(1017)));
        guitest::TypeInto(Edit(1017), "90.01");
        guitest::Click(Window(1016));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        shown.push_back(Text(1017));
        // Text and presenter are both read after the refusal, because the field could show 25.00
        // while the presenter held something else.
        alphaAfterRefusal = limits->Presenter().AlphaLimit();
        guitest::Click(Window(1018));
        shown.push_back(Text(1016));
        shown.push_back(Text(1017));
        guitest::SaveShot(*limits, "passive_ep_limit_143");
        guitest::Click(Window(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(alphaLabelEnabled);
    // The refused α shows, and stays, the last accepted 25.00.
    EXPECT_EQ(shown, (std::vector<std::string>{"12.00", "25.00", "25.00", "10.00", "20.00"}));
    EXPECT_EQ(alphaAfterRefusal, 25.0);
    // Comparing the whole list also proves that the refusal was told once.
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"0.00 から 90.00 の範囲で入力してください"}));
    EXPECT_EQ(limits->Presenter().DeltaLimit(), 10.0);
    EXPECT_EQ(limits->Presenter().AlphaLimit(), 20.0);
}

TEST_F(EarthPressureDialogs, OnTheAbutmentsIdsTheFrictionDialogShowsItsResultInTheAbutmentsResultDialog) {
    CEarthPressInfo record(0, 0, 10.0);
    record.m_nLevel2ActiveMethod = 1;
    record.m_dKh[0] = 0.3;
    // The first id set is for this dialog, the second for the result dialog it opens.
    auto* friction =
        new CPeakResidualFrictionDlg(nullptr, record, true, kAbutmentPeakResidualFrictionIds, kAbutmentSeismicEpCoefIds);
    dialog = friction;
    std::vector<std::string> resultTexts;
    bool labelsEnabled = true;
    wxTimer reader;
    // Reads the nested dialog from a timer, as in the pier's test above.
    reader.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* shown = dynamic_cast<CSeismicEpCoefDlg*>(window);
            if (shown == nullptr || !shown->IsModal()) continue;
            reader.Stop();
            // θs1, θs2, a0, a1, KEA of the abutment's 639.
            for (const int id : {1034, 1035, 1037, 1038, 1036})
                resultTexts.push_back(static_cast<wxTextCtrl*>(shown->FindWindow(id))->GetValue().utf8_string());
            // Joined with "or", so false means that both labels are disabled.
            labelsEnabled = shown->FindWindow(1039)->IsEnabled() || shown->FindWindow(1040)->IsEnabled();
            guitest::SaveShot(*shown, "seismic_ep_coef_639_abutment");
            shown->EndModal(wxID_OK);
            return;
        }
    });
    std::string phiPeak;
    const int result = run.Run(*friction, [&] {
        phiPeak = Text(1031);
        guitest::Click(Window(1041));  // "計算結果をそのまま用いる(&D)"
        reader.Start(50);
        guitest::Click(Window(1528));  // "KAEの計算(&C)..."
        guitest::PumpUntil([&] { return !resultTexts.empty(); });
        guitest::Click(Window(wxID_CANCEL));
    });
    reader.Stop();
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(phiPeak, fields::NumberText("%10.2f", record.m_dPhiPeak));
    // Still set although the dialog was cancelled: Cancel does not take this choice back.
    EXPECT_EQ(record.m_nLevel2ResultHandling, 1);
    ASSERT_EQ(resultTexts.size(), 5u);
    EXPECT_EQ(resultTexts[0], fields::NumberText("%10.2f", record.m_dThetaS1));
    EXPECT_EQ(resultTexts[1], fields::NumberText("%10.2f", record.m_dThetaS2));
    EXPECT_EQ(resultTexts[2], "*********************************");
    EXPECT_EQ(resultTexts[3], "*********************************");
    EXPECT_EQ(resultTexts[4], fields::NumberText("%10.3f", record.GetCoefficient(CEarthPressInfo::kKEA, 0)));
    EXPECT_FALSE(labelsEnabled);
}

}  // namespace
