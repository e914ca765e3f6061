#pragma once
// The footing slab check of one side of the column in plan, for the footing chapter: the part of the
// footing between its outer edge and the column centre, the column, the piles of that part, the
// shaded zone the check uses and its dimensions.

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// The slab of side 0-3 (the check sections A to D) in the box. With barZone the shaded zone is the
// slab but the strip in front of the column where the diagonal tension bars count, labelled (C),
// (L) and (R); without it, the zone of the check in front of the column. Nothing is drawn for an
// index out of range or a slab without extent.
void DrawFootingSlabFigure(graphics::DrawingSurface& surface, const graphics::Rect& box, const CTarvoPCalc& model,
                           int slab, int barZone);

}  // namespace pier::figures
