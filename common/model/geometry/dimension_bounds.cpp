#include "common/model/geometry/dimension_bounds.h"

#include "common/model/geometry/step_footing_shape.h"

namespace dimension_bounds {

void AddFootingDimensions(const CTarvoFootingShape& shape, std::vector<input_bounds::BoundedValue>& out) {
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

}  // namespace dimension_bounds
