#pragma once
// The parapet's (胸壁) figures of the report: the earth pressure behind it, its dimensions with the
// approach slab (踏掛版) and bracket (受台), the fall-prevention device (落橋防止構造) anchored in it and
// the arbitrary horizontal load on it. Each draws into the box (logical units of a page whose y grows
// downward): figure coordinates from the box's lower-left corner, y upward, the box's left and top
// set to 0 in the caller's rectangle. The model is read, never changed; the surface's pen, brush and
// font are put back.
//
// Each returns 1 when drawn, 0 with nothing drawn when there is no parapet to draw (no height or no
// width) or the box cannot hold it.

#include "common/graphics/surface/drawing_surface.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::figures {

// The earth pressure on the parapet (box 120 × 35 mm): the outline, the grey wheel-load curve or the
// pressure triangle beside the bracket, the backfill with its slope and "φ".
int DrawParapetEarthPressureFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box);

// The parapet's dimensions (box 120 × 55 mm): HP, BS, BP, the bracket's parts, the slab with its
// support and loads "ｗ1"/"ｗ2", or "ＲV"/"ＲH" for entered reactions; without a slab the T-load's
// length behind the parapet.
int DrawParapetDimensionFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box);

// The fall-prevention device (box 120 × 35 mm): the section with "ＨF", the punching area, "Ｍo" and
// the plan view of the anchor plate's two halves with the spacing and the plate's dimensions.
int DrawFallingBridgeDeviceFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box);

// The arbitrary horizontal load "Ｈ" on the parapet at "ｙ" above the seat (box 120 × 35 mm).
int DrawParapetLoadFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box);

}  // namespace abutment::figures
