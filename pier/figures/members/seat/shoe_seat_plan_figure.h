#pragma once
// The plan of the cap beam with the column, the bearing lines and the bearing seats that the
// bearing-seat check dialog draws into its picture.

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CPierShoeSeatInfo;
class CTarvoPCalc;
}  // namespace pier

namespace pier::figures {

// The column's plan outline about the point at the figure scale, with a 0.2 mm black pen: a circle of
// diameter D for a circular column of the copied pier, else the rectangle of its width along the
// beam (L3) and across it (B3).
void DrawColumnPlanOutline(graphics::DrawingSurface& surface, int centreX, int centreY);

// The plan in the frame (logical units of the surface): the beam along x with its centre lines and
// the column, "起点側" below and "終点側" above, the bearing lines (dotted blue) when the seats come
// from the superstructure's bearings, and each seat in use: its grey rectangle (none for a point
// seat), its two 45-degree leaders to the edges, its name and a red dot at its centre. printing
// draws the leaders black instead of blue and leaves the screen's least half millimetre of 3 units.
void DrawShoeSeatPlanFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface, const graphics::Rect& frame,
                            const CPierShoeSeatInfo& seats, int printing);

}  // namespace pier::figures
