/*
 * Draws short runs of text in a reduced font, shifted above or below the current line, and puts
 * the surface's font back afterwards. Raised and lowered runs share one routine and differ in the
 * vertical offset alone. A unit text is cut into UTF-8 characters that are drawn one by one, each
 * starting where the one before left the surface's current position.
 */
#include "common/graphics/markup/markup_runs.h"

#include "common/graphics/surface/coordinates.h"

#include <string>

namespace graphics {

namespace {

// 10 / 72 of an inch at 25.4 mm to the inch.
constexpr double kTenPointsInMm = 3.5277777777777777;

int NominalSize(const DrawingSurface& surface, int size) {
    if (size > 0) return size;
    const double mmPerUnit = GetMillimetresPerUnit(surface);
    return mmPerUnit > 0.0 ? ToCoordinate(kTenPointsInMm / mmPerUnit) : 0;
}

Font ReducedFont(std::string_view face, int nominal) {
    Font font;
    font.face = face.empty() ? std::string("ＭＳ　ゴシック") : std::string(face);
    font.height = ToCoordinate(0.6 * nominal);
    return font;
}

// Draws the run with its top `drop` below the line's top (negative: above), y read downward on the
// page whatever the mapping.
Size DrawShiftedRun(DrawingSurface& surface, Point& position, std::string_view text, std::string_view face, int size,
                    bool raised) {
    const int nominal = NominalSize(surface, size);
    const Font previous = surface.GetFont();
    const Font reduced = ReducedFont(face, nominal);
    surface.SetFont(reduced);
    const int h = reduced.height;
    // For a nominal height of 100 the reduced height is 60: a raised run starts 12 above the
    // line's top, a lowered one 100 - 51 = 49 below it.
    const int drop = raised ? -ToCoordinate(0.2 * h) : nominal - ToCoordinate(0.85 * h);
    const int down = IsYUp(surface.GetMapMode()) ? -1 : 1;
    // The sum is made in 64 bits, since an int sum could overflow before it is limited.
    surface.DrawText(text, {position.x, SaturateCoordinate(std::int64_t{position.y} + std::int64_t{drop} * down)});
    const Size extent = surface.GetTextExtent(text);
    position.x = SaturateCoordinate(std::int64_t{position.x} + extent.width);
    surface.MoveTo(position);
    surface.SetFont(previous);
    return extent;
}

// The length of the UTF-8 character that starts at i.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A byte below 0xC0, also a stray continuation byte, stands for itself, so the caller's loop
    // advances by at least one.
    std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - i);
}

}  // namespace

Size MeasureMarkupRun(DrawingSurface& surface, std::string_view text, std::string_view face, int size) {
    const Font previous = surface.GetFont();
    surface.SetFont(ReducedFont(face, NominalSize(surface, size)));
    const Size extent = surface.GetTextExtent(text);
    surface.SetFont(previous);
    return extent;
}

Size DrawMarkupRun(DrawingSurface& surface, Point& position, std::string_view text, std::string_view face, int size) {
    return DrawShiftedRun(surface, position, text, face, size, true);
}

Size DrawLoweredMarkupRun(DrawingSurface& surface, Point& position, std::string_view text, std::string_view face,
                          int size) {
    return DrawShiftedRun(surface, position, text, face, size, false);
}

void DrawUnitText(DrawingSurface& surface, std::string_view text, std::string_view face, int size) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterLength(text, i);
        const std::string_view character = text.substr(i, length);
        const char first = character[0];
        // Read again for each character because both branches move it; "m2" draws "m" in the
        // current font, then a raised "2" right of it.
        Point position = surface.GetCurrentPosition();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
            DrawMarkupRun(surface, position, character, face, size);
        } else {
            surface.DrawText(character, position);
            position.x = SaturateCoordinate(std::int64_t{position.x} + surface.GetTextExtent(character).width);
            surface.MoveTo(position);
        }
        i += length;
    }
}

}  // namespace graphics
