#pragma once
// The fit of the abutment's structure figure: the scale and the places of the views in a box of
// width × height logical units. The overview and the dimension figure show two rows (both
// elevations with the main dimensions above, the elevation along the step below); the first view
// looks across the bridge axis (structure x horizontal), the second along it (structure y).
//
// It writes the figure context's units per millimetre, y sign and line height (of the surface's
// current font), the scale and the anchors: firstViewCentre/secondViewCentre (centreX1/2, the wall
// centre lines), the views' left and right ends, and both rows' base (the footing underside) and
// top. For a pile foundation the figure model's two pile drawings are placed in figure coordinates
// under the upper row.

#include "common/graphics/surface/drawing_surface.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::figures {

// 1 when a positive scale fits; 0 when none does (no extent, a zero height, a box narrower than
// the reserved 23.5 line heights or too low), and then nothing of the context but its units, y
// sign and line height is written. With 0x1 the one row of the abutment back's earth-pressure
// figure is fitted (the pressure's room beside the back, a second view with 0x4 for the whole
// structure); with 0x2 the stepped footing of the step back's figure from view1Left.
int FitStructureFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, int width, int height, int flags);

}  // namespace abutment::figures
