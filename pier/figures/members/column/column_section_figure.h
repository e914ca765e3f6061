#pragma once
// The cross-section of the column (or of any RC section) that the report draws beside the level-1
// bending check and the level-2 section data: its outline and hollow part, a red line for each layer
// of main bars, the names of the sides, and its dimensions.

#include "common/graphics/surface/drawing_surface.h"

class CRcBase;

namespace pier::figures {

// The section fitted into the frame (logical units of the surface): the outline 0.2 mm black, bar
// layers one pixel red (a circle, an oval or a rounded rectangle following the outline, or a line
// per layer of the upper and lower faces of a rectangle with face bars), the side names of the
// direction (0 bridge axis, 1 perpendicular: the lying and standing ovals exchange) below and
// above, and the width, height, hollow and corner-radius dimensions in the section's length unit.
// Without the bar-detail flag a face-bar section gets the chain of its bar depths on the left and
// its layers drawn across the width less 4 % at each end; with it the layers span their first to
// last bar, the side faces' layers are drawn too and the other direction's side names stand beside
// the section. A section without width or height draws nothing.
void DrawColumnSectionFigure(graphics::DrawingSurface& surface, const graphics::Rect& frame, const CRcBase& section,
                             int direction, int barDetail);

}  // namespace pier::figures
