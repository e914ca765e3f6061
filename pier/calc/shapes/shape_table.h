#pragma once
// The model's solid table: ten solids that the weight builders fill from slot 0 upward and the sums
// turn into a force list (V, H, Mx = ΣW·X, My = ΣHs·Y). A builder that starts at slot 0 resets the
// table; builders that start later append. Reports read the table right after a builder ran.

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_total.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

inline constexpr int kShapeSlots = 10;

// All ten slots back to fresh records.
void ResetShapes(CTarvoPCalc& model);
// Slots with a kind and |W| > 0.00001.
int GetShapeCount(const CTarvoPCalc& model);
// Copies slot index; false, out untouched, outside 0..9.
bool GetShape(const CTarvoPCalc& model, int index, CForceTotal& out);
// Sets the length d2 of all ten slots.
void SetShapeLengths(CTarvoPCalc& model, double length);
// Clears out, weighs every solid with gamma (kind 3 keeps its W), and adds W, W·kh and their
// moments into out, deducted solids with the opposite sign; Vd and Mxd follow V and Mx.
void SumShapeForces(CTarvoPCalc& model, double gamma, double kh, CForceList& out);
// The same after the lengths of all slots are set to the footing width across the step direction.
void SumShapeForcesFullWidth(CTarvoPCalc& model, double gamma, double kh, CForceList& out);

// A fresh solid with its dimensions and lever arms.
CForceTotal MakeSolid(int kind, double h, double d1, double d2, double d3, double d4, double x, double y,
                      int deducted = 0);
// Writes the solid into slot and returns the next slot; a full table keeps its solids and
// returns slot unchanged.
int PutShape(CTarvoPCalc& model, int slot, const CForceTotal& solid);

}  // namespace pier::calc
