#pragma once
// The layout of the structure figure: it sets the figure context's units per millimetre, line height
// (of the surface's current font), scale and anchors (figure_context.h) for an area of width × height
// logical units, in one of three modes (structure_flags.h):
//
// - two views (the overview): view 1 (the bridge axis horizontal) and view 2 side by side in an
//   upper row, the elevation along the step again in a lower row; the scale fits both rows (and the
//   piles' depth below each) and both views with their dimension margins. Anchors: both views' centre
//   (the column centre), left and right x (the extents of body and footing), both rows' base (the
//   footing's lowest underside) and top (the drawn height above it).
// - single view (kStructureSingleView): the footing of the view along the step, for the footing's
//   earth-pressure figure; the view-1 anchors and the upper base.
// - column figure (kStructureColumnFigure): the column alone, for the column's earth-pressure
//   figure; the view-1 anchors and the upper base.
//
// For a pile foundation the model's pile drawing lists are copied into the figure model and placed
// about their view's footing centre at the upper base (the lower row draws them shifted down).

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// 1, or 0 when no positive scale fits (an area smaller than the margins, no extent, no height).
int LayoutStructureFigure(CTarvoPCalc& model, graphics::DrawingSurface& surface, int width, int height, int flags);

}  // namespace pier::figures
