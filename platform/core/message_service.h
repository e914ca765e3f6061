#pragma once
// Message boxes, as the calculations and documents ask the user: a text, a caption, an icon and the
// buttons, answered with the button pressed. The GUI installs the wx implementation; tests install
// a recorder that answers from a script and keeps every text shown.

#include <deque>
#include <string>
#include <vector>

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

// The service in use. Without one installed, messages go to standard error and are answered with
// the first button (Ok or Yes).
MessageService& Messages();
// Installs a service (not owned); null goes back to the default. Returns the previous one.
MessageService* SetMessageService(MessageService* service);

// Caption used when a caller passes none: the program's title.
void SetDefaultCaption(const std::string& caption);
const std::string& DefaultCaption();

// Shorthand for the common case: the text with the program's caption.
MessageAnswer ShowMessage(const std::string& text, MessageIcon icon = MessageIcon::Warning,
                          MessageButtons buttons = MessageButtons::Ok);

// Test double: answers from a script (then with the default answer) and records every message.
class RecordingMessageService : public MessageService {
public:
    struct Record {
        std::string text;
        std::string caption;
        MessageIcon icon;
        MessageButtons buttons;
    };

    void Script(MessageAnswer answer) { script_.push_back(answer); }
    MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                       MessageButtons buttons) override;
    const std::vector<Record>& Shown() const { return shown_; }
    void Clear() { shown_.clear(); script_.clear(); }

private:
    std::deque<MessageAnswer> script_;
    std::vector<Record> shown_;
};

// Installs a service for the lifetime of the guard (tests).
class ScopedMessageService {
public:
    explicit ScopedMessageService(MessageService& service) : previous_(SetMessageService(&service)) {}
    ~ScopedMessageService() { SetMessageService(previous_); }
    ScopedMessageService(const ScopedMessageService&) = delete;
    ScopedMessageService& operator=(const ScopedMessageService&) = delete;

private:
    MessageService* previous_;
};

}  // namespace platform
