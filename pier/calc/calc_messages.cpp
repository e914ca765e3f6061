#include "pier/calc/calc_messages.h"

#include "pier/model/product_titles.h"
#include "platform/core/message_service.h"

namespace pier::calc {

void ShowCalcMessage(const std::string& text) {
    platform::Messages().Show(text, GetAppTitle(), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

bool AskCalcQuestion(const std::string& text) {
    return platform::Messages().Show(text, GetAppTitle(), platform::MessageIcon::Warning,
                                     platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

}  // namespace pier::calc
