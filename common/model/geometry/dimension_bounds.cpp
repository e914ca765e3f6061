#include "common/model/geometry/dimension_bounds.h"

#include "common/model/geometry/step_footing_shape.h"
#include "common/model/text/text_format.h"
#include "platform/core/message_service.h"

namespace dimension_bounds {

void AddFootingDimensions(const CTarvoFootingShape& shape, std::vector<NamedDimension>& out) {
    namespace P = StepProfile;
    const struct {
        int index;
        const char* top;
        const char* bottom;
    } rows[] = {
        {P::H1, "1段目上面高 HA1", "1段目下面高 HB1"},         {P::H2, "2段目上面高 HA2", "2段目下面高 HB2"},
        {P::H3, "3段目上面高 HA3", nullptr},                   {P::B1, "1段目上面天端幅 BA1", "1段目下面天端幅 BB1"},
        {P::B2, "2段目上面天端幅 BA2", "2段目下面天端幅 BB2"}, {P::B3, "3段目上面天端幅 BA3", nullptr},
        {P::S1, "1段目上面斜面幅 SA1", "1段目下面斜面幅 SB1"}, {P::S2, "2段目上面斜面幅 SA2", "2段目下面斜面幅 SB2"},
    };
    for (const auto& row : rows) {
        out.push_back({row.top, shape.m_dTop[static_cast<std::size_t>(row.index)]});
        if (row.bottom != nullptr) out.push_back({row.bottom, shape.m_dBottom[static_cast<std::size_t>(row.index)]});
    }
    out.push_back({"段差直角方向底版幅 LF", shape.m_dWidth});
}

std::vector<NamedDimension> OutsideDialogs(const std::vector<NamedDimension>& all) {
    std::vector<NamedDimension> outside;
    for (const NamedDimension& d : all)
        if (!(d.value <= kLargest)) outside.push_back(d);
    return outside;
}

std::string OutsideDialogsMessage(const std::vector<NamedDimension>& outside, const std::string& consequence) {
    std::string message = "次の寸法が入力できる範囲(" + FormatNumberTrimmed("%10.3f", kSmallest) + " 以上 " +
                          FormatNumberTrimmed("%10.3f", kLargest) + " 以下)の外にあります。\n";
    for (const NamedDimension& d : outside) message += d.name + " = " + FormatNumberTrimmed("%.3e", d.value) + " m\n";
    return message + consequence;
}

bool CheckWithinDialogs(const std::vector<NamedDimension>& all, const std::string& consequence) {
    const std::vector<NamedDimension> outside = OutsideDialogs(all);
    if (outside.empty()) return true;
    platform::ShowMessage(OutsideDialogsMessage(outside, consequence), platform::MessageIcon::Warning);
    return false;
}

}  // namespace dimension_bounds
