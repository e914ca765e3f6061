#pragma once
// The wall (竪壁) of the wall chapter drawn with its dimensions: the outline in side view on the base
// line, the heights below and above the seat on the left, seat and parapet widths on top, the
// thickness at the base below, and for the varying-thickness wall the heights of the change and the
// taper width on the right.

#include "common/graphics/surface/drawing_surface.h"

class CTarvoACalc;

namespace abutment::figures {

// Draws the wall of the model's copies (LoadFigureModel) into the box (logical units of a page whose
// y grows downward; its left and top become the figure's offset and are set to 0 in the caller's
// rectangle). Returns 1; 0, with nothing drawn and the box as it was, for a wall without height or
// without seat and parapet width (the scale divides by both), or a box with no room.
int DrawWallStructureFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box);

}  // namespace abutment::figures
