/*
 * Places load figures in a page box, positions texts by their bottom or right edge, and sizes the
 * ends of a load diagram. PlaceFigureInBox has to run first, because it sets the offset and origin
 * in the shared context through which the texts are drawn.
 */
#include "common/graphics/figure/load_drawing.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"

#include <cmath>

namespace graphics {

namespace {

constexpr double kLoadDiagramLengthMm = 6.0;

}  // namespace

Size PlaceFigureInBox(Rect& box) {
    FigureContext& c = GetFigureContext();
    c.offsetX = box.left;
    c.offsetY = box.top;
    c.originX = 0;
    c.originY = box.top - box.bottom;
    // Taken before left and top are cleared. A box of {100, 50, 500, 350} gives size 400 by 300
    // and becomes {0, 0, 500, 350}; placing that rectangle again would give another size and lose
    // the offset.
    const Size size{box.right - box.left, box.bottom - box.top};
    box.left = 0;
    box.top = 0;
    return size;
}

int FigureSum(std::int64_t a, std::int64_t b, std::int64_t c) { return SaturateCoordinate(a + b + c); }

int TextWidth(DrawingSurface& surface, std::string_view text) { return surface.GetTextExtent(text).width; }

int TextHeight(DrawingSurface& surface, std::string_view text) { return surface.GetTextExtent(text).height; }

void DrawTextStanding(DrawingSurface& surface, int x, int y, std::string_view text) {
    // DrawFigureText wants the top edge, so a text 24 high standing on y = 100 is drawn from 124.
    DrawFigureText(surface, x, FigureSum(y, TextHeight(surface, text)), text);
}

void DrawTextEndingAt(DrawingSurface& surface, int x, int y, std::string_view text) {
    DrawFigureText(surface, FigureSum(x, -std::int64_t{TextWidth(surface, text)}), y, text);
}

LoadArrowLengths ComputeLoadArrowLengths(double startIntensity, double endIntensity) {
    const int full = GetFigureContext().Mm(kLoadDiagramLengthMm);
    const double a = std::fabs(startIntensity), b = std::fabs(endIntensity);
    LoadArrowLengths out{full, full};
    // The divisor is strictly the larger magnitude and so never zero; equal values, two zeros
    // included, keep the full length. With full = 60, intensities -20 and 5 give 60 and 15, and
    // the sign step then makes the start -60.
    if (a > b) out.end = ToCoordinate(full * (b / a));
    else if (b > a) out.start = ToCoordinate(full * (a / b));
    if (startIntensity < 0.0) out.start = -out.start;
    if (endIntensity < 0.0) out.end = -out.end;
    return out;
}

}  // namespace graphics
