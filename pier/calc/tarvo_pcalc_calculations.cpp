// The model root's calculation operations: each hands the model to its calculation.

#include "pier/calc/checks/preconditions.h"
#include "pier/calc/forces/body_weight_forces.h"
#include "pier/calc/forces/soil_forces.h"
#include "pier/calc/forces/superstructure_forces.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

int CTarvoPCalc::CalcStability() { return calc::CalcStability(*this); }
int CTarvoPCalc::CalcStabilityForces(int direction) { return calc::CalcStabilityForces(*this, direction); }
int CTarvoPCalc::CheckDirectFoundation() { return calc::CheckDirectFoundation(*this); }
void CTarvoPCalc::ResetSafetyBasicInfos() { calc::ResetSafetyBasicInfos(*this); }
int CTarvoPCalc::CheckCalcPreconditions(int type) { return calc::CheckCalcPreconditions(*this, type); }

void CTarvoPCalc::ResetShapes() { calc::ResetShapes(*this); }
int CTarvoPCalc::GetShapeCount() const { return calc::GetShapeCount(*this); }
bool CTarvoPCalc::GetShape(int index, CForceTotal& out) const { return calc::GetShape(*this, index, out); }

void CTarvoPCalc::CalcBeamWeightForces(int direction, CForceList& out, int aboutColumn, double cutLevel) {
    calc::CalcBeamWeightForces(*this, direction, out, aboutColumn, cutLevel);
}
void CTarvoPCalc::CalcColumnWeightForces(int direction, CForceList& out, int aboveSection, double cutLevel) {
    calc::CalcColumnWeightForces(*this, direction, out, aboveSection, cutLevel);
}
void CTarvoPCalc::CalcFootingWeightForces(int direction, CForceList& out) {
    calc::CalcFootingWeightForces(*this, direction, out);
}
void CTarvoPCalc::CalcFootingVoidWeightForces(int direction, CForceList& out) {
    calc::CalcFootingVoidWeightForces(*this, direction, out);
}
void CTarvoPCalc::CalcFootingNetWeightForces(int direction, CForceList& out) {
    calc::CalcFootingNetWeightForces(*this, direction, out);
}
void CTarvoPCalc::CalcSurchargeSoilForces(int direction, CForceList& out) {
    calc::CalcSurchargeSoilForces(*this, direction, out);
}
void CTarvoPCalc::CalcBuoyancyForces(int direction, const CWaterLevelInfo& water, CForceList& out) {
    calc::CalcBuoyancyForces(*this, direction, water, out);
}
int CTarvoPCalc::CalcSuperstructureForces(int direction, int caseIndex, int inertiaDirection, CForceList& out,
                                          int aboutSection, double sectionLevel) {
    return calc::CalcSuperstructureForces(*this, direction, caseIndex, inertiaDirection, out, aboutSection, sectionLevel);
}
void CTarvoPCalc::CalcSuperstructureDeadForces(int direction, int caseIndex, CForceList& out) {
    calc::CalcSuperstructureDeadForces(*this, direction, caseIndex, out);
}

}  // namespace pier
