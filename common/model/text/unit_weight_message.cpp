#include "common/model/text/unit_weight_message.h"

#include "platform/core/message_service.h"

void ShowUnitWeightError(const std::string& part, const std::string& caption) {
    platform::Messages().Show(part + ":単位重量の値が不正です", caption, platform::MessageIcon::Warning,
                              platform::MessageButtons::Ok);
}
