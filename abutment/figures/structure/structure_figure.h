#pragma once
// The abutment's structure figure: the overview pane's drawing and the design-conditions
// chapter's dimension figure. Two rows in their box (fit: structure_fit.h): above, the elevation
// across the bridge axis (first view, "橋軸方向") and along it (second view, "橋軸直角方向") with
// the main dimensions and the wall height; below, the elevation along the footing's step again with
// the step dimensions; the water levels beside the view that shows the footing across the step.
// Lengths in millimetres. A structure that does not fit its box shows "構造図を表示できません" in
// red on a white field instead.

#include "common/graphics/surface/drawing_surface.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::figures {

// Draws the structure with the figure's flags (structure_flags.h) into the box at the device
// offset `origin`: `box` the part of the drawing the caller shows (its left and top the drawing's
// left and top edge), `size` the drawing's size (the box enlarged by the caller's zoom). 1 when
// drawn, 0 when the failure text was shown.
int DrawStructureFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Point origin,
                        const graphics::Rect& box, graphics::Size size, int flags);

// The overview pane: the whole structure (flags 0x80) at the origin (0, 0), `size` the drawn size
// of the structure (the pane's box times its zoom). The figure font must be selected.
int DrawStructureOverview(graphics::DrawingSurface& surface, const graphics::Rect& box, const CTarvoACalc& model,
                          graphics::Size size);

// The report's structure figure: the box's left and top become the origin and are set to 0 in the
// caller's rectangle.
int DrawStructureDimensionFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                                 graphics::Size size);

// One row: bottom y the footing underside, top y the structure's top, row 0 upper or 1 lower.
void DrawStructureView(const CTarvoACalc& model, graphics::DrawingSurface& surface, int bottomY, int topY, int flags,
                       int row);

// The ordinary and seismic water levels beside the view that shows the footing across the step:
// left out when not considered or below 0; at 0 the mark and its name on the underside only.
void DrawWaterLevels(const CTarvoACalc& model, graphics::DrawingSurface& surface, int bottomY);

}  // namespace abutment::figures
