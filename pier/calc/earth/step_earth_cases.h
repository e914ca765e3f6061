#pragma once
// What the figures and the report ask of the earth pressure behind the step beyond its forces:
// whether the user entered the pressures case by case, which kinds of load case carry it, and the
// acting heights of the entered pressures.

class CEarthPressInfo;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// True when the pressures are entered per case ("土圧力を入力する"); false when they follow from the
// soil behind the step, by coefficients computed or entered.
bool AreStepPressuresEntered(const CEarthPressInfo& record);

// 1 when the step earth pressure of the member (StepPressureMember) acts in some load case within
// the ranges (each 0 or 1, -1 both):
// - the footing (3): level 1 [earth-pressure side][seismic][buoyancy]; level 2, while both level-2
//   earth-pressure options are on, [inertia side][buoyancy] with k unused (footing/level2_cases.h);
// - the column (1), level 1: while the column takes the step earth pressure ("土圧による作用力") and
//   its data are not both still to be computed and below the column base, the column's table of its
//   base section's cases [side][inertia][buoyancy];
// - the column, level 2: while its level-2 earth-pressure handling is on (and the same reach), when
//   the step direction holds a level-2 result of a motion type in range j and the active side (the
//   only one the column's level-2 pressure takes) lies in range k; i is unused.
int HasStepEarthPressCases(CTarvoPCalc& model, int i, int j, int k, int member, int level1);

// The acting height of the entered active pressure of a state (0 ordinary, 1 seismic; at level 2 the
// motion type) with buoyancy (0 ignored, 1 considered), in metres above the footing's lowest
// underside, for the column above its base; never below 0.
double GetStepEarthPressHeight(CTarvoPCalc& model, int state, int buoyancy, int member, int level1);
// The largest of those heights over the two states and buoyancies.
double GetStepEarthPressMaxHeight(CTarvoPCalc& model, int member, int level1);

}  // namespace pier::calc
