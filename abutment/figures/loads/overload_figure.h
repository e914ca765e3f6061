#pragma once
// The overload on the parapet top drawn on the wall in side view, for the report's overload forces:
// the wall's outline, the load as a band of arrows on the parapet, the parapet's width above and the
// wall's thickness at its base below.

#include "common/graphics/surface/drawing_surface.h"

class CTarvoACalc;

namespace abutment::figures {

// Draws the wall of the model's copies (LoadFigureModel) into the box (logical units of a page whose
// y grows downward; its left and top become the figure's offset and are set to 0 in the caller's
// rectangle). Returns 1; 0, with nothing drawn, when the wall has neither height nor parapet and
// seat width to fit the figure to.
int DrawOverloadFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box);

// The wall of the figure model in side view at the context's scale, the middle of its base at the
// figure point (x, y): front face, seat, parapet, and the back face, with its change of thickness
// for the varying-thickness wall. Nothing for a wall without height. Returns 1.
int DrawWallOutline(graphics::DrawingSurface& surface, int x, int y);

}  // namespace abutment::figures
