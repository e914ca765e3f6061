#pragma once
// The message service on wx message boxes. A call from a worker thread is handed to the GUI thread
// and waits there for the user's answer while a window can give it: a calculation's worker waits
// only while its progress window is open, and is otherwise answered at once as if the box had been
// closed (Cancel where the box has it, else No, or OK for a lone OK button).

#include "platform/core/message_service.h"

namespace platform {

class WxMessageService : public MessageService {
public:
    MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                       MessageButtons buttons) override;
};

}  // namespace platform
