#pragma once
// The small figure of the pier's head beside the superstructure reactions of a direction in the
// report's input data ("上部工反力"): the cap beam and the top of the column, cut off below, with
// the symbols of the reactions as they are entered: resultants at the centre ("Ｖ", "Ｈ", the moment
// arc "Ｍ"), or per bearing (two "Ｖ", "Ｈ" at the height "Ｙ", and the sign rule "(-)Ｘ(+)").
// Figure coordinates of figure_context.h; texts in the surface's current font.

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// The whole figure of the direction (0 the bridge axis, 1 across it) in the area (logical units of
// the surface, whose y grows downward as on a page; its left and top become the offset and are set
// to 0 in the caller's rectangle).
void DrawSuperloadFigure(CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& area, int direction);

// The scale (left in the figure context) that fits the beam and a little of the column into
// width × height with room for the symbols, and where the figure stands.
struct SuperloadPlace {
    int centreX = 0;  // the pier's axis
    int baseY = 0;    // the column top, where the haunch begins
};
SuperloadPlace LayoutSuperloadFigure(graphics::DrawingSurface& surface, int width, int height, int direction);

// The cap beam's outline in the direction, the column stub below it down to y = 0 and the centre
// line up to `height`.
void DrawCapBeamHead(graphics::DrawingSurface& surface, int direction, int x, int b, int height);
// Resultants at the beam top: V, H and M.
void DrawSuperloadResultant(graphics::DrawingSurface& surface, int x, int b);
// Per-bearing input: two V, H at its height Y and the sign rule of the positions X.
void DrawSuperloadBearings(graphics::DrawingSurface& surface, int direction, int x, int b);

}  // namespace pier::figures
