#pragma once
// The message boxes of the pier calculations: the program's title as caption and the exclamation
// icon, through the message service.

#include <string>

namespace pier::calc {

// A failure or check message with an OK button.
void ShowCalcMessage(const std::string& text);
// A warning the user may silence: true when the answer is Yes ("はい").
bool AskCalcQuestion(const std::string& text);

}  // namespace pier::calc
