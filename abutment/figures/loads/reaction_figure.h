#pragma once
// The superstructure reaction figure of the report's input data: a schematic section of the parapet
// and the seat (bridge axis, direction 0) or of the wall's width (across it, direction 1), cut off
// at the bottom, with the reaction symbols at the seat: V, H and the moment M, or V, X, H, Y where the
// direction's reactions are entered with their positions. Its proportions are multiples of the
// parapet height: 1.5 HP + 0.5 m high, the seat at (HP + 1)/2.

#include "common/graphics/surface/drawing_surface.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::figures {

// Draws into the box of a page (y downward; its left and top become the figure's offset and are set
// to 0 in the caller's rectangle). Nothing is drawn when no positive scale fits.
void DrawSuperstructureReactionFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                                      int direction);

// The scale and the anchors of the figure (centreX1 = firstViewCentre, row1Bottom = upperRowBase):
// vertical scale (height − e − c)/(1.5 HP + 0.5) with e = 1.5 mm + 1.5 u and c = 0.5 u, horizontal
// (width − 2e)/(BP + BS, or LW), 1e10 for a divisor not positive; the smaller, lowered to
// (height − 10.8 mm − e − c)/(1.5 HP + 0.5) when the parapet would be drawn lower than 10.8 mm and
// that scale is still positive. The figure model is loaded before. 0 when no positive scale fits.
int SetupReactionFigureScale(graphics::DrawingSurface& surface, int width, int height, int direction);

}  // namespace abutment::figures
