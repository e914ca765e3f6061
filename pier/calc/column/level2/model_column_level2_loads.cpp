#include "pier/calc/column/level2/model_column_level2_loads.h"

#include "common/model/forces/force_list.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/water_level_info.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/column/model_column_forces.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/forces/superstructure_forces.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace level2_loads {

constexpr double kTolerance = 0.0001;
constexpr int kEnteredForces = 1;  // the set's pressures are entered, not computed

// The column's level-2 set keeps each motion type where a level-1 set keeps a situation: type I
// in the first (ordinary) place, type II in the second, both in the first slot; so the type is
// passed as the situation, its coefficient K[kind of type][0] and its entered forces m_input[type]
// (the second slot of the coefficients stays unused by the column).
void ActivePressure(CTarvoPCalc& model, int motionType, int waterFlag, double waterLevel, CForceList& out) {
    constexpr int kActive = 0, kFirstSlot = 0, kLevel2 = 0, kNoSurcharge = 1;
    CalcStepEarthPressureSide(model, kActive, motionType, waterFlag, StepPressureMember::Column, kFirstSlot, kLevel2,
                              waterLevel, out, kNoSurcharge);
}

}  // namespace level2_loads

std::size_t ModelColumnLevel2Loads::CaseCount(int direction) const { return model_.GetCalcCaseCount(direction); }

bool ModelColumnLevel2Loads::IsStepDirection(int direction) const { return calc::IsStepDirection(model_, direction); }

int ModelColumnLevel2Loads::DeadLoadsAt(int direction, int caseIndex, double z, int withArbitrary, int withReactions,
                                        double& V, double& M) {
    const double level = ColumnBaseLevel(model_) + z;
    CForceList body;
    CalcBodyAboveLevel(model_, direction, level, body);
    V = body.m_dV;
    M = -body.m_dMx;
    if (caseIndex < 0) return 1;
    if (model_.GetCalcCase(direction, caseIndex) == nullptr) return 0;
    if (withArbitrary != 0) {
        CForceList anyloads;
        if (CollectDeadLoadArbitraryForces(model_, direction, caseIndex, AnyloadCalcTarget::Column, anyloads, nullptr,
                                           level, 0) == 0)
            return 0;
        V += anyloads.m_dV;
        M += anyloads.m_dMy - anyloads.m_dMx;
    }
    if (withReactions != 0) {
        // A case without reactions adds nothing.
        CForceList super;
        if (CalcSuperstructureForces(model_, direction, caseIndex, 0, super, 1, level) != 0) {
            V += super.m_dV;
            M += super.m_dMx;
        }
    }
    return 1;
}

void ModelColumnLevel2Loads::StepEarthPressureAt(int direction, int motionType, int waterFlag, double z, double& V,
                                                 double& H, double& M) {
    V = H = M = 0.0;
    if (motionType < 0) return;
    CEarthPressInfo* record = GetStepEarthPressInfo(model_, StepPressureMember::Column, 0);
    if (record == nullptr) return;
    const double base = ColumnBaseLevel(model_);
    double water = -1.0;
    if (waterFlag != 0) {
        CWaterLevelInfo info;
        model_.GetWaterLevel(info, 0);
        water = info.m_dHw - base;
    }
    CForceList pressure;
    if (z < level2_loads::kTolerance || record->m_nInputMethod != level2_loads::kEnteredForces) {
        // Computed pressures are computed again for the soil above the cut.
        const double cut = z < level2_loads::kTolerance ? 0.0 : z;
        const ScopedColumnCut raised(model_, cut);
        level2_loads::ActivePressure(model_, motionType, waterFlag, water < 0.0 ? -1.0 : water - cut, pressure);
    } else {
        // Entered forces hold their values at the base only: they fall off linearly to nothing at
        // the earth top g.
        level2_loads::ActivePressure(model_, motionType, waterFlag, water, pressure);
        const double g = record->m_dH - base;
        const double u = g > 0.0 && g > z ? (g - z) / g : 0.0;
        pressure.m_dV = RoundForce(pressure.m_dV * u);
        pressure.m_dH = RoundForce(pressure.m_dH * u);
        pressure.m_dMx = RoundForce(pressure.m_dMx * u);
        pressure.m_dMy = RoundForce(pressure.m_dMy * u);
    }
    V = pressure.m_dV;
    if (!IsStepDirection(direction)) return;
    const double s = model_.GetStepSign(direction);
    H = s * pressure.m_dH;
    M = s * (pressure.m_dMy - pressure.m_dMx);
}

}  // namespace pier::calc
