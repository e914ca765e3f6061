#include "pier/calc/calc_messages.h"

#include "pier/model/product_titles.h"
#include "platform/core/message_service.h"

#include <set>
#include <string>

namespace pier::calc {

namespace {

// The texts shown within the outermost live OneMessagePerCause; null when none lives.
std::set<std::string>* g_shownOnce = nullptr;

}  // namespace

OneMessagePerCause::OneMessagePerCause() : outermost_(g_shownOnce == nullptr) {
    if (outermost_) g_shownOnce = new std::set<std::string>;
}

OneMessagePerCause::~OneMessagePerCause() {
    if (!outermost_) return;
    delete g_shownOnce;
    g_shownOnce = nullptr;
}

void ShowCalcMessage(const std::string& text) {
    if (g_shownOnce != nullptr && !g_shownOnce->insert(text).second) return;
    platform::Messages().Show(text, GetAppTitle(), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

bool AskCalcQuestion(const std::string& text) {
    return platform::Messages().Show(text, GetAppTitle(), platform::MessageIcon::Warning,
                                     platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

}  // namespace pier::calc
