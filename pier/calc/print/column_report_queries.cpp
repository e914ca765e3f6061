/*
 * Answers yes/no, count and lookup questions about the column's results by reading the column
 * record. Results are reached by direction and side, both 0 or 1, and a pair outside that range is
 * answered as having nothing. The two weight functions differ from the rest: they take a model
 * that may change and fill a force list.
 */
#include "pier/calc/print/column_report_queries.h"

#include "pier/calc/column/model_column_forces.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/forces/body_weight_forces.h"
#include "pier/calc/print/force_queries.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_moment_positions.h"
#include "pier/model/column/positions/column_shear_positions.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

int GetColumnBaseResultCount(const CTarvoPCalc& model, int direction) { return GetColumnCaseCount(model, direction); }

// The returned list belongs to the column record, so the pointer is good only as long as that
// record is.
const CColumnMrListRoot* GetColumnBendingSide(const CTarvoPCalc& model, int direction, int side) {
    if (direction < 0 || direction > 1 || side < 0 || side > 1) return nullptr;
    const CColumnMrListRoot& list =
        model.GetColumnInfo().m_momentPositions[static_cast<std::size_t>(direction)][static_cast<std::size_t>(side)];
    return list.m_nFace < 0 ? nullptr : &list;
}

bool HasColumnShearSide(const CTarvoPCalc& model, int direction, int side) {
    if (direction < 0 || direction > 1 || side < 0 || side > 1) return false;
    const CColumnSrListRoot* shear = model.GetColumnInfo().GetGoverningShear(direction, side);
    // Case index 0 is a valid governing case, so only a negative index means none.
    return shear != nullptr && shear->m_nShearCase >= 0;
}

bool HasColumnTies(const CTarvoPCalc& model, int direction) {
    const CPierColumnInfo& column = model.GetColumnInfo();
    return column.UsesLateralTies() != 0 && column.GetTieCount(direction) > 0;
}

bool HasColumnEarthPress(const CTarvoPCalc& model, int level1) {
    // The switch is tested first, so the case search is skipped for a column that takes no earth
    // pressure.
    return model.GetColumnInfo().m_bEarthPressForce != 0 &&
           HasStepEarthPressCases(const_cast<CTarvoPCalc&>(model), -1, -1, -1, StepPressureMember::Column, level1) != 0;
}

// Both weight functions pass the same base level, so the two parts refer to one plane and can be
// added.
void CalcBeamPartWeightForces(CTarvoPCalc& model, int direction, CForceList& out) {
    CalcBeamWeightForces(model, direction, out, 1, ColumnBaseLevel(model));
}

void CalcColumnSelfWeightForces(CTarvoPCalc& model, int direction, CForceList& out) {
    CalcColumnWeightForces(model, direction, out, 1, ColumnBaseLevel(model));
}

// Face 3 stays 3, while 4 and -1 both become 0.
int ClampFaceIndex(int face) { return face >= 1 && face <= 3 ? face : 0; }

}  // namespace pier::calc
