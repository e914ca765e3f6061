#pragma once
// What the load figures of both programs share: their placement in a box of the page, the sum of
// figure coordinates, saturated (coordinates.h), texts placed by an edge (standing on a level, its
// bottom there, or ending at an x), and the drawn lengths of a load band's two ends. Figure
// coordinates (figure_context.h); the surface's current font; a text's height is its measured height.

#include "common/graphics/surface/drawing_surface.h"

#include <cstdint>
#include <string_view>

namespace graphics {

// Places the figure in the box of a page whose y grows downward (logical units): the box's left and
// top become the context's offset, figure y = 0 its bottom edge, y upward; the box's left and top are
// set to 0 in the caller's rectangle. Returns the box's width and height.
Size PlaceFigureInBox(Rect& box);

// a + b + c as a figure coordinate.
int FigureSum(std::int64_t a, std::int64_t b, std::int64_t c = 0);

int TextWidth(DrawingSurface& surface, std::string_view text);
int TextHeight(DrawingSurface& surface, std::string_view text);
// Left edge at x, bottom edge at y.
void DrawTextStanding(DrawingSurface& surface, int x, int y, std::string_view text);
// Right edge at x, top edge at y.
void DrawTextEndingAt(DrawingSurface& surface, int x, int y, std::string_view text);

// The lengths of an intensity diagram at its start and its end, logical units: 6 mm for the larger
// magnitude, the other in proportion (6 mm truncated first, then the product); 6 mm and 0 when one
// intensity is zero, 6 mm at both ends when both are; negative for a negative intensity.
struct LoadArrowLengths {
    int start = 0;
    int end = 0;
};
LoadArrowLengths ComputeLoadArrowLengths(double startIntensity, double endIntensity);

}  // namespace graphics
