/*
 * Measures and draws raised and lowered text in a reduced font. Font height and vertical offset
 * both derive from the same effective base height, so they stay in proportion. The two drawing
 * functions share one routine that selects the font, draws, measures and moves the caller's
 * position right for the text that follows.
 */
#include "common/report/markup/markup_runs.h"

#include "common/report/layout/report_font.h"

#include <cmath>

namespace report {

namespace {

int EffectiveBase(const graphics::DrawingSurface& surface, int baseHeight) {
    if (baseHeight >= 1) return baseHeight;
    const double mmPerUnit = graphics::GetMillimetresPerLogicalUnit(surface.GetMapMode(), surface.GetPixelsPerInch());
    // 10 points are about 3.5278 mm: at 0.1 mm per unit the base is 35. Without a usable scale it
    // is 10 units, which also avoids a division by zero.
    return mmPerUnit > 0.0 ? static_cast<int>(std::trunc(3.5277777777777777 / mmPerUnit)) : 10;
}

graphics::Font ReducedFont(const graphics::DrawingSurface& surface, std::string_view face, int baseHeight) {
    return FontOfHeight(surface, face.empty() ? std::string_view("ＭＳ　ゴシック") : face,
                        ReducedRunHeight(surface, baseHeight), 400, false, false);
}

// y grows down the page in the text mapping mode, up in the others.
int Down(const graphics::DrawingSurface& surface) { return surface.GetMapMode() == graphics::MapMode::Text ? 1 : -1; }

graphics::Size DrawRun(graphics::DrawingSurface& surface, graphics::Point& position, std::string_view text,
                       std::string_view face, int baseHeight, bool lowered) {
    SurfaceFontScope keep(surface);
    surface.SetFont(ReducedFont(surface, face, baseHeight));
    const int h = ReducedRunHeight(surface, baseHeight);
    // With a base of 100, h is 60: a lowered run starts 100 − 51 = 49 below y, a raised one 12
    // above it. Down turns the sign where y grows up the page.
    const int offset = lowered ? EffectiveBase(surface, baseHeight) - static_cast<int>(std::trunc(0.85 * h))
                               : -static_cast<int>(std::trunc(0.2 * h));
    surface.DrawText(text, {position.x, position.y + offset * Down(surface)});
    // Measured while the reduced font is still selected; the line's own font would give a
    // different width and misplace what follows.
    const graphics::Size extent = surface.GetTextExtent(text);
    position.x += extent.width;
    return extent;
}

}  // namespace

int ReducedRunHeight(const graphics::DrawingSurface& surface, int baseHeight) {
    return static_cast<int>(std::trunc(0.6 * EffectiveBase(surface, baseHeight)));
}

graphics::Size MeasureMarkupRun(graphics::DrawingSurface& surface, std::string_view text, std::string_view face,
                                int baseHeight) {
    SurfaceFontScope keep(surface);
    surface.SetFont(ReducedFont(surface, face, baseHeight));
    return surface.GetTextExtent(text);
}

graphics::Size DrawMarkupRun(graphics::DrawingSurface& surface, graphics::Point& position, std::string_view text,
                             std::string_view face, int baseHeight) {
    return DrawRun(surface, position, text, face, baseHeight, false);
}

graphics::Size DrawLoweredMarkupRun(graphics::DrawingSurface& surface, graphics::Point& position,
                                    std::string_view text, std::string_view face, int baseHeight) {
    return DrawRun(surface, position, text, face, baseHeight, true);
}

}  // namespace report
