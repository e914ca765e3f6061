#pragma once
// What the report asks of a drawing surface beyond drawing a shape or a text: the font selected
// now, and arcs and chords given by their bounds and end points.

#include "common/graphics/drawing_surface.h"

#include <optional>

namespace report {

// The font the surface draws texts in now; empty when the surface cannot tell.
std::optional<graphics::Font> CurrentFont(const graphics::DrawingSurface& surface);

// The part of the ellipse in the bounds from the ray through `start` to the ray through `end`,
// counter-clockwise as seen on the page; a chord also joins its ends and is filled with the brush.
void DrawArcShape(graphics::DrawingSurface& surface, const graphics::Rect& bounds, graphics::Point start,
                  graphics::Point end, bool chord);

}  // namespace report
