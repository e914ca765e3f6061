#include "platform/ui/wx_message_service.h"

#include <exception>
#include <future>
#include <iostream>

#include <wx/app.h>
#include <wx/thread.h>

#include "platform/ui/message_dialog.h"

namespace platform {

namespace {
MessageAnswer ShowOnGuiThread(const std::string& text, const std::string& caption, MessageIcon icon,
                              MessageButtons buttons) {
    auto dialog = MakeMessageDialog(text, caption, icon, buttons);
    return AnswerFromDialogResult(buttons, dialog->ShowModal());
}
}  // namespace

MessageAnswer WxMessageService::Show(const std::string& text, const std::string& caption, MessageIcon icon,
                                     MessageButtons buttons) {
    const std::string& title = caption.empty() ? DefaultCaption() : caption;
    if (wxTheApp == nullptr) {
        // No toolkit (yet, or any more): nobody can see a box, so the text goes where a developer looks,
        // answered as a user who just presses Enter would answer it.
        std::cerr << title << ": " << text << '\n';
        const bool yesFirst = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
        return AnswerFromDialogResult(buttons, yesFirst ? wxID_YES : wxID_OK);
    }
    if (wxIsMainThread()) return ShowOnGuiThread(text, title, icon, buttons);

    // A worker thread (the calculation behind the progress dialog): the box belongs to the GUI thread,
    // so the question is posted there and the worker waits for the user's answer. The GUI thread keeps
    // running its event loop meanwhile (the progress dialog is modal), which is what delivers the call.
    std::promise<MessageAnswer> answer;
    std::future<MessageAnswer> reply = answer.get_future();
    wxTheApp->CallAfter([&] {
        try {
            answer.set_value(ShowOnGuiThread(text, title, icon, buttons));
        } catch (...) {
            answer.set_exception(std::current_exception());
        }
    });
    return reply.get();
}

}  // namespace platform
