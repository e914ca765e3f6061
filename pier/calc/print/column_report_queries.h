#pragma once
// What the column chapters of the report ask of the column's level-1 results, as plain queries over
// the column record and pier/calc/column: results per direction, governing cases per side, hoop
// ties, the earth pressure behind the step acting on the column, and the self weight of the body
// above the column base split into the cap-beam part and the column part.

#include "common/model/forces/force_list.h"

namespace pier {
class CTarvoPCalc;
class CColumnMrListRoot;
}  // namespace pier

namespace pier::calc {

// Number of level-1 case results at the column base in the direction (0: the direction has none).
int GetColumnBaseResultCount(const CTarvoPCalc& model, int direction);
// The governing bending list of a side (0, 1) of the direction: null when the side has no governing
// case (no face checked).
const CColumnMrListRoot* GetColumnBendingSide(const CTarvoPCalc& model, int direction, int side);
// The side has a governing shear case.
bool HasColumnShearSide(const CTarvoPCalc& model, int direction, int side);
// The column uses lateral ties and the direction has at least one level-1 tie.
bool HasColumnTies(const CTarvoPCalc& model, int direction);
// The step earth pressure acts on the column and has load cases at the level (1 level 1, 0 level 2).
bool HasColumnEarthPress(const CTarvoPCalc& model, int level1);
// The self weight at the column base of the cap-beam part and of the column part, each for one
// direction; the part's solids stay in the model's solid table for the report's body tables.
void CalcBeamPartWeightForces(CTarvoPCalc& model, int direction, CForceList& out);
void CalcColumnSelfWeightForces(CTarvoPCalc& model, int direction, CForceList& out);
// A bar face index 1..3 as it is; any other index is face 0.
int ClampFaceIndex(int face);

}  // namespace pier::calc
