#pragma once
// The piles under the footing in the structure figure, from the model's pile drawing lists
// (pier/model/pile/pile_draw_elements.h): a pile whose head meets a stepped underside (a polygon
// element) is filled white and outlined, and the footing's bottom line over its head is blanked
// white; any other pile is drawn as its two sides from the underside down. Every pile is drawn to
// the list's depth extent below the footing's lowest underside and cut there with the break mark of
// three arcs.

#include "common/graphics/surface/drawing_surface.h"

class CPileDrawElementRoot;

namespace pier {
using ::CPileDrawElementRoot;
class CTarvoPCalc;
}  // namespace pier

namespace pier::figures {

struct FigurePileDrawing;

// How far below the footing's lowest underside a list's piles are drawn, metres (twice the pile
// diameter).
double PileDrawingDepth(const CPileDrawElementRoot& list);

// How far the piles of a pile foundation reach below the footing in figure units (the first list's
// depth times the scale); 0 for a direct foundation. The dimension chains under the footing move
// down by it.
int PileDrawingAllowance(const CTarvoPCalc& model);

// Copies the model's two pile drawing lists (view 1, view 2) into the figure model; a direct
// foundation leaves them empty.
void CopyPileDrawings(const CTarvoPCalc& model);
// Places a copied list in figure coordinates: x = footing centre x + (int)(x · scale), y = base y −
// (int)(depth · scale) (the list's depths grow downward), the head level at the base y.
void PlacePileDrawing(FigurePileDrawing& piles, double scale, int footingCentreX, int baseY);

// Draws every pile of the placed list with a solid 0.2 mm black pen, every y moved down by `shift`
// (the lower row draws the upper row's lists again). Returns the depth drawn, (int)(depth · scale).
int DrawPileDrawing(graphics::DrawingSurface& surface, const FigurePileDrawing& piles, double scale, int shift);

}  // namespace pier::figures
