/*
 * Lets a test drive a dialog that the code under test opens by itself. Run queues handlers that
 * give the first dialog other than a message box to the user's steps and record and answer the
 * boxes, then calls the opener, which normally blocks in the modal loop meanwhile. Nested runs are
 * linked through g_innermost and outer_, so they must be destroyed in reverse order of creation.
 */
#include "gui/common/opener_run.h"

#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"

#include <wx/msgdlg.h>
#include <wx/thread.h>

namespace guitest {

namespace {
// The run that takes the dialogs now: the innermost of those running.
OpenerRun* g_innermost = nullptr;
}  // namespace

OpenerRun::OpenerRun() : outer_(g_innermost), previous_(platform::SetMessageService(&boxes_)) { g_innermost = this; }

OpenerRun::~OpenerRun() {
    g_innermost = outer_;
    platform::SetMessageService(previous_);
}

bool OpenerRun::Run(const std::function<void()>& opener, std::function<void(wxDialog&)> user) {
    bool opened = false;
    ModalDialogScript script;
    for (int i = 0; i < 200; ++i) {
        script.Then([this, &opened, user](wxDialog& dialog) {
            if (g_innermost != this) return wxID_NONE;  // a nested run's
            if (dynamic_cast<wxMessageDialogBase*>(&dialog) == nullptr) {
                if (opened) return wxID_CANCEL;  // only the first dialog is the user's
                opened = true;
                if (beforeShow_) beforeShow_(dialog);
                // Posted instead of called directly, because the dialog is not modal yet at this
                // point; the steps run once events are processed again.
                dialog.CallAfter([&dialog, user] {
                    Settle();
                    user(dialog);
                    if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
                });
                return wxID_NONE;
            }
            if (!wxIsMainThread()) boxesOnMainThread_ = false;
            if (onBox_) onBox_(dialog);
            messages_.push_back(Inspect(dialog).message.utf8_string());
            int answer = wxID_OK;
            if (!answers_.empty()) {
                answer = answers_.front();
                answers_.erase(answers_.begin());
            }
            ClickWhenReady(dialog, GtkResponse(answer), [] { return true; });
            return wxID_NONE;
        });
    }
    opener();
    Settle();
    return opened;
}

}  // namespace guitest
