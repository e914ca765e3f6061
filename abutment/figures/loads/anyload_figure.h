#pragma once
// The figure of one arbitrary load (CAnyloadInfo) beside its table in the report's input data: the
// abutment in elevation in one direction (0 along the bridge axis, 1 across it) with the load on it
// (an arrow "V" or "H", a moment arc "M" or a yellow band "W1"-"W2") and the dimensions of its place
// in millimetres. Load values as the calculations read them: forms 0-2 the position X from the wall
// centre (value 3) and the height Y above the footing top (value 4); forms 3 and 4 the band from Y1
// to Y2 above the footing top (values 3, 4) with W1, W2 (values 1, 2) and form 4 its line X (value
// 5); form 5 from X1 to X2 (values 3, 4) on the footing top.

#include "common/graphics/surface/drawing_surface.h"

class CAnyloadInfo;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::figures {

// Draws load index (from 0; an index out of range draws nothing) in the box of a page (y downward;
// its left and top become the offset and are set to 0 in the caller's rectangle). 1 drawn, 0 refused
// (no such load, no positive scale).
int DrawAnyloadFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box, int direction,
                      int loadIndex);

// The scale that fits the wall, the footing and the load into width × height, the wall centre
// (firstViewCentre = secondViewCentre), the view's left and right x, and the footing underside
// (upperRowBase = lowerRowBase), raised so that a load below the underside stays in the box. The
// figure model is loaded before. 0 when no positive scale fits.
int SetupAnyloadFigureScale(graphics::DrawingSurface& surface, int width, int height, int direction,
                            const CAnyloadInfo& load);
// The load with its symbol, extension lines and dimensions on the fitted view.
void DrawAnyloadArrows(const CTarvoACalc& model, graphics::DrawingSurface& surface, int direction,
                       const CAnyloadInfo& load);
// The wall's centre line over the box's height, the footing and the wall in the figure's direction.
void DrawAnyloadStructure(graphics::DrawingSurface& surface, int direction, int boxHeight);

}  // namespace abutment::figures
