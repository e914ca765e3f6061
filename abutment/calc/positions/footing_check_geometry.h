#pragma once
// The geometry the footing's check positions are measured from: the four check sections (0 "A-A断面"
// start side, 1 "B-B断面" end side, 2 "C-C断面" left, 3 "D-D断面" right; 0 and 1 run along the bridge
// axis), the wall's width seen from a section, the footing beyond the wall face, and the footing's
// thickness at a point of a section. Lengths in m; x of a section from the wall centre line.

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// 0 (bridge axis) for sections 0 and 1, 1 for every other value.
int GetFootingSectionDirection(int section);
// The wall's width along the bridge axis (BW) for direction 0, across it (LW) for any other.
double GetWallWidth(const CTarvoACalc& model, int direction);
// Half the wall's width in the section's direction, to 3 decimals.
double GetHalfWallWidth(const CTarvoACalc& model, int section);
// The footing beyond the wall face on the section's side, not rounded: A-A Lx/2 + ex - bx/2, B-B
// Lx/2 - ex - bx/2, C-C Ly/2 - ey - by/2, D-D Ly/2 + ey - by/2.
double GetFootingEdgeDistance(const CTarvoACalc& model, int section);
// Thickness of the footing at x (x below -0.0001: the wall face). A section along the step reads the
// profile at the point; one across the step takes the least thickness of the profile. midLevel
// (when given) receives the level of mid-height, 3 decimals. Unscaled: m to 3 decimals; scaled: mm
// (SI, from 4 decimals) or cm (from 3).
double GetSectionThickness(const CTarvoACalc& model, int section, double x, double* midLevel, int scaled);

}  // namespace abutment::calc
