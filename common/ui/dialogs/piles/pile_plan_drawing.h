#pragma once
// The plan of the footing's base as the pile arrangement dialog paints it, in the drawing area's
// units (0.1 mm, y upward, origin at the area's bottom-left corner): the area white; the base grey
// with its width across (left) and along (top) the bridge axis as dimension lines in millimetres;
// every pile row as a yellow line across the base; every pile as a cyan disc of its diameter; the
// selected crossing in red, a disc when it carries a pile, a circle when it does not.

#include "common/graphics/surface/drawing_surface.h"
#include "common/ui/dialogs/piles/pile_plan.h"

#include <optional>

namespace piles {

inline constexpr graphics::Colour kPlanBase{128, 128, 128};
inline constexpr graphics::Colour kPlanRow{255, 255, 0};
inline constexpr graphics::Colour kPlanPile{0, 255, 255};
inline constexpr graphics::Colour kPlanSelection{255, 0, 0};

// The drawing font: "ＭＳ ゴシック", 28 units high, normal weight.
graphics::Font PlanFont();
// The font's line height (height plus external leading) on the surface; the font's height when the
// surface cannot tell.
int MeasurePlanLineHeight(graphics::DrawingSurface& surface);

// Draws nothing before the plan has a scale. `clip` is the area's rectangle to paint (inset by a
// pixel from its edges); everything drawn is clipped to it.
void DrawPilePlan(graphics::DrawingSurface& surface, const PileLayout& layout, const PilePlan& plan,
                  std::optional<Crossing> selected, const graphics::Rect& clip);

}  // namespace piles
