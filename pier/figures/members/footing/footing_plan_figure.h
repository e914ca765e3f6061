#pragma once
// The two plans of the footing seen from above with the bridge axis horizontal: the footing plan of
// the footing chapter (outline and step lines, the column, the piles, the check sections A to D with
// their arrows and letters, the overall dimensions and the bridge axis), and the pile layout of the
// foundation's design conditions (centre lines, column, footing, piles and the chains of the pile
// rows with the overall dimensions).

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

struct ColumnPlanMark;

// The footing plan in the box (logical units of the surface); the box's left and top become 0.
// The model is read, never changed.
void DrawFootingPlanFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& box);
// The scale and the footing centre of the plan in a box of that size: the scale in the figure
// context, the centre in the first view's centre x and the upper row's base y. Needs the copies of
// LoadFigureModel and the context's units.
void LayoutFootingPlanFigure(int width, int height);

// The pile layout in the box; the box's left and top become 0.
void DrawPileLayoutFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& box);
// The pile layout plan about the footing centre with the context's scale: the arrangement's extents
// as the footing, the column of the mark dotted, and for a pile foundation the piles and the chains
// of the pile rows; the overall dimensions always.
void DrawPileLayoutPlan(graphics::DrawingSurface& surface, int centreX, int centreY, const ColumnPlanMark& mark);

}  // namespace pier::figures
