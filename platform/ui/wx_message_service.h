#pragma once
// The message service on wx message boxes. A call from a worker thread is handed to the GUI thread
// and waits there for the user's answer.

#include "platform/core/message_service.h"

namespace platform {

class WxMessageService : public MessageService {
public:
    MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                       MessageButtons buttons) override;
};

}  // namespace platform
