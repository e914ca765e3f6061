// The column calculation range dialog on the screen: Hc checked when it is left, the asterisks
// outside "入力する", and the focus rules of the field core: Cancel and Escape after a bad value show
// no message, a click elsewhere shows exactly one, OK re-checks and stays open.

#include "common/ui/dialogs/view/calc_range_dlg.h"
#include "gui/common/user_actions.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using P = CalcRangePresenter;

class CalcRangeDialog : public ::testing::Test {
protected:
    wxTextCtrl& Hc() { return *static_cast<wxTextCtrl*>(dialog->FindWindow(P::kIdHeight)); }
    wxWindow& Window(int id) { return *dialog->FindWindow(id); }

    void Open(int mode, double hc) {
        dialog = new CColumnCalcRangeDlg(nullptr);
        dialog->Presenter().CopyIn(mode, hc);
    }
    void TearDown() override {
        if (dialog != nullptr) dialog->Destroy();
        guitest::PumpEvents();
    }

    CColumnCalcRangeDlg* dialog = nullptr;
    guitest::DialogRun run;
};

TEST_F(CalcRangeDialog, ABadHcThenAClickElsewhereShowsOneMessageAndOkStaysOpenUntilCorrected) {
    Open(3, 12.5);
    std::string shownAtOpen;
    bool stillOpenAfterOk = false;
    const int result = run.Run(*dialog, [&] {
        shownAtOpen = Hc().GetValue().utf8_string();
        guitest::SaveShot(*dialog, "column_calc_range");
        ASSERT_TRUE(guitest::FocusOn(Hc()));
        guitest::TypeInto(Hc(), "10000");
        guitest::Click(Window(P::kIdEntered));  // a click on another control
        ASSERT_TRUE(guitest::PumpUntil([&] { return run.Messages().size() >= 1; }));
        guitest::PumpEvents();
        EXPECT_EQ(wxWindow::FindFocus(), &Hc());
        guitest::Click(Window(wxID_OK));
        guitest::PumpUntil([&] { return run.Messages().size() >= 2; });
        stillOpenAfterOk = dialog->IsModal();
        ASSERT_TRUE(guitest::FocusOn(Hc()));
        guitest::TypeInto(Hc(), "9999.999");
        guitest::Click(Window(wxID_OK));
    });
    EXPECT_EQ(shownAtOpen, "12.500");
    EXPECT_TRUE(stillOpenAfterOk);
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(run.Messages().size(), 2u);
    EXPECT_EQ(run.Messages()[0], "0.000 から 10000.000 の範囲で入力してください");
    EXPECT_EQ(dialog->Presenter().Hc(), 9999.999);
    EXPECT_EQ(dialog->Presenter().Mode(), 3);
}

TEST_F(CalcRangeDialog, CancelOrEscapeAfterABadHcShowNoMessage) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        Open(3, 12.5);
        const int result = run.Run(*dialog, [&] {
            ASSERT_TRUE(guitest::FocusOn(Hc()));
            guitest::TypeInto(Hc(), "0");
            if (escape) guitest::PressKey(WXK_ESCAPE);
            else guitest::Click(Window(wxID_CANCEL));
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_TRUE(run.Messages().empty());
        dialog->Destroy();
        dialog = nullptr;
        guitest::PumpEvents();
    }
}

TEST_F(CalcRangeDialog, OtherModesShowAsterisksKeepHcAndCloseOnOkWithoutACheck) {
    Open(0, 7.25);
    std::vector<std::string> texts;
    std::vector<bool> enabled;
    const int result = run.Run(*dialog, [&] {
        texts.push_back(Hc().GetValue().utf8_string());
        enabled.push_back(Hc().IsEnabled() && Window(P::kIdHeightLabel).IsEnabled() && Window(P::kIdUnit).IsEnabled());
        guitest::Click(Window(P::kIdEntered));
        texts.push_back(Hc().GetValue().utf8_string());
        enabled.push_back(Hc().IsEnabled());
        // A bad Hc, then straight to "柱中心高": the click takes Hc out of use before its check, so
        // the bad value is dropped without a message and OK stores the Hc the dialog opened with.
        ASSERT_TRUE(guitest::FocusOn(Hc()));
        guitest::TypeInto(Hc(), "-3");
        guitest::Click(Window(P::kIdCentre));
        EXPECT_TRUE(static_cast<wxRadioButton&>(Window(P::kIdCentre)).GetValue());
        texts.push_back(Hc().GetValue().utf8_string());
        guitest::Click(Window(wxID_OK));
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"*************", "7.250", "*************"}));
    EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog->Presenter().Mode(), 0);
    EXPECT_EQ(dialog->Presenter().Hc(), 7.25);
    EXPECT_TRUE(run.Messages().empty());
}

}  // namespace
