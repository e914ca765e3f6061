/*
 * Answers whether the step earth pressure acts in some load case and at what height the entered
 * pressures act. HasStepEarthPressCases sends column queries to a level-1 search of the column's
 * flags or a level-2 search of its stored results, and passes other members to the overload for
 * the footing. The height functions measure from the column base for the column and from zero for
 * other members. The model is only read.
 */
#include "pier/calc/earth/step_earth_cases.h"

#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier::calc {

namespace {

constexpr int kEnteredPressures = 1;  // 土圧力を入力する
// The column's level-2 pressure is always taken on the active side.
constexpr int kActiveSide = 0;

bool InRange(int range, int value) { return range == -1 || range == value; }

// Whether the column's earth pressure can act at all: not while its coefficients are still to be
// computed and the soil does not reach above the column base.
bool ColumnPressureReachesColumn(CTarvoPCalc& model, int level1) {
    const CEarthPressInfo* record = GetStepEarthPressInfo(model, StepPressureMember::Column, level1);
    if (record == nullptr) return false;
    // The comparison is strict: soil that ends exactly at the column base does not reach the
    // column.
    return IsStepPressureComputed(*record) || record->m_dH > model.GetStructPier().m_dColumnBaseLevel;
}

int ColumnLevel1Cases(CTarvoPCalc& model, int i, int j, int k) {
    const CPierColumnInfo& column = model.GetColumnInfo();
    if (column.m_bEarthPressForce == 0 || !ColumnPressureReachesColumn(model, 1)) return 0;
    // With i -1, j 1 and k 0 the flags (0,1,0) and (1,1,0) are tested, and the first one set gives
    // 1.
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int c = 0; c < 2; ++c)
                if (InRange(i, a) && InRange(j, b) && InRange(k, c) && column.GetStepEarthPressFlag(a, b, c) != 0)
                    return 1;
    return 0;
}

int ColumnLevel2Cases(CTarvoPCalc& model, int j, int k) {
    const CPierColumnInfo& column = model.GetColumnInfo();
    if (column.m_eqBasic.m_bEarthPressure == 0 || !ColumnPressureReachesColumn(model, 0)) return 0;
    // A query for the other side alone (k = 1) ends here with 0, whatever results are stored.
    if (!InRange(k, kActiveSide)) return 0;
    const CColumnEqDirectionInfo* data = column.GetLevel2Direction(model.GetStepDirection());
    if (data == nullptr) return 0;
    // A result at either first index, 0 or 1, is enough for the motion type to count.
    for (int type = 0; type < 2; ++type)
        if (InRange(j, type) && (data->HasLevel2Result(0, type) != 0 || data->HasLevel2Result(1, type) != 0)) return 1;
    return 0;
}

}  // namespace

bool AreStepPressuresEntered(const CEarthPressInfo& record) { return record.m_nInputMethod == kEnteredPressures; }

int HasStepEarthPressCases(CTarvoPCalc& model, int i, int j, int k, int member, int level1) {
    if (member != StepPressureMember::Column) return HasStepEarthPressCases(model, i, j, k, level1);
    return level1 != 0 ? ColumnLevel1Cases(model, i, j, k) : ColumnLevel2Cases(model, j, k);
}

double GetStepEarthPressHeight(CTarvoPCalc& model, int state, int buoyancy, int member, int level1) {
    const CEarthPressInfo* record = GetStepEarthPressInfo(model, member, level1);
    if (record == nullptr) return 0.0;
    const CEpInputInfo& input = record->m_input[state != 0 ? 1 : 0];
    const double base = member == StepPressureMember::Column ? model.GetStructPier().m_dColumnBaseLevel : 0.0;
    // For the column with its base at 2.0, an entered level of 3.5 gives 1.5 and one of 1.2 gives
    // 0.
    return std::max(input.m_dY[buoyancy != 0 ? 1 : 0] - base, 0.0);
}

double GetStepEarthPressMaxHeight(CTarvoPCalc& model, int member, int level1) {
    // Starting from 0 loses nothing, since the single heights are never negative, and a missing
    // record also yields 0.
    double largest = 0.0;
    for (int state = 0; state < 2; ++state)
        for (int buoyancy = 0; buoyancy < 2; ++buoyancy)
            largest = std::max(largest, GetStepEarthPressHeight(model, state, buoyancy, member, level1));
    return largest;
}

}  // namespace pier::calc
