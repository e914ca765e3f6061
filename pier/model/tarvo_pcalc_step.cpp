// Where the footing steps: its direction and sign, and the column-centre offset by direction.

#include "pier/model/tarvo_pcalc.h"

#include "common/model/geometry/footing_plan.h"

namespace pier {

int CTarvoPCalc::GetStepDirection() const { return StepDirectionOf(m_bodyOption.m_nStepPosition); }

double CTarvoPCalc::GetStepSign(int direction) const { return StepSignOf(m_bodyOption.m_nStepPosition, direction); }

double CTarvoPCalc::GetColumnOffset(int direction) const {
    return direction == 0 ? m_dColumnOffset[0] : -m_dColumnOffset[1];
}

}  // namespace pier
