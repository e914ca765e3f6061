#pragma once
// The message boxes of the pier calculations: the program's title as caption and the exclamation
// icon, through the message service.

#include <string>

namespace pier::calc {

// A failure or check message with an OK button.
void ShowCalcMessage(const std::string& text);
// While one lives (scopes nest), a failure message already shown is not shown again: a run over many
// cases that fail for one cause ("eNの計算に失敗しました" for each level-2 case of a footing 1000 m
// deep) shows it once.
class OneMessagePerCause {
public:
    OneMessagePerCause();
    ~OneMessagePerCause();
    OneMessagePerCause(const OneMessagePerCause&) = delete;
    OneMessagePerCause& operator=(const OneMessagePerCause&) = delete;

private:
    bool outermost_;
};

// A warning the user may silence: true when the answer is Yes ("はい").
bool AskCalcQuestion(const std::string& text);

}  // namespace pier::calc
