#pragma once
// The figure of the earth pressure behind the step that the report draws beside the forces it causes
// ("段差背面土圧による作用力") and in the design conditions: the member the pressure acts on (the
// footing in one elevation along its step, or the column alone; structure_figure.h lays it out) with
// the pressure on its right, where the soil behind the step stands. The single view always draws the
// footing's thin end on the left, whichever side it lies on, so that the soil behind the step is on
// the right here.
//
// Pressures entered case by case show, per state (level 1: "常時", "地震"; level 2: the motion type)
// and buoyancy, an arrow at the pressure's acting height with its height dimensioned; the vertical
// component is marked "pv" (the footing) or "Pv" (the column, with "柱基部" under its base). A
// pressure that follows from the soil shows the soil: its surface with the surcharge "ｑ", the yellow
// pressure triangle, the symbols "φ" and "Ｃ", the member's width below and the heights of the
// pressure's lower end and of the soil on the right.

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// Members.
inline constexpr int kStepFigureColumn = 1;  // any other value draws the footing

// Draws the figure of the member (1 the column, otherwise the footing; level1 1 the first data set,
// 0 the second) into the area of the surface (logical units; its left and top become the offset
// and are set to 0 in the caller's rectangle), whose drawing extends `size`. With the filter set,
// only the states and buoyancies that occur among the load cases are shown, and the soil's figure
// marks the depth "X" below its surface. Lines are drawn with the surface's pen; the figure's own
// 8-point font is selected for its texts and the previous font put back.
// Returns 1 when drawn, 0 when the structure did not fit the area (its failure text is shown).
int DrawStepEarthPressureFigure(CTarvoPCalc& model, graphics::DrawingSurface& surface, int member, int level1,
                                graphics::Rect& area, graphics::Size size, int filter);

}  // namespace pier::figures
