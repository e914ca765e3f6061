// The ground-data dialogs as a user meets them: opened by the settings button of their form with the
// program's own opener, values typed and checked as the fields are left, the pages of the ground sheet
// checked on OK, and what reaches the model afterwards.

#include <wx/button.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "common/model/globals.h"
#include "common/ui/dialogs/ground/ground_data_presenter.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/option_sheets/stability/view/safe_ground_sheet.h"
#include "form_window.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/ui/dialogs/ground/view/ground_data_dlg.h"
#include "pier/ui/forms/stability/f_data_safe_graund.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "platform/ui/wx_text.h"
#include "support/result_bits.h"

#include <algorithm>
#include <cstddef>

namespace formtest {
namespace {

using namespace pier::ui;
using Ground = GroundDataPresenter;

// True when the dialog's picture static shows the file of the pier's data folder, pixel for pixel.
bool ShowsPicture(wxWindow& dialog, const char* file) {
    auto* picture = dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(ground_dialogs::kPierGroundDataIds.picture));
    const wxBitmap expected = fields::LoadProgramPicture(file);
    // A missing control or an unloadable picture on either side counts as not shown, so two
    // invalid bitmaps never pass as equal.
    if (picture == nullptr || !picture->GetBitmap().IsOk() || !expected.IsOk()) return false;
    const wxImage shown = picture->GetBitmap().ConvertToImage(), wanted = expected.ConvertToImage();
    // wxImage keeps three bytes a pixel, so a 200 x 100 picture compares 60000 bytes. The sizes
    // are compared first, which keeps std::equal from reading past the end of the wanted data.
    const std::size_t bytes = 3u * static_cast<std::size_t>(shown.GetWidth()) * static_cast<std::size_t>(shown.GetHeight());
    return shown.GetSize() == wanted.GetSize() && std::equal(shown.GetData(), shown.GetData() + bytes, wanted.GetData());
}

// Replaces the scripted opener of FormWindow with the program's own, so that the settings buttons
// open real dialogs, which run then drives. Each test starts with its results marked as calculated
// and can therefore tell which ones an OK has cleared.
class GroundDataDialogs : public FormWindow {
protected:
    void SetUp() override {
        FormWindow::SetUp();
        // The opener needs the frame, so it is made only after the base SetUp has started the
        // program.
        real_ = std::make_unique<forms::WxFormOpener>(frame_.get());
        frame_->SetFormOpener(real_.get());
        Model().SetCalcDone(test_support::kEveryResultBit, 1);
    }
    // The id must name a text control below the window, as the result of the cast is dereferenced
    // at once.
    static wxTextCtrl& Edit(wxWindow& window, int id) { return *dynamic_cast<wxTextCtrl*>(window.FindWindow(id)); }
    static wxString Shown(wxWindow& window, int id) { return Edit(window, id).GetValue(); }
    // The user types into a field and leaves it for another.
    static void Type(wxWindow& window, int id, const std::string& text, int next) {
        // The click on the next field takes the focus away from the first, and leaving a field is
        // what starts its check. The next field must therefore be a different one.
        guitest::TypeAndClick(window, id, text, Edit(window, next));
    }
    // The frame gets only a plain pointer to this opener. The base TearDown resets it before the
    // fixture's members are destroyed.
    std::unique_ptr<forms::WxFormOpener> real_;
    guitest::OpenerRun run;
};

TEST_F(GroundDataDialogs, The377DialogChecksItsFieldsAndPagesAndResetsAFixedCo) {
    // Set before the dialog opens, because the initial value of Co depends on the units: the reset
    // below is expected to give 10.0 here.
    g_UnitSystem = 1;
    CTarvoSafetyDirectInfo& d = Model().GetSafetyDirectInfo();
    d.m_nSlopeCapacityMethod = 3;
    d.m_nSizeEffectFixed = 1;
    d.m_dCo = 4.0;
    d.m_dPhi = 30.0;
    Show(CFDataSafeGraund3::kFormId);
    bool coEnabled = true;
    // What the dialog shows is copied into locals while it is open and compared after Run has
    // returned, when the dialog is finished.
    wxString coText, lambdaAfterReset;
    std::size_t messagesBeforeOk = 0;
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeGraund3::kSettingsButton); }, [&](wxDialog& dialog) {
        auto& ground = dynamic_cast<CGroundDataDlg&>(dialog);
        EXPECT_EQ(dialog.GetTitle(), U("地盤ﾃﾞｰﾀ"));
        // Template 377 shows bitmap 382: the slope picture with the footing width B.
        EXPECT_TRUE(ShowsPicture(dialog, "bitmaps/ground_data_382.png")) << "dialog 377 does not show bitmap 382";
        coEnabled = dialog.FindWindow(Ground::kCoId)->IsEnabled();
        coText = Shown(dialog, Ground::kCoId);
        // -0.8 differs from the initial -0.300, so the text read after the button proves the
        // reset. It draws no message either: the first one recorded is the one for 85.01.
        Type(dialog, Ground::kLambdaId, "-0.8", Ground::kMuId);
        guitest::Click(*dialog.FindWindow(Ground::kInitialButtonId));
        lambdaAfterReset = Shown(dialog, Ground::kLambdaId);
        // 85.01 lies just above the upper limit and is refused; 85 is the limit itself and is
        // accepted. The second message is already the one for the depth, so 85 has drawn none.
        Type(dialog, Ground::kPhiId, "85.01", Ground::kTanPhiBId);
        Type(dialog, Ground::kPhiId, "85", Ground::kTanPhiBId);
        // A refused depth on the first page keeps the dialog open on OK.
        wxWindow& page = ground.Sheet().GroundPage(0);
        Type(page, SafeGroundPagePresenter::kH1Id, "-1", SafeGroundPagePresenter::kH2Id);
        // Counted after the field was left, when its own message has been recorded. Any growth
        // from here on comes from the check on OK.
        messagesBeforeOk = run.Messages().size();
        guitest::Click(*dialog.FindWindow(wxID_OK));
        EXPECT_TRUE(dialog.IsShown());
        guitest::SaveShot(dialog, "ground_data_377");
        Type(page, SafeGroundPagePresenter::kH1Id, "1.5", SafeGroundPagePresenter::kH2Id);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    // With the fixed Co the field is disabled and empty, although the model holds 4.0.
    EXPECT_FALSE(coEnabled);
    EXPECT_EQ(coText, "");
    EXPECT_EQ(lambdaAfterReset, "-0.300");
    // At least three: 85.01, the depth -1 as its field is left, and the same depth again on OK.
    ASSERT_GE(run.Messages().size(), 3u);
    EXPECT_EQ(run.Messages()[0], "0.00 から 85.00 の範囲で入力してください");
    EXPECT_EQ(run.Messages()[1], "0.000 から 10000.000 の範囲で入力してください");
    EXPECT_GT(run.Messages().size(), messagesBeforeOk) << "OK checks the page again";
    EXPECT_EQ(d.m_dPhi, 85.0);
    EXPECT_EQ(d.m_dLambda, -0.3);
    EXPECT_EQ(d.m_dCo, 10.0) << "the initial value in SI, although Ｃo is fixed";
    EXPECT_EQ(d.m_slopes[0].m_dH1, 1.5);
    EXPECT_TRUE(Doc().IsModified());
    test_support::ExpectOnlyCleared(Model(), 0xC00);
}

TEST_F(GroundDataDialogs, The638DialogShowsMinusOneThirdUntilTheExponentsAreEntered) {
    g_UnitSystem = 0;
    CTarvoSafetyDirectInfo& d = Model().GetSafetyDirectInfo();
    d.SetSizeExponentsEntered(0);
    // The stored exponents all differ from -1/3, so the test can tell the text shown for exponents
    // not entered from the values kept in the model.
    d.m_dLambda = -0.25;
    d.m_dNu = -0.2;
    d.m_dMu = -0.1;
    d.m_dC = 1.234;
    Show(CFDataSafeGraund4::kFormId);
    wxString lambda, c, lambdaEntered;
    bool editable = true, openAfterRefusedDepth = false;
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeGraund4::kSettingsButton); }, [&](wxDialog& dialog) {
        lambda = Shown(dialog, Ground::kLambdaId);
        c = Shown(dialog, Ground::kCId);
        // Template 638 shows bitmap 383, as 367 does: the footing embedded in level ground.
        EXPECT_TRUE(ShowsPicture(dialog, "bitmaps/ground_data_383.png")) << "dialog 638 does not show bitmap 383";
        editable = Edit(dialog, Ground::kNuId).IsEditable();
        // 638's OK checks the pages too: a refused depth never reaches the model.
        wxWindow& page = dynamic_cast<CGroundDataDlg&>(dialog).Sheet().GroundPage(1);
        // 20000 tries the upper side of the depth's range, where the test above tries the lower
        // side with -1, and it does so on the second page.
        Type(page, SafeGroundPagePresenter::kH2Id, "20000", SafeGroundPagePresenter::kH1Id);
        guitest::Click(*dialog.FindWindow(wxID_OK));
        openAfterRefusedDepth = dialog.IsShown();
        Type(page, SafeGroundPagePresenter::kH2Id, "2", SafeGroundPagePresenter::kH1Id);
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(openAfterRefusedDepth);
    EXPECT_EQ(d.m_slopes[1].m_dH2, 2.0);
    EXPECT_EQ(lambda, "-1/3");
    EXPECT_EQ(c, "1.234");  // the third decimal stored shows beyond the two of the format
    // Reading the field back through its format of two decimals would have given 1.23.
    EXPECT_EQ(d.m_dC, 1.234) << "OK stored the c it showed rounded, though nobody edited it";
    EXPECT_FALSE(editable);
    EXPECT_EQ(d.GetSizeExponentsEntered(), 0);
    // The -1/3 on display is not written back: OK leaves the stored -0.25 as it was while the
    // exponents count as not entered.
    EXPECT_EQ(d.m_dLambda, -0.25);
    EXPECT_EQ(d.m_dMu, -0.1);
    test_support::ExpectOnlyCleared(Model(), 0xC60);

    // "入力する(&I)" shows the stored exponents and takes a typed one.
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeGraund4::kSettingsButton); }, [&](wxDialog& dialog) {
        // The dialog opens again with the flag still 0. Choosing the radio button turns the field
        // from -1/3 to the stored -0.25, shown as -0.250.
        guitest::Click(*dialog.FindWindow(Ground::kEnterRadioId));
        lambdaEntered = Shown(dialog, Ground::kLambdaId);
        Type(dialog, Ground::kNuId, "-0.5", Ground::kMuId);
        guitest::SaveShot(dialog, "ground_data_638");
        guitest::Click(*dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(lambdaEntered, "-0.250");
    // The flag and the typed exponent reach the model together on this OK, whereas the OK before,
    // without the radio button, left the flag at 0.
    EXPECT_EQ(d.GetSizeExponentsEntered(), 1);
    EXPECT_EQ(d.m_dNu, -0.5);
}

TEST_F(GroundDataDialogs, CancelLeavesTheModelAsItWas) {
    CTarvoSafetyDirectInfo& d = Model().GetSafetyDirectInfo();
    d.m_dTanPhiB = 0.6;
    g_CodeEdition = 3;
    Show(CFDataSafeGraund::kFormId);
    ASSERT_TRUE(run.Run([&] { Click(CFDataSafeGraund::kSettingsButton); }, [&](wxDialog& dialog) {
        // The value is typed and its field left, so it has passed the field's check before Cancel
        // drops it. The model must still hold 0.6.
        Type(dialog, Ground::kTanPhiBId, "0.45", Ground::kPhiId);
        guitest::SaveShot(dialog, "ground_data_367");
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    }));
    EXPECT_TRUE(run.Messages().empty()) << "a plain Cancel asks nothing";
    EXPECT_EQ(d.m_dTanPhiB, 0.6);
    EXPECT_FALSE(Doc().IsModified());
    // An empty mask: after Cancel every result marked in SetUp must still count as calculated.
    test_support::ExpectOnlyCleared(Model(), 0);
}

}  // namespace
}  // namespace formtest
