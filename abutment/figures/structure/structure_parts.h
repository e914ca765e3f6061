#pragma once
// Parts of the structure figure that the load figures draw again on their own anchors: the footing
// and the wall of one view (0 the first, across the bridge axis; 1 the second), with the wall centre
// at that view's centre (firstViewCentre, secondViewCentre) and the footing underside at bottomY.
// The figure model is loaded and the scale set before.

#include "common/graphics/surface/drawing_surface.h"

namespace abutment::figures {

// The footing as the view shows it: its stepped outline when the view looks across the step, else
// the footing seen across it. Solid 0.2 mm, hidden levels dotted.
void DrawFootingOfView(graphics::DrawingSurface& surface, int view, int bottomY);
// The wall of the view from the footing top under it to the top: the section with seat, parapet and
// taper in the first view, the wall's width with the seat level in the second. Solid 0.2 mm.
void DrawWallOfView(graphics::DrawingSurface& surface, int view, int bottomY);

}  // namespace abutment::figures
