#pragma once
// What the cap-beam chapter of the report asks of the beam calculations, on the model's own beam:
// the dead or live bearing reactions beyond the design section, the weight of the beam beyond it as
// solids of the model's solid table (which the report's body tables read), and whether a shear
// position carries diagonal bars or a diagonal-bar result.

class CForceList;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Bearing reactions of load part 0 dead / 1 live of vertical case caseIndex on beam side (0 left,
// 1 right) beyond x (m from the pier axis): S the sum of the reactions, M their moment about x.
// 0 when the case is missing (S and M then 0).
int CalcBeamShoeForces(CTarvoPCalc& model, int caseIndex, int side, int part, double x, double& S, double& M);

// The beam's weight beyond x for list kind 0 (vertical) or 1 (horizontal) with the coefficient of
// level-2 case coefficientIndex (−1: the beam's kh along the bridge axis) into F, and its blocks
// into the model's solid table (reset first): a prism as a box (height, width, length), the tapered
// part as a prismoid (t, top width, top length, bottom width, bottom length), each with its weight,
// inertia, lever arm from x and moments as the beam calculation gave them.
void PutBeamSelfWeightSolids(CTarvoPCalc& model, int side, int kind, double x, int coefficientIndex, CForceList& F);

// 1 when shear position index of the root (side, direction) has diagonal bars arranged.
int HasBeamDiagonalRebar(const CTarvoPCalc& model, int side, int direction, int index);
// 1 when the position has diagonal bars or the shear check computed a required area for them.
int HasBeamDiagonalRebarResult(const CTarvoPCalc& model, int side, int direction, int index);

}  // namespace pier::calc
