/*
 * Decides which slope and level-2 earth pressure values the input tables show. Each query rules
 * out cases one condition at a time, and what is left is printed. The column and the other members
 * follow separate rules for earth pressure.
 */
#include "pier/calc/print/report_queries.h"

#include "common/model/soil/earth_press_info.h"
#include "pier/calc/bearing/bearing_capacity.h"
#include "pier/calc/checks/column_level2_status.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

int HasSlopeInDirection(const CTarvoPCalc& model, int direction) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    if (direct.m_nSlopeCapacityMethod == 0) return 0;
    // Any nonzero direction counts as 1, which keeps the index into the two slopes in range.
    const int d = direction != 0 ? 1 : 0;
    if (d != model.GetStepDirection() && direct.m_nSlopePosition == 0) return 0;
    return direct.m_slopes[static_cast<std::size_t>(d)].m_dBeta > 0.00001 ? 1 : 0;
}

int UsesLevel2StepEarthPress(const CTarvoPCalc& model, int member, int side, int motionType) {
    if (motionType != 0 && motionType != 1) return 0;
    if (member == StepPressureMember::Column) {
        const CPierColumnInfo& column = model.GetColumnInfo();
        // The column's answer does not depend on the motion type, and side -1 passes because it
        // includes the active side.
        return IsColumnLevel2Active(model) != 0 && column.m_eqBasic.m_bEarthPressure != 0 && side != 1 ? 1 : 0;
    }
    if (FootingOptionsOf(model).Get(kFootLevel2EarthPressure) == 0) return 0;
    const int rule = model.GetEqCaseRoot().m_nMotionRule;
    // Rule 1 leaves only motion type 0 and rule 2 only type 1; any other rule value lets both
    // through.
    if ((rule == 1 && motionType != 0) || (rule == 2 && motionType != 1)) return 0;
    // Only the passive side needs the record; sides 0 and -1 are settled here.
    if (side != 1) return 1;
    const CEarthPressInfo* record = model.GetStepEarthPressRecord(UsesLevel2EarthPressData(model) != 0 ? 1 : 0);
    // A missing record means the passive side is not used.
    return record != nullptr && record->m_nActivePassiveRule == 0 ? 1 : 0;
}

std::string FormatTanTheta(double value, int entered) { return FormatScaleExponent(value, entered); }

}  // namespace pier::calc
