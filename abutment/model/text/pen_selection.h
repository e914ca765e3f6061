#pragma once
// The pens of the abutment's figures by line type: 0 a solid line of the given width, 1 dash-dot,
// 2 dashed, 3 dotted, the broken lines always one pixel wide.

#include "common/graphics/surface/drawing_surface.h"

namespace abutment {

graphics::Pen MakeFigurePen(int lineType, int width, graphics::Colour colour);

// Makes the pen of that line type and selects it into the surface; returns the pen selected.
graphics::Pen SelectNewPen(graphics::DrawingSurface& surface, int lineType, int width, graphics::Colour colour);

}  // namespace abutment
