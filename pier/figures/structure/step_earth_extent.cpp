#include "pier/figures/structure/step_earth_extent.h"

#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier::figures {

StepEarthExtent ReadStepEarthExtent(CTarvoPCalc& model, int member, int level1) {
    StepEarthExtent extent;
    const CEarthPressInfo* record = calc::GetStepEarthPressInfo(model, member, level1);
    if (record == nullptr) return extent;
    extent.inputKind = record->m_nInputMethod;
    extent.slopeAngle = record->m_dAlpha;
    extent.earthHeight = record->m_dH;
    extent.additionalHeight = record->m_blocks[0].m_dValue2;
    return extent;
}

double GetStepEarthPressHeight(CTarvoPCalc& model, int state, int buoyancy, int member, int level1) {
    const CEarthPressInfo* record = calc::GetStepEarthPressInfo(model, member, level1);
    if (record == nullptr) return 0.0;
    const CEpInputInfo& input = record->m_input[state != 0 ? 1 : 0];
    const double base = member == calc::StepPressureMember::Column ? model.GetStructPier().m_dColumnBaseLevel : 0.0;
    return std::max(input.m_dY[buoyancy != 0 ? 1 : 0] - base, 0.0);
}

double GetStepEarthPressMaxHeight(CTarvoPCalc& model, int member, int level1) {
    double largest = 0.0;
    for (int state = 0; state < 2; ++state)
        for (int buoyancy = 0; buoyancy < 2; ++buoyancy)
            largest = std::max(largest, GetStepEarthPressHeight(model, state, buoyancy, member, level1));
    return largest;
}

}  // namespace pier::figures
