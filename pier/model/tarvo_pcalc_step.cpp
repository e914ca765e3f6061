// Where the footing steps: its direction and sign, and the column-centre offset by direction.

#include "pier/model/tarvo_pcalc.h"

namespace pier {

namespace {
// Step positions of the body options.
constexpr std::int32_t kStepAtEnd = 2;    // 終点方向
constexpr std::int32_t kStepAtRight = 3;  // 右側方向
}  // namespace

int CTarvoPCalc::GetStepDirection() const {
    const std::int32_t position = m_bodyOption.m_nStepPosition;
    return (position == 0 || position == kStepAtEnd) ? 0 : 1;
}

double CTarvoPCalc::GetStepSign(int direction) const {
    const std::int32_t position = m_bodyOption.m_nStepPosition;
    const bool towardsEndOrRight = position == kStepAtEnd || position == kStepAtRight;
    // Any direction other than 0 is the perpendicular one.
    const int asked = direction == 0 ? 0 : 1;
    return (asked == GetStepDirection() && towardsEndOrRight) ? -1.0 : 1.0;
}

double CTarvoPCalc::GetColumnOffset(int direction) const {
    return direction == 0 ? m_dColumnOffset[0] : -m_dColumnOffset[1];
}

}  // namespace pier
