// The cap beam's dead-load rebar stress on the screen: the default by "初期値に設定(&I)", the bounds
// told on OK, and Cancel without a question.

#include "gui/common/user_actions.h"
#include "pier/ui/dialogs/beam/view/dead_load_steel_allow_dlg.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace {

using P = pier::DeadLoadSteelAllowPresenter;

// Drives the dialog twice through a real run: once to be refused, reset to the default and
// accepted, once to be cancelled after an edit. Each run starts from CopyIn(140.0), and the lambda
// plays the user while the dialog is open; the checks follow once Run has returned.
TEST(DeadLoadSteelAllowDialog, TheDefaultIsAHundredAndTwentyAndZeroIsRefused) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    auto* dialog = new pier::CDeadLoadSteelAllowDlg(nullptr);
    dialog->Presenter().CopyIn(140.0);
    auto& value = *static_cast<wxTextCtrl*>(dialog->FindWindow(P::kIdValue));
    guitest::DialogRun run;
    std::vector<std::string> shown;
    const int result = run.Run(*dialog, [&] {
        shown.push_back(value.GetValue().utf8_string());
        guitest::SaveShot(*dialog, "dead_load_steel_allow_305");
        ASSERT_TRUE(guitest::FocusOn(value));
        // The lower bound is exclusive: 0 is refused although the message names 0.00 as the start
        // of the range.
        guitest::TypeInto(value, "0");
        guitest::Click(*dialog->FindWindow(wxID_OK));
        // The refusal must arrive while the dialog is still open, since the default button is
        // pressed next and 120 replaces the refused 0.
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::Click(*dialog->FindWindow(P::kIdDefault));
        shown.push_back(value.GetValue().utf8_string());
        guitest::Click(*dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"140.00", "120.00"}));
    EXPECT_EQ(result, wxID_OK);
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.00 から 10000.00 の範囲で入力してください");
    // Read before Destroy, because the presenter is reached through the dialog.
    EXPECT_EQ(dialog->Presenter().Result(), 120.0);
    dialog->Destroy();

    dialog = new pier::CDeadLoadSteelAllowDlg(nullptr);
    dialog->Presenter().CopyIn(140.0);
    guitest::DialogRun cancel;
    const int cancelled = cancel.Run(*dialog, [&] {
        auto& edit = *static_cast<wxTextCtrl*>(dialog->FindWindow(P::kIdValue));
        ASSERT_TRUE(guitest::FocusOn(edit));
        // 150 is within the bounds and differs from 140, so Cancel has a real edit to drop without
        // asking.
        guitest::TypeInto(edit, "150");
        guitest::Click(*dialog->FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(cancelled, wxID_CANCEL);
    EXPECT_TRUE(cancel.Messages().empty());
    dialog->Destroy();
    guitest::PumpEvents();
}

}  // namespace
