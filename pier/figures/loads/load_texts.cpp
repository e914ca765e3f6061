/*
 * Places figure texts by their bottom or right edge, from their measured extent and a coordinate
 * sum that is clamped instead of wrapping.
 */
#include "pier/figures/loads/load_texts.h"

#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"

namespace pier::figures {

int FigureSum(std::int64_t a, std::int64_t b, std::int64_t c) { return graphics::SaturateCoordinate(a + b + c); }

int TextWidth(graphics::DrawingSurface& surface, std::string_view text) { return surface.GetTextExtent(text).width; }

int TextHeight(graphics::DrawingSurface& surface, std::string_view text) { return surface.GetTextExtent(text).height; }

// Figure heights count upwards and a text hangs from its top, so y plus the text's height puts its
// lower edge on y.
void DrawTextStanding(graphics::DrawingSurface& surface, int x, int y, std::string_view text) {
    graphics::DrawFigureText(surface, x, FigureSum(y, TextHeight(surface, text)), text);
}

void DrawTextEndingAt(graphics::DrawingSurface& surface, int x, int y, std::string_view text) {
    graphics::DrawFigureText(surface, FigureSum(x, -std::int64_t{TextWidth(surface, text)}), y, text);
}

}  // namespace pier::figures
