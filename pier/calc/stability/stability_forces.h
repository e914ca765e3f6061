#pragma once
// The action forces at the centre of the footing's underside for every load case of a direction
// that takes part in the stability calculation: one stability result per combination of load case,
// inertia direction and buoyancy, whose force table holds one element per load kind (body, surcharge
// soil, buoyancy, step earth pressure, superstructure, arbitrary loads), with the sums, moments and
// dead-load values that the direct-foundation checks use.
//
// Lever arms in the step direction are measured from the footing's toe end (the reference point);
// a moment M0 about it becomes Mc = M0 + s·B·V/2 about the centre (s the step sign, B the footing
// length). Across the step they are measured from the centre.

#include "common/model/forces/force_list.h"

class CForceTableRoot;

class CTarvoSafetyBase;

namespace pier {
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

// Both directions: clears the case flags, then direction 0 and 1; the first failure shows the
// direction's name followed by "の安定計算に失敗しました" and returns 0.
int CalcStability(CTarvoPCalc& model);
// All stability results of one direction; 0 on failure, without a message.
int CalcStabilityForces(CTarvoPCalc& model, int direction);
// Turns a force list into the force element of a kind and puts it into the result's table (an
// element of that kind is overwritten); nothing for a list without forces. stepSign s, inertiaSign
// b (+1 left, -1 right, 0 none); deadLoadOnly leaves the horizontal parts out and records nothing.
int AddStabilityForce(CTarvoSafetyBase& result, int kind, const CForceList* list, double stepSign,
                      double inertiaSign, int deadLoadOnly);
// Sums the elements by mode and stores the moments: 0 all forces, 1 without the step earth pressure,
// 2 the sliding/overturning set (the superstructure by its dead load, kind 10 in place of kind 9),
// 3 that set without any step earth pressure.
void SumStabilityForces(CTarvoPCalc& model, CTarvoSafetyBase& result, int direction, int mode,
                        double* sumV = nullptr, double* sumH = nullptr);
// The dead-load forces of a case (or of the direction alone, caseIndex -1) into table; V and the
// moment about the centre into deadV and deadM. 0 when an element fails.
int CalcDeadLoadStabilityForces(CTarvoPCalc& model, int direction, int caseIndex, int inertiaDirection,
                                int buoyancy, double waterLevel, double& deadV, double& deadM,
                                CForceTableRoot& table);
// The sliding/overturning step earth pressure from the sliding/overturning sums.
void RecalcSlidingStepEarthPressure(CTarvoPCalc& model, int direction, int seismic, CTarvoSafetyBase& result,
                                    int surcharge);
// TRUE when the direction has a slope angle for the bearing capacity.
int HasSlopeAngle(const CTarvoPCalc& model, int direction);
// The step earth-pressure coefficients of the stability set at level 1, computed when not yet; 1
// when the set counts as computed.
int EnsureStepEarthPressureCoefficients(CTarvoPCalc& model);

}  // namespace pier::calc
