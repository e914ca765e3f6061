#pragma once
// The geometry that every footing check shares: the four check sections (0 "A-A断面" start side,
// 1 "B-B断面" end side, 2 "C-C断面" left side, 3 "D-D断面" right side; 0 and 1 lie along the bridge
// axis), the overhang beyond the column face and the column width seen from a section, and, at a
// check position, the footing's thickness, the member width that carries the section force and the
// inclinations of its top and underside.
//
// Distances x of positions run from the column centre along the section's direction; a negative x
// means the column face. Geometry is in m; member widths and scaled thicknesses are in cm
// (gravitational units) or mm (SI).

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// 0 (bridge axis) for sections 0 and 1, 1 for every other value.
int GetFootingSectionDirection(int section);
// The column width the footing checks use: along the bridge axis for sections 0 and 1, across it
// for the others.
double GetColumnWidth(const CTarvoPCalc& model, int section);
// The footing length beyond the column face on the section's side, not rounded.
double GetFootingOverhang(const CTarvoPCalc& model, int section);

// Footing thickness at distance x of the section: along the step the profile's thickness there,
// across the step the least thickness of the whole profile. midLevel (when given) receives the
// level of the section's mid-height, m to 3 decimals. Unscaled: m to 3 decimals; scaled: rounded to
// 4 decimals (SI) or 3 and given in mm or cm.
double GetFootingSectionHeight(const CTarvoPCalc& model, int section, double x, double* midLevel, int scaled);
// The smaller of current and the thickness at profile coordinate x.
double GetMinThicknessUpTo(const CTarvoPCalc& model, double x, double current);

// The member width of the section (mm or cm) for the lower or the upper reinforcement in tension:
// the whole footing, the column width, or the column width spread by spread (the effective depth,
// in mm or cm) on each side as the footing options say, each spread limited by the free length to
// the footing edge. edgePlus and edgeMinus (when given) receive the distances from the column
// centre to the two footing edges across the section.
double GetMemberWidth(const CTarvoPCalc& model, int section, int lowerTension, double spread, int level2,
                      double* edgePlus, double* edgeMinus);

// Inclination (rise over run, 3 decimals, signed) of the top surface and of the underside at
// distance x; 0 on level parts and for sections that do not run in the step direction. A position
// within 0.0001 of the end of a slope counts as on the following flat part.
double GetTopSlope(const CTarvoPCalc& model, int section, double x);
double GetUndersideSlope(const CTarvoPCalc& model, int section, double x);
// 1 when the underside steps (a step height above 0.0001).
int HasUndersideStep(const CTarvoPCalc& model);
// The footing's length across the section, in mm or cm.
double GetSectionFullWidth(const CTarvoPCalc& model, int section);
// Distance from the column face to the outermost pile row on the section's side, m.
double GetOuterPileRowDistance(const CTarvoPCalc& model, int section);

// +1 when the step profile runs from the start or left edge (step positions 0 and 1), else -1: the
// profile coordinate of a point x from the footing centre (towards the end or right side
// positive) is L/2 + sign·x.
double GetProfileSign(const CTarvoPCalc& model);

// A dimension of the pier structure in a direction: with entered set the column width as entered
// (along the bridge axis for direction 0, across it otherwise), else the width the checks use.
double GetStructDimension(const CTarvoPCalc& model, int direction, int entered);

}  // namespace pier::calc
