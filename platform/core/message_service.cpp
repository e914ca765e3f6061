/*
 * Sends message boxes to the installed service, or to a console one that prints the text and
 * answers at once. ShowMessage adds the shared default caption and goes through Messages(), which
 * looks at the installed pointer on each call, so a replacement takes effect from the next
 * message. The recorder falls back on the console's default answers once its script has run out.
 */
#include "platform/core/message_service.h"

#include <iostream>

namespace platform {

namespace {
// The first button of the box: what a user who just presses Enter answers.
MessageAnswer DefaultAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
    case MessageButtons::RetryCancel: return MessageAnswer::Retry;
    // Ok and OkCancel both end here, so a box with a Cancel button is still answered Ok.
    default: return MessageAnswer::Ok;
    }
}

class ConsoleMessageService : public MessageService {
public:
    MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon,
                       MessageButtons buttons) override {
        std::cerr << caption << ": " << text << '\n';
        return DefaultAnswer(buttons);
    }
};

ConsoleMessageService& Console() {
    // Built on first use, so a message shown during static initialisation already finds it.
    static ConsoleMessageService console;
    return console;
}

MessageService* g_service = nullptr;

std::string& CaptionStorage() {
    static std::string caption;
    return caption;
}
}  // namespace

MessageService& Messages() { return g_service != nullptr ? *g_service : Console(); }

MessageService* SetMessageService(MessageService* service) {
    MessageService* previous = g_service;
    g_service = service;
    return previous;
}

void SetDefaultCaption(const std::string& caption) { CaptionStorage() = caption; }
const std::string& DefaultCaption() { return CaptionStorage(); }

MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons) {
    return Messages().Show(text, DefaultCaption(), icon, buttons);
}

MessageAnswer RecordingMessageService::Show(const std::string& text, const std::string& caption,
                                            MessageIcon icon, MessageButtons buttons) {
    shown_.push_back({text, caption, icon, buttons});
    // Scripted answers are used up in the order they were added, whatever buttons the box has.
    if (!script_.empty()) {
        MessageAnswer answer = script_.front();
        script_.pop_front();
        return answer;
    }
    return DefaultAnswer(buttons);
}

}  // namespace platform
