#pragma once
// What the load figures share: their placement in a box of the page, the sum of figure coordinates,
// saturated (coordinates.h), and texts placed by an edge: standing on a level (its bottom there) or
// ending at an x. Figure coordinates (figure_context.h); the surface's current font; a text's
// height is its measured height.

#include "common/graphics/surface/drawing_surface.h"

#include <cstdint>
#include <string_view>

namespace pier::figures {

// Places the figure in the box of a page whose y grows downward (logical units): the box's left and
// top become the context's offset, figure y = 0 its bottom edge, y upward; the box's left and top are
// set to 0 in the caller's rectangle. Returns the box's width and height.
graphics::Size PlaceFigureInBox(graphics::Rect& box);

// a + b + c as a figure coordinate.
int FigureSum(std::int64_t a, std::int64_t b, std::int64_t c = 0);

int TextWidth(graphics::DrawingSurface& surface, std::string_view text);
int TextHeight(graphics::DrawingSurface& surface, std::string_view text);
// Left edge at x, bottom edge at y.
void DrawTextStanding(graphics::DrawingSurface& surface, int x, int y, std::string_view text);
// Right edge at x, top edge at y.
void DrawTextEndingAt(graphics::DrawingSurface& surface, int x, int y, std::string_view text);

}  // namespace pier::figures
