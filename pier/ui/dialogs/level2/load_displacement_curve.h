#pragma once
// How the horizontal force - displacement window (dialog 759) draws its curve: through a function
// set once at start-up (the member figures' DrawLoadDisplacementCurve, which the report draws too).
// The frame is the drawing area's client rectangle in pixels (y down); the caller has filled it
// white. Until a drawer is set the area stays white.

#include "common/graphics/surface/drawing_surface.h"

namespace pier {

class CColumnLevel2Result;

using LoadDisplacementCurveDrawer = void (*)(graphics::DrawingSurface& surface, const graphics::Rect& frame,
                                             const CColumnLevel2Result& result);

void SetLoadDisplacementCurveDrawer(LoadDisplacementCurveDrawer drawer);
// The drawer in use; never null.
LoadDisplacementCurveDrawer GetLoadDisplacementCurveDrawer();

}  // namespace pier
