// The stress and yield-moment result dialogs of the rebar decision on the screen: the values their
// opener wrote, the signs, the failing boxes on red, the hidden compression-bar row, and OK.

#include "common/model/globals.h"
#include "common/ui/markup_static.h"
#include "common/ui/results/view/rebar_check_result_dlgs.h"
#include "gui/common/user_actions.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Writes the public fields of a result dialog, runs it, and compares what its controls show with
// the values expected. The fields are set before the run; the callback copies texts and colours
// into locals while the dialog is up and then clicks OK, and the expectations follow once the run
// has returned. The colour and visibility flags start at the opposite of what is expected, so a
// callback that never ran fails the test. Control ids come from the tables kPierStressResultIds
// and kPierYieldMomentResultIds.
std::string ValueOf(wxWindow& dialog, int id) {
    wxWindow* window = dialog.FindWindow(id);
    // The content of a text control is not its label, so this cast has to be tried before falling
    // back on GetLabel.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) return edit->GetValue().utf8_string();
    return window != nullptr ? window->GetLabel().utf8_string() : std::string("(none)");
}

bool IsRed(wxWindow& dialog, int id) { return dialog.FindWindow(id)->GetBackgroundColour() == *wxRED; }

class RebarCheckResultDialogs : public ::testing::Test {
protected:
    test_support::GlobalsScope globals;
    guitest::DialogRun run;
};

TEST_F(RebarCheckResultDialogs, TheStressResultMarksWhatExceedsItsAllowable) {
    g_UnitSystem = 1;
    CStressResultDlg dialog(nullptr);
    dialog.m_nGoverningCase = 1;
    dialog.m_dSigmaC = 9.0;
    dialog.m_dSigmaCa = 8.0;
    dialog.m_dSigmaS = 150.0;
    dialog.m_dSigmaSa = 180.0;
    // Compression is negative and is held to its allowable by size: 50 exceeds 40. With σc at 9
    // over 8 and σs at 150 under 180, the verdict names σca and σsa' and leaves out σsa.
    dialog.m_dSigmaSC = -50.0;
    dialog.m_dSigmaSaC = 40.0;
    const StressResultIds& ids = kPierStressResultIds;
    std::string verdict, sigmaC, sign, unit;
    bool verdictRed = false, sigmaCRed = false, sigmaSRed = true, sigmaSCRed = false;
    const int result = run.Run(dialog, [&] {
        verdict = ValueOf(dialog, ids.verdict);
        sigmaC = ValueOf(dialog, ids.sigmaC);
        sign = ValueOf(dialog, ids.signC);
        unit = static_cast<CMarkupStatic*>(dialog.FindWindow(ids.unitC))->GetPlainText().utf8_string();
        verdictRed = IsRed(dialog, ids.verdict);
        sigmaCRed = IsRed(dialog, ids.sigmaC);
        sigmaSRed = IsRed(dialog, ids.sigmaS);
        sigmaSCRed = IsRed(dialog, ids.sigmaSC);
        guitest::SaveShot(dialog, "stress_result_140");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetTitle(), U("応力計算結果"));
    EXPECT_EQ(verdict, "σcaとσsa'を満足しません");
    // The text has no leading blanks here, unlike the ten-character values on the stress-check
    // sheets.
    EXPECT_EQ(sigmaC, "9.000");
    EXPECT_EQ(sign, ">");
    EXPECT_EQ(unit, "N/mm2");
    EXPECT_TRUE(verdictRed);
    EXPECT_TRUE(sigmaCRed);
    EXPECT_FALSE(sigmaSRed);
    EXPECT_TRUE(sigmaSCRed);
}

TEST_F(RebarCheckResultDialogs, WithoutCompressionBarsTheirRowIsHiddenAndTheRebarAmountDecides) {
    CStressResultDlg dialog(nullptr);
    dialog.m_nGoverningCase = 0;
    dialog.m_dSigmaC = 5.0;
    dialog.m_dSigmaCa = 8.0;
    // 200 exceeds 180, so on the stresses alone the verdict would be a failure. The two rebar
    // fields below make the amount of steel decide instead: the verdict stays uncoloured while the
    // box of σs still turns red.
    dialog.m_dSigmaS = 200.0;
    dialog.m_dSigmaSa = 180.0;
    dialog.m_nCompressionIgnored = 1;
    dialog.m_nRequiredRebarMode = 1;
    dialog.m_nRebarSufficient = 1;
    const StressResultIds& ids = kPierStressResultIds;
    bool rowHidden = false, verdictRed = true, sigmaSRed = false;
    std::string note;
    run.Run(dialog, [&] {
        // Hidden controls still exist and are found by id, so it is IsShown that tells whether the
        // row is gone. The value and its label are both looked at.
        rowHidden = !dialog.FindWindow(ids.sigmaSC)->IsShown() && !dialog.FindWindow(ids.labelSC)->IsShown();
        verdictRed = IsRed(dialog, ids.verdict);
        sigmaSRed = IsRed(dialog, ids.sigmaS);
        note = ValueOf(dialog, ids.note);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(rowHidden);
    EXPECT_FALSE(verdictRed) << "enough rebar";
    EXPECT_TRUE(sigmaSRed) << "the exceeded stress still shows";
    EXPECT_EQ(note, "※σc は圧縮を＋, σs は引張を＋とします。");
}

TEST_F(RebarCheckResultDialogs, TheYieldMomentResultWithoutAnActingForce) {
    g_UnitSystem = 1;
    CYieldMomentResultDlg dialog(nullptr);
    // −1 stands for no governing case and brings the bracketed remark into the verdict; the values
    // below are still shown.
    dialog.m_nGoverningCase = -1;
    dialog.m_dMd = 800.0;
    dialog.m_dMy = 1000.0;
    // The sign compares As with the half Asb: 5000 > 4000. Here ">" is the passing result, whereas
    // in the stress dialog it marks a failure.
    dialog.m_dAs = 5000.0;
    dialog.m_dHalfAsb = 4000.0;
    const YieldMomentResultIds& ids = kPierYieldMomentResultIds;
    std::string verdict, signAs, area, areaUnit;
    bool halfAsbRed = true;
    run.Run(dialog, [&] {
        verdict = ValueOf(dialog, ids.verdict);
        signAs = ValueOf(dialog, ids.signAs);
        area = ValueOf(dialog, ids.as);
        areaUnit = static_cast<CMarkupStatic*>(dialog.FindWindow(ids.unitAs))->GetPlainText().utf8_string();
        halfAsbRed = IsRed(dialog, ids.halfAsb);
        guitest::SaveShot(dialog, "yield_moment_result_316");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(verdict, "全て満足します(計算対象作用力はありません)");
    EXPECT_EQ(signAs, ">");
    EXPECT_EQ(area, "5000.0");
    EXPECT_EQ(areaUnit, "mm2");
    EXPECT_FALSE(halfAsbRed);
}

}  // namespace
