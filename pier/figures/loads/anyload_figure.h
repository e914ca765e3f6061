#pragma once
// The figure of one arbitrary load (CAnyloadInfo) that the report's input data draws beside the
// load's table: the pier in elevation in one direction (footing, column and cap beam, the column's
// centre line) and the load on it, an arrow ("V", "H"), a moment arc ("M") or a yellow intensity
// diagram ("W1", "W2") with dimensions of its position in millimetres. Figure coordinates of
// figure_context.h; the figure's scale and the anchors of its one view (the column centre, the
// left and right x, the base y at the footing's lowest underside) are set by its layout.
//
// Positions of a load are read as the calculations read them (pier/calc/loads): the values 4 and 5
// of a distributed load are the coordinates of its start and its end (Y1, Y2 or X1, X2), so its
// length is value 5 − value 4.

#include "common/graphics/figure/load_drawing.h"
#include "common/graphics/surface/drawing_surface.h"

class CAnyloadInfo;

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// Draws the load of the index (from 0; an index out of range draws the record's defaults: a
// vertical arrow on the footing top at the column centre) on the elevation of the direction (0 the
// bridge axis horizontal, 1 across it) in the box (logical units of the surface, whose y grows
// downward as on a page; its left and top become the offset and are set to 0 in the caller's
// rectangle). Texts in the surface's current font; the pens are the figure's own, and the
// surface's pen is put back.
void DrawAnyloadFigure(CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& box, int direction,
                       int loadIndex);

// The scale that fits the pier and the load into width × height, and the anchors of the view: the
// column centre (first and second view centre), the view's left and right x, and the base (upper
// and lower row) at the footing's lowest underside, raised so that a load below the underside lies
// on the box's bottom edge. The figure model is loaded before.
void LayoutAnyloadFigure(graphics::DrawingSurface& surface, int width, int height, int direction,
                         const CAnyloadInfo& load);

// The lengths of an intensity diagram at its start and its end (common/graphics/figure/load_drawing.h).
using graphics::ComputeLoadArrowLengths;
using graphics::LoadArrowLengths;

// The load on the laid-out view with its symbol, extension lines and dimensions.
void DrawAnyloadLoad(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int direction,
                     const CAnyloadInfo& load);
// The pier's outline on the laid-out view, over the load, and the column's centre line up to the
// box's height.
void DrawAnyloadStructure(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int direction, int boxHeight);

}  // namespace pier::figures
