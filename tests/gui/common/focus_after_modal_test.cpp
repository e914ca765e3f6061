// The keyboard after a dialog opened from another closes (platform::FocusAfterModal): back on the
// control that had it, or, when no control had it, into the dialog underneath, so that Esc closes that
// dialog as the user expects. The inner dialog is deleted after it ends, as a coefficient sheet's
// runner deletes its sheet.

#include "platform/ui/focus_after_modal.h"
#include "gui/gui_test_support.h"
#include "user_actions.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <memory>

namespace {

// The inner dialog takes the keyboard into its own edit, then ends; the caller deletes it.
void RunInnerTakingTheKeyboard(wxWindow& parent) {
    std::unique_ptr<wxDialog> inner(new wxDialog(&parent, wxID_ANY, "inner"));
    auto* edit = new wxTextCtrl(inner.get(), wxID_ANY, "1.000");
    inner->CallAfter([&inner, edit] {
        guitest::FocusOn(*edit);
        inner->EndModal(wxID_CANCEL);
    });
    inner->ShowModal();
}

TEST(FocusAfterModalGui, TheKeyboardComesBackToTheOuterDialogAndEscClosesIt) {
    const struct {
        const char* what;
        bool buttonHadTheKeyboard;
    } cases[] = {{"the button had the keyboard", true}, {"the dialog itself had the keyboard", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::FocusAfterModal hook;
        wxDialog outer(nullptr, wxID_ANY, "outer");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* field = new wxTextCtrl(&outer, wxID_ANY, "30.00");
        auto* detail = new wxButton(&outer, wxID_ANY, wxString::FromUTF8("詳細(&D)..."));
        sizer->Add(field);
        sizer->Add(detail);
        sizer->Add(outer.CreateStdDialogButtonSizer(wxOK | wxCANCEL));
        outer.SetSizerAndFit(sizer);

        wxWindow* focusAfter = nullptr;
        bool escClosed = false;
        guitest::DialogRun run;
        const int result = run.Run(outer, [&] {
            ASSERT_TRUE(guitest::FocusOn(*detail));
            if (c.buttonHadTheKeyboard) {
                RunInnerTakingTheKeyboard(outer);
            } else {
                // The dialog itself, no control of it, had the keyboard.
                outer.SetFocusIgnoringChildren();
                guitest::Settle();
                RunInnerTakingTheKeyboard(outer);
            }
            guitest::Settle();
            focusAfter = wxWindow::FindFocus();
            guitest::PressKey(WXK_ESCAPE);
            escClosed = guitest::PumpUntil([&] { return !outer.IsModal(); });
        });
        ASSERT_NE(focusAfter, nullptr);
        EXPECT_EQ(wxGetTopLevelParent(focusAfter), &outer);
        if (c.buttonHadTheKeyboard) EXPECT_EQ(focusAfter, detail);
        EXPECT_TRUE(escClosed);
        EXPECT_EQ(result, wxID_CANCEL);
    }
}

}  // namespace
