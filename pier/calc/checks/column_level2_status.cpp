#include "pier/calc/checks/column_level2_status.h"

#include "pier/model/column/level2/column_eq_direction_info.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

int IsColumnLevel2Active(const CTarvoPCalc& model) {
    const CColumnEqBasicInfo& basic = model.GetColumnInfo().m_eqBasic;
    if (basic.ComputesCoefficient() != 0) return 1;
    return basic.m_bEarthPressure != 0 && basic.m_nKhcFGMode == 0 ? 1 : 0;
}

int HasColumnLevel2Result(const CTarvoPCalc& model, int direction) {
    const CColumnEqDirectionInfo* data = model.GetColumnInfo().GetLevel2Direction(direction);
    if (data == nullptr) return 0;
    return data->HasLevel2Result(0, -1) != 0 || data->HasLevel2Result(1, -1) != 0 ? 1 : 0;
}

int HasInitialDisplacement(const CTarvoPCalc& model, int direction, int side, int motionType) {
    const CColumnEqDirectionInfo* data = model.GetColumnInfo().GetLevel2Direction(direction);
    if (data == nullptr || data->HasLevel2Result(side, motionType) == 0) return 0;
    const CColumnLevel2Result* result = data->GetLevel2Result(side, motionType);
    return result != nullptr && result->m_bEccentricPresent != 0 ? 1 : 0;
}

}  // namespace pier::calc
