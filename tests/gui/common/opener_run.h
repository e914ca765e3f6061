#pragma once
// A user at a dialog that the code under test opens itself (a form's or a menu command's opener):
// the first dialog that comes up modally, other than a message box, is handed to the user inside its
// own modal loop; the message boxes that come up meanwhile show for real, their texts recorded and
// answered with OK (or the next scripted answer), as DialogRun does for a dialog the test opens.
// A run started inside the user's steps (a button of the user's dialog opening another) takes the
// dialogs and boxes that come up while it lives: the user drives the nested dialog the same way.

#include "platform/ui/wx_message_service.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

namespace guitest {

class OpenerRun {
public:
    OpenerRun();
    ~OpenerRun();
    OpenerRun(const OpenerRun&) = delete;
    OpenerRun& operator=(const OpenerRun&) = delete;

    // The answers (wxID_YES, wxID_NO, wxID_OK) of the next message boxes, in order.
    void AnswerBoxes(std::vector<int> answers) { answers_ = std::move(answers); }
    // Called with the user's dialog as it is about to show (before its window is initialised): what
    // a user does at once, before anything behind the window gets going.
    void BeforeShow(std::function<void(wxDialog&)> first) { beforeShow_ = std::move(first); }
    // Called with each message box as it comes up, before it is answered.
    void OnBox(std::function<void(wxDialog&)> look) { onBox_ = std::move(look); }
    // Runs `opener`; `user` drives the dialog it opens. A dialog the user left open is closed with
    // wxID_ABORT so that the test cannot hang. False when no dialog opened.
    bool Run(const std::function<void()>& opener, std::function<void(wxDialog&)> user);

    const std::vector<std::string>& Messages() const { return messages_; }
    bool BoxesOnMainThread() const { return boxesOnMainThread_; }

private:
    OpenerRun* outer_ = nullptr;
    platform::WxMessageService boxes_;
    platform::MessageService* previous_;
    std::vector<int> answers_;
    std::function<void(wxDialog&)> beforeShow_;
    std::function<void(wxDialog&)> onBox_;
    std::vector<std::string> messages_;
    bool boxesOnMainThread_ = true;
};

}  // namespace guitest
