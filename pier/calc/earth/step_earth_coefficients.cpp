/*
 * Fills the earth-pressure coefficients of the step sets and looks up the ground seismic
 * coefficient that level 2 puts into them. CalcStepEarthPressures goes through footing level 1,
 * footing level 2, column level 1 and column level 2 in that order. For each step taken, Pending
 * picks the record and drops it when it already counts as computed. The results stay in the
 * record, where the pressure calculation reads them; the return value tells only whether a
 * CalcCoefficient call gave 0.
 */
#include "pier/calc/earth/step_earth_coefficients.h"

#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"

#include <cstddef>

namespace pier::calc {

namespace {

// Has to agree with the literal 3 tested in GetStepEarthPressInfo: at that value the footing's
// level 2 has its own record, otherwise it shares the level-1 record.
constexpr int kSeparateLevel2EarthPressure = 3;

bool IsPair(int index) { return index == 0 || index == 1; }

// The record a step works on: the caller's, or the member's own set; null when it is done.
CEarthPressInfo* Pending(CTarvoPCalc& model, CEarthPressInfo* given, int member, int level1) {
    // A given record replaces the lookup in each step, so with a negative member the steps share
    // that one record.
    CEarthPressInfo* record = given != nullptr ? given : GetStepEarthPressInfo(model, member, level1);
    return record != nullptr && !IsStepPressureComputed(*record) ? record : nullptr;
}

// The four variants (active, passive × ordinary, seismic) of slot 0 as level-1 coefficients.
int CalcLevel1Variants(CEarthPressInfo& record) {
    // A failure is remembered but does not stop the loops; the remaining variants are still
    // computed.
    int ok = 1;
    for (int passive = 0; passive < 2; ++passive)
        for (int seismic = 0; seismic < 2; ++seismic)
            if (record.CalcCoefficient(passive, seismic, 0, 1, 1) == 0) ok = 0;
    return ok;
}

}  // namespace

double GetStepEarthPressKh(const CTarvoPCalc& model, int direction, int member, int motionType, int block) {
    if (!IsPair(direction) || !IsPair(motionType)) return 0.0;
    const auto type = static_cast<std::size_t>(motionType);
    if (member == StepPressureMember::Column)
        return model.GetColumnInfo().m_superWeight[static_cast<std::size_t>(direction)].m_dKhcG[type];
    if (!IsPair(block)) return 0.0;
    return model.GetLevel2SuperWeight(direction, block).m_dKhcG[type];
}

int CalcStepEarthPressures(CTarvoPCalc& model, int member, int level1, CEarthPressInfo* record) {
    const bool all = member < 0;
    const bool footing = all || member == StepPressureMember::Footing;
    const bool column = all || member == StepPressureMember::Column;
    const bool levelOne = all || level1 != 0;
    const bool levelTwo = all || level1 == 0;
    const int stepDirection = model.GetStepDirection();
    const CPierColumnInfo& columnData = model.GetColumnInfo();
    int ok = 1;

    if (footing && levelOne)
        if (CEarthPressInfo* r = Pending(model, record, StepPressureMember::Footing, 1)) ok &= CalcLevel1Variants(*r);

    const int level2Pressure = FootingOptionsOf(model).Get(kFootLevel2EarthPressure);
    if (footing && levelTwo && level2Pressure != 0) {
        if (CEarthPressInfo* r = Pending(model, record, StepPressureMember::Footing, 0)) {
            // Without a separate set the member's own record here is the one footing level 1 uses,
            // so it gets the same level-1 variants.
            if (level2Pressure != kSeparateLevel2EarthPressure) {
                ok &= CalcLevel1Variants(*r);
            } else {
                for (int passive = 0; passive < 2; ++passive)
                    for (int type = 0; type < 2; ++type)
                        for (int slot = 0; slot < 2; ++slot) {
                            // m_dKh has one value per slot and none per motion type, so it is
                            // rewritten just before each CalcCoefficient call. After the loops it
                            // holds the type II value.
                            r->m_dKh[static_cast<std::size_t>(slot)] =
                                GetStepEarthPressKh(model, stepDirection, StepPressureMember::Footing, type, slot);
                            if (r->CalcCoefficient(passive, type, slot, 1, 0) == 0) ok = 0;
                        }
            }
        }
    }

    if (column && levelOne && columnData.m_bEarthPressForce != 0)
        if (CEarthPressInfo* r = Pending(model, record, StepPressureMember::Column, 1)) ok &= CalcLevel1Variants(*r);

    if (column && levelTwo && columnData.m_eqBasic.m_bEarthPressure != 0) {
        if (CEarthPressInfo* r = Pending(model, record, StepPressureMember::Column, 0)) {
            // The motion type stands where level 1 has the situation: type I at K[KA|KP][0],
            // type II at K[KEA|KEP][0].
            for (int passive = 0; passive < 2; ++passive)
                for (int type = 0; type < 2; ++type) {
                    // The column uses slot 0 alone, and GetStepEarthPressKh does not look at the
                    // block for it.
                    r->m_dKh[0] = GetStepEarthPressKh(model, stepDirection, StepPressureMember::Column, type, 0);
                    if (r->CalcCoefficient(passive, type, 0, 1, 0) == 0) ok = 0;
                }
        }
    }
    return ok;
}

}  // namespace pier::calc
