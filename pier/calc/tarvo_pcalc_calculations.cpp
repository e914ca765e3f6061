// The model root's calculation operations: each hands the model to its calculation.

#include "pier/calc/beam/beam_case_forces.h"
#include "pier/calc/beam/beam_shear_layout.h"
#include "pier/calc/beam/beam_ultimate_forces.h"
#include "pier/calc/beam/bearing_lines.h"
#include "pier/calc/beam/model_cap_beam.h"
#include "pier/calc/bearing/direct_bearing_capacity.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/calc/column/column_section_change.h"
#include "pier/calc/column/column_shear_check.h"
#include "pier/calc/column/column_water_relation.h"
#include "pier/calc/column/level2/column_level2_check.h"
#include "pier/calc/column/level2/model_column_level2_loads.h"
#include "pier/calc/column/model_column_forces.h"
#include "pier/calc/forces/body_weight_forces.h"
#include "pier/calc/forces/soil_forces.h"
#include "pier/calc/forces/superstructure_forces.h"
#include "platform/core/progress/calc_progress.h"
#include "platform/core/progress/calc_worker.h"
#include "pier/calc/quantities/model_quantity_sources.h"
#include "pier/calc/seat/shoe_seat_init.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

// The calc:: qualifier is needed here and in the other operations of the same name: inside the
// class the plain name finds the member and hides the free function.
int CTarvoPCalc::CalcStability() { return calc::CalcStability(*this); }
// One direction alone. It shows no message of its own on failure and does not clear the case
// flags, so it adds to those already set; CalcStability clears them first.
int CTarvoPCalc::CalcStabilityForces(int direction) { return calc::CalcStabilityForces(*this, direction); }
// Works on the stability results, so CalcStability has to run before it; a missing result ends the
// checks with 0.
int CTarvoPCalc::CheckDirectFoundation() {
    // Handing over a calculator is what switches the bearing capacity check on. It lives on the
    // stack for this one call, so nothing may keep its address afterwards.
    calc::DirectBearingCapacity bearing;
    return calc::CheckDirectFoundation(*this, &bearing);
}
void CTarvoPCalc::ResetSafetyBasicInfos() { calc::ResetSafetyBasicInfos(*this); }
int CTarvoPCalc::UsesSlopeFactors(int direction) const { return calc::IsSlopeBearingDirection(*this, direction); }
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
// The caller chooses the water record, so ordinary and seismic levels need one call each. The
// stability calculation subtracts the resulting V from the weights.
void CTarvoPCalc::CalcBuoyancyForces(int direction, const CWaterLevelInfo& water, CForceList& out) {
    calc::CalcBuoyancyForces(*this, direction, water, out);
}
// The return value tells whether there are forces to add: the stability calculation leaves the
// element out on 0. It passes 0 and 0.0 for the last two arguments.
int CTarvoPCalc::CalcSuperstructureForces(int direction, int caseIndex, int inertiaDirection, CForceList& out,
                                          int aboutSection, double sectionLevel) {
    return calc::CalcSuperstructureForces(*this, direction, caseIndex, inertiaDirection, out, aboutSection, sectionLevel);
}
// The stability calculation also calls this with case index -1, when the other direction has no
// paired case.
void CTarvoPCalc::CalcSuperstructureDeadForces(int direction, int caseIndex, CForceList& out) {
    calc::CalcSuperstructureDeadForces(*this, direction, caseIndex, out);
}

// The adapter supplies the forces of this model for the given column. It is built anew for each
// call, here and in the column operations below, so no state of it passes from one call to the
// next.
int CTarvoPCalc::GetColumnDesignForce(const CPierColumnInfo& column, int sectionIndex, CForceList& F, double z,
                                      int anyloadFlag, CForceTableRoot* table) {
    calc::ModelColumnCaseForces forces(*this, column);
    return calc::GetColumnDesignForce(forces, column, sectionIndex, F, z, anyloadFlag, table);
}
// The check works with the adapter, so forces is declared first: locals are destroyed in reverse
// order, and the adapter outlives the check. The column operations below keep the same order.
int CTarvoPCalc::CalcColumnShearCase(CPierColumnInfo& column, int direction, int caseNumber, int& needsBars) {
    calc::ModelColumnCaseForces forces(*this, column);
    calc::ColumnShearCheck check(GetStructPier(), column, forces, GetFoundationType());
    return check.CalcColumnShearCase(direction, caseNumber, needsBars);
}
int CTarvoPCalc::FindGoverningColumnShearCases(int direction, CPierColumnInfo& column) {
    calc::ModelColumnCaseForces forces(*this, column);
    calc::ColumnShearCheck check(GetStructPier(), column, forces, GetFoundationType());
    return check.FindGoverningColumnShearCases(direction);
}
// Hands over the addresses of the model's own two water levels, index 0 before index 1, together
// with its own column; unlike the operations around it, it takes no column from the caller.
int CTarvoPCalc::CheckColumnWaterRelation() {
    return calc::CheckColumnWaterRelation(*this, {&m_waterLevel[0], &m_waterLevel[1]}, m_column);
}
int CTarvoPCalc::CalcColumnSectionChange(CPierColumnInfo& column, int n,
                                         const calc::ColumnChangeArrangement& arrangement, CColumnChangeInfo& record) {
    calc::ModelColumnCaseForces forces(*this, column);
    calc::ColumnSectionChange change(GetStructPier(), column, forces);
    return change.CalcColumnSectionChange(n, arrangement, record);
}
// Here the parameter forces is the list to be filled, so the adapter is called caseForces. The
// list comes before the results in the inner call, the other way round from this signature.
int CTarvoPCalc::CalcColumnSectionForces(CPierColumnInfo& column, const CColumnMomentRoot* base,
                                         CColumnMomentRoot* results, CForceListRoot& forces, int direction, double z) {
    calc::ModelColumnCaseForces caseForces(*this, column);
    // The base section is set on the adapter before the calculation is built on it and started, so
    // that it is known from the first force asked for.
    caseForces.SetBaseSection(base);
    calc::ColumnSectionChange change(GetStructPier(), column, caseForces);
    return change.CalcColumnCaseForces(forces, results, direction, z);
}
int CTarvoPCalc::CalcColumnChangeStresses(CPierColumnInfo& column, int direction,
                                          const calc::ColumnChangeArrangement& arrangement, CColumnChangeInfo& record) {
    calc::ModelColumnCaseForces forces(*this, column);
    calc::ColumnSectionChange change(GetStructPier(), column, forces);
    return change.CalcChangeStresses(direction, arrangement, record);
}
int CTarvoPCalc::CalcColumnSectionYieldMoments(CPierColumnInfo& column, int direction, CColumnMomentRoot& section) {
    calc::ModelColumnCaseForces forces(*this, column);
    calc::ColumnSectionChange change(GetStructPier(), column, forces);
    return change.CalcSectionYieldMoments(direction, section);
}
int CTarvoPCalc::BuildColumnAnyloadPositions(CPierColumnInfo& column, int direction, CColumnMrListRoot& list) {
    calc::ModelColumnCaseForces forces(*this, column);
    calc::ColumnSectionChange change(GetStructPier(), column, forces);
    return change.BuildColumnAnyloadPositions(direction, list);
}
// Covers the column as a whole and takes no direction, in contrast to the yield moments above,
// which are asked for one section and one direction.
int CTarvoPCalc::CalcColumnResistingMoments(CPierColumnInfo& column) {
    calc::ModelColumnCaseForces forces(*this, column);
    calc::ColumnSectionChange change(GetStructPier(), column, forces);
    return change.CalcColumnMomentCapacities();
}
// Each run gets its own progress object, while the host comes from the caller.
int CTarvoPCalc::RunColumnLevel2Check(CPierColumnInfo& column, platform::CalcProgressHost* host,
                                      std::string* failedCase) {
    calc::ModelColumnLevel2Loads loads(*this);
    calc::ColumnLevel2Check check(GetStructPier(), column, loads);
    platform::CalcProgress progress;
    const int result = calc::RunColumnLevel2Check(check, progress, host);
    // Asked after the run, since the check holds the name, and before the check goes out of scope.
    // The caller's string is overwritten whatever the result was, so the return value and not the
    // string tells success; null leaves the name out.
    if (failedCase != nullptr) *failedCase = check.FailedCase();
    return result;
}
// The quantities go into the model's own m_volume; the caller gets only the return value.
int CTarvoPCalc::CalcQuantities() { return calc::CalcModelQuantities(*this, m_volume); }
// The cap beam view of the model is made for each call and, as a temporary, lasts until the call
// has returned. The calculation must not keep a reference to it; the same holds for the three beam
// operations below.
int CTarvoPCalc::CalcBeamMomentForces(int side, int kind, double x, CPierBeamMomentRoot& root, CForceListRoot& forces) {
    return calc::CalcBeamMomentForces(calc::CapBeamModelOf(*this), side, kind, x, root, forces);
}
int CTarvoPCalc::CalcBeamShearForces(int side, int kind, CPierBeamShearPosition& position, CForceListRoot& forces,
                                     CForceListRoot& supportForces) {
    return calc::CalcBeamShearForces(calc::CapBeamModelOf(*this), side, kind, position, forces, supportForces);
}
int CTarvoPCalc::SetBeamShearPositions() { return calc::SetBeamShearPositions(calc::CapBeamModelOf(*this)); }
int CTarvoPCalc::CalcBeamUltimateResults() { return calc::CalcBeamUltimateResults(calc::CapBeamModelOf(*this)); }
int CTarvoPCalc::InitShoeSeatData() {
    // Fills the model's m_shoeSeat. The sources are gathered in a temporary that ends with this
    // statement, so the data must be taken over during the call.
    return calc::InitShoeSeatData(m_shoeSeat, calc::ShoeSeatSources{GetStructPier(), m_beam, calc::BearingLinesOf(*this)});
}

}  // namespace pier
