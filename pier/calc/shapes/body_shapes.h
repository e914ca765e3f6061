#pragma once
// The builders that cut the pier's body into the solids of the model's solid table: the cap beam,
// the column standing on the footing (with its hollow), the column above a section level, the
// footing between level 0 and its top profile, and the void under the footing's bottom step.
//
// Lever arms: in the step direction X is the distance from the footing's toe end (the column's
// builders set it from the column centre first and move it at the end); across the step direction
// X is measured from the footing centre; Y is a level (a height above the lowest underside), or a
// height above the cut for the parts above a section. A negative level or position argument picks
// the builder's default.

#include "common/model/forces/force_list.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Beam: the raised top block, the upper beam and the tapered lower beam in slots 0, 1, 2 (absent
// ones skipped). With aboutColumn X is measured from the column centre, unsigned; else from the
// toe end with the step sign (or from the footing centre across the step). Clears out.
void BuildBeamShapes(CTarvoPCalc& model, int direction, CForceList& out, int aboutColumn, double cutLevel);

// Column between the footing top and topLevel (default: the beam underside) over [from, to]
// (default: the column's near and far face along the step direction). Returns the next free slot.
int BuildColumnShapes(CTarvoPCalc& model, int direction, int firstSlot, double topLevel, double fromPosition,
                      double toPosition, int withHollow);
// Column from a section level up to the beam underside, X = 0, Y from the cut.
int BuildColumnShapesAbove(CTarvoPCalc& model, int firstSlot, double cutLevel);
// The hollow above the cut as deducted solids, X = 0, Y from the cut.
int BuildHollowShapes(CTarvoPCalc& model, int firstSlot, double cutLevel);

// The body between level 0 and the top profile raised by raise, clipped at topLevel (default
// raise + thickness), over [from, to]; X is the distance from reference towards the section.
int BuildFootingShapes(CTarvoPCalc& model, int direction, int firstSlot, double reference, double topLevel,
                       double raise, double fromPosition, double toPosition);
// The void under the bottom step, up to voidHeight (default: both step heights) over the first
// voidLength of the footing (default: its length); X from the toe end with fromToe, else from
// the end of that length.
void BuildFootingStepVoidShapes(CTarvoPCalc& model, int direction, int fromToe, double voidHeight,
                                double voidLength);
// The void between position from and the heel end, X from from (from 0 with aboutOrigin).
void BuildOverhangStepVoidShapes(CTarvoPCalc& model, int direction, int aboutOrigin, double voidHeight,
                                 double from);
// Up to three solids of the void between the positions B0 <= B1 <= B2 and the levels A0 >= A1 >= A2.
int AddStepVoidParts(CTarvoPCalc& model, int firstSlot, double origin, double a0, double a1, double a2,
                     double b0, double b1, double b2);

// Where the footing's top profile reaches a level (0 at or below the toe, L above the top).
double GetTopProfilePosition(const CTarvoPCalc& model, double level);

}  // namespace pier::calc
