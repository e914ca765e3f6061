#pragma once
// Self-weight force lists of the pier's body parts: each builds its part's solids into the model's
// solid table and sums them with the part's concrete unit weight and seismic coefficient.

#include "common/model/forces/force_list.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

void CalcBeamWeightForces(CTarvoPCalc& model, int direction, CForceList& out, int aboutColumn, double cutLevel);
// With aboveSection the column above cutLevel (X from the column centre, Y from the cut); else the
// column standing on the footing, with its hollow.
void CalcColumnWeightForces(CTarvoPCalc& model, int direction, CForceList& out, int aboveSection, double cutLevel);
void CalcFootingWeightForces(CTarvoPCalc& model, int direction, CForceList& out);
void CalcFootingVoidWeightForces(CTarvoPCalc& model, int direction, CForceList& out);
// Footing less the void under its bottom step, component by component.
void CalcFootingNetWeightForces(CTarvoPCalc& model, int direction, CForceList& out);
// Footing, beam and column together: the body of the stability forces ("躯体").
void CalcBodyWeightForces(CTarvoPCalc& model, int direction, CForceList& out);

}  // namespace pier::calc
