#pragma once
// The rules both programs' footing checks apply alike to a check section (0 start side, 1 end side,
// 2 left, 3 right; 0 and 1 run along the bridge axis): the member width that carries the section
// force, the inclination of the footing's top and underside at a point of a section along the
// step, whether the underside steps, and the distance from the body face to the outermost pile
// row. The body is the pier's column or the abutment's wall. Lengths in m unless scaled.

#include "common/model/geometry/step_footing_shape.h"

#include <cstdint>

// The body across the section line and the footing along it, with the unit scale of the section
// values (1000 for mm in SI, 100 for cm).
struct FootingWidthFrame {
    double bodyWidth = 0.0;      // a width below 0.00001 counts as the whole footing
    double offset = 0.0;         // of the body centre from the footing centre along the line
    double footingLength = 0.0;  // along the line
    double scale = 1000.0;
};

// The member width (scaled) for the upper (lowerTension 0) or lower bars in tension. Upper option 0
// the body width, 2 the whole footing, otherwise the body plus min(overhang, spread·0.5) on each
// side (spread·0.75 with wide); lower option 1 the whole footing, otherwise the body plus
// min(overhang, spread) on each side. The overhangs are (L - b)/2 ± offset, so that the spread
// never reaches beyond the footing. edgePlus, edgeMinus (when given) receive the distances from the
// body centre to the two footing edges (scaled).
double FootingMemberWidth(const FootingWidthFrame& frame, int lowerTension, std::int32_t upperOption,
                          std::int32_t lowerOption, double spread, int wide, double* edgePlus, double* edgeMinus);

// Whether the section's footing edge is where the step profile starts (section 0 with step
// position 0 "起点方向", 1 with 2 "終点方向", 2 with 1 "左側方向", 3 with 3 "右側方向").
bool FootingEdgeIsProfileOrigin(std::int32_t stepPosition, int section);

// Inclination (rise over run, 3 decimals, signed) of the top surface (top nonzero) or the underside
// at the point edgeDistance from the section's footing edge of a section that runs along the step;
// 0 on flat parts and before the profile. The top rises by HA2 over SA1 and HA3 over SA2 after the
// flats BA1 and BA2 and is positive seen from the profile's origin; the underside steps by HB1 over
// SB1 and HB2 over SB2 from L - (SB1 + BB1 + SB2 + BB2) and is negative seen from there. A point
// within 0.0001 of the end of a slope counts as on the flat that follows. Without levelFlats a
// point on the underside's flat BB1 of a two-step footing is read as on the second slope (the
// pier's reading); with it that flat is level, as the other flats are.
double FootingSurfaceSlope(const CTarvoFootingShape& shape, bool twoSteps, std::int32_t stepPosition, int section,
                           double edgeDistance, int top, int levelFlats = 0);

// 1 when the underside steps: HB1 above 0.0001, or HB2 on a two-step footing.
int FootingUndersideSteps(const CTarvoFootingShape& shape, bool twoSteps);

// From the body face to the outermost pile row on the section's side: (last row - offset) for
// sections 1 and 3, -(first row - offset) for 0 and 2, less half the body width.
double OuterPileRowFromFace(int section, double firstRow, double lastRow, double offset, double bodyWidth);
