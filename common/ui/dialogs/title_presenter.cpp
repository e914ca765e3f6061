/*
 * Holds the title to its byte limit in two ways: text being edited is cut to fit, while text
 * handed to OnOk is refused if too long.
 */
#include "common/ui/dialogs/title_presenter.h"

#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

std::string TitlePresenter::Limit(const std::string& text) { return fields::ClipToByteLimit(text, kLimitBytes); }

std::string TitlePresenter::LimitEdit(const std::string& before, const std::string& after) {
    return fields::LimitTypedText(before, after, kLimitBytes);
}

std::string TitlePresenter::LimitMessage() {
    std::string text = std::to_string(kLimitBytes);
    text.append(" 文字以内で入力してください。");
    return text;
}

// The stored title changes only after both checks pass; a refusal leaves the earlier one in place.
bool TitlePresenter::OnOk(const std::string& text) {
    if (!fields::CheckStorableCharacters(text)) return false;
    if (!fields::FitsByteLimit(text, kLimitBytes)) {
        platform::ShowMessage(LimitMessage(), platform::MessageIcon::Warning);
        return false;
    }
    title_ = text;
    return true;
}
