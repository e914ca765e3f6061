/*
 * Shifts the figure context to a box on the page and gives the load figures clamped coordinate
 * sums and text placed by its bottom or right edge.
 */
#include "pier/figures/loads/load_drawing.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"

namespace pier::figures {

graphics::Size PlaceFigureInBox(graphics::Rect& box) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    c.offsetX = box.left;
    c.offsetY = box.top;
    c.originX = 0;
    c.originY = box.top - box.bottom;
    // Taken before left and top are cleared: top 100 and bottom 500 give height 400 and originY
    // −400. Right and bottom keep their page values, so afterwards only the returned size tells
    // the extent.
    const graphics::Size size{box.right - box.left, box.bottom - box.top};
    box.left = 0;
    box.top = 0;
    return size;
}

int FigureSum(std::int64_t a, std::int64_t b, std::int64_t c) { return graphics::SaturateCoordinate(a + b + c); }

int TextWidth(graphics::DrawingSurface& surface, std::string_view text) { return surface.GetTextExtent(text).width; }

int TextHeight(graphics::DrawingSurface& surface, std::string_view text) { return surface.GetTextExtent(text).height; }

void DrawTextStanding(graphics::DrawingSurface& surface, int x, int y, std::string_view text) {
    graphics::DrawFigureText(surface, x, FigureSum(y, TextHeight(surface, text)), text);
}

void DrawTextEndingAt(graphics::DrawingSurface& surface, int x, int y, std::string_view text) {
    graphics::DrawFigureText(surface, FigureSum(x, -std::int64_t{TextWidth(surface, text)}), y, text);
}

}  // namespace pier::figures
