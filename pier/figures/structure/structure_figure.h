#pragma once
// The structure figure: the program's own drawing of the whole pier from the model. The overview
// (the structure view above the input form, and the report's "構造寸法図") shows in an upper row
// view 1 ("橋軸方向", the bridge axis horizontal) and view 2 ("橋軸直角方向") side by side, with
// titles, centre lines, piles, water levels and full dimensions, and in a lower row the elevation
// along the footing's step again with the ground above the footing and its heights, and the hollow
// part of a hollow column. The same entry with other flags (structure_flags.h) draws the single view
// of the footing and the column alone that the earth-pressure figures build on.
//
// Every entry fills the figure context (figure_context.h) and the model copies (figure_model.h),
// lays the figure out (structure_layout.h) and leaves the scale and anchors there for the figures
// drawn beside it. Drawing state of the surface is put back afterwards. The figure reads the model;
// it changes nothing in it but the cache of the ground's stretches (CTarvoPCalc::BuildSoilPositions).
//
// Parts, each documented in its header: footing_outline.h (footing, piles, ground), ground_water.h
// (ground and water levels), pile_drawing.h, pier_body.h (cap beam and column), hollow_part.h,
// structure_dimensions.h; structure_dims.h names the dimensions they draw with.
//
// Figures drawn on top of the structure (the earth-pressure and load figures, the member checks):
// call DrawStructureFigureEx with kStructureSingleView | kStructureView1Footing (the footing along
// the step when it steps along the bridge axis; kStructureView2Footing when across) or with
// kStructureColumnFigure, after selecting the font whose line height the figure uses; when it
// returns, GetFigureContext() holds the scale (logical units per metre), the line height and the
// view-1 anchors (left, right and centre x, upper base y: the footing's lowest underside, or the
// column's base) to draw beside. It returns 0 when it refused the area (the failure text is shown
// and the context's scale and anchors are not this figure's): draw nothing beside it then.

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// What shows where no figure fits the area.
inline constexpr const char* kStructureFigureFailure = "構造図を表示できません";

// The structure view's entry: the overview in the area (logical units of the surface) with its
// top-left corner at the area's left and top, extending `size` (the drawing's extent) to the right
// and downward; flags 0.
void DrawStructureFigure(CTarvoPCalc& model, graphics::DrawingSurface& surface, const graphics::Rect& area,
                         graphics::Size size);
// The report's entry: the area's left and top become the offset and are set to 0 in the caller's
// rectangle; flags 0.
void DrawStructureFigureAt(CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& area,
                           graphics::Size size);
// Placement: offset added to every point; the figure's origin at the area's left and its top less
// the size's height, so that figure y = 0 is the drawing's bottom and y grows upward. Flags 0 draw
// the overview; kStructureColumnFigure the column's outline; kStructureSingleView the one view's
// footing. When no scale fits, the drawing's area is filled white and kStructureFigureFailure is
// written on red in the middle of its top-left part as large as the area (what the view shows of it
// unscrolled, whatever the zoom).
// Returns 1 when drawn, 0 when refused.
int DrawStructureFigureEx(CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Point offset,
                          const graphics::Rect& area, graphics::Size size, int flags);

// One row's parts as the flags ask (body, footing and ground, centre lines, titles and dimensions) at
// its base y (the footing's lowest underside) and top y; row 0 upper, 1 lower.
void DrawStructureView(CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY, int topY, int flags,
                       int row);
// The column's outline for the column figure, standing on a base line at the upper base.
void DrawColumnFigureOutline(graphics::DrawingSurface& surface);

}  // namespace pier::figures
