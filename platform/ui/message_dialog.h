#pragma once
// How a message of the message service becomes a wx message box: the style bits and Japanese button
// labels of the box, and the answer read back from the box's result.

#include <memory>
#include <string>

#include <wx/msgdlg.h>

#include "platform/core/message_service.h"

namespace platform {

// The style bits (icon, buttons, centred on its parent) of a box with these choices.
long MessageDialogStyle(MessageIcon icon, MessageButtons buttons);

// A modal message box over the active window, its buttons labelled as a Japanese Windows box
// labels them; its text is made to fit the screen (FitMessageText). Retry/Cancel has no wx style of its own: it is an OK/Cancel box whose OK reads "再試行(&R)".
std::unique_ptr<wxMessageDialog> MakeMessageDialog(const std::string& text, const std::string& caption,
                                                   MessageIcon icon, MessageButtons buttons);

// The answer for the box's result code. A box closed without a button (Escape, the window's close
// box) answers Cancel where Cancel is a button, else No for Yes/No and Ok for a lone OK button.
MessageAnswer AnswerFromDialogResult(MessageButtons buttons, int result);

}  // namespace platform
