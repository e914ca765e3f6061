/*
 * Looks up the earth pressure record for a member and level and reduces it to the values a layout
 * needs; without a record the defaults are returned, zero and not entered.
 */
#include "pier/figures/structure/step_earth_extent.h"

#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::figures {

StepEarthExtent ReadStepEarthExtent(CTarvoPCalc& model, int member, int level1) {
    StepEarthExtent extent;
    const CEarthPressInfo* record = calc::GetStepEarthPressInfo(model, member, level1);
    if (record == nullptr) return extent;
    extent.pressuresEntered = calc::AreStepPressuresEntered(*record);
    extent.slopeAngle = record->m_dAlpha;
    extent.earthHeight = record->m_dH;
    // The column gets 0 without its block being read.
    extent.additionalHeight = member == calc::StepPressureMember::Column ? 0.0 : record->m_blocks[0].m_dValue2;
    return extent;
}

}  // namespace pier::figures
