#pragma once
// The earth-pressure coefficients behind the footing step: the ground seismic coefficient a
// level-2 set takes, and the computation of the coefficients of the column's and the footing's
// sets before their pressures are used.

class CEarthPressInfo;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// The ground seismic coefficient khcG of the motion type (0 type I, 1 type II) that the step earth
// pressure of the member takes at level 2: the column's record of the direction, or the footing's
// record (direction, block). 0 for an index outside 0 and 1.
double GetStepEarthPressKh(const CTarvoPCalc& model, int direction, int member, int motionType, int block);

// Computes the coefficients of the member's sets (member 1 the column, 3 the footing, negative
// both; level1 chooses the level, ignored for a negative member, which does both). Each step works
// on the record given, or else on the member's own set of that level; a set that already counts as
// computed (or whose pressures or coefficients are entered) is left alone. The footing's level 2
// computes only while its level-2 forces take an earth pressure; with the separate level-2 set each
// variant first takes the footing's khcG as its seismic coefficient. The column's sets compute only
// while the step earth pressure acts on the column at that level; its level-2 set takes the
// column's khcG. Returns 0 when a coefficient could not be computed (after its message), else 1.
int CalcStepEarthPressures(CTarvoPCalc& model, int member, int level1, CEarthPressInfo* record = nullptr);

}  // namespace pier::calc
