/*
 * Draws a concrete section with its bar layers and dimensions, scaled to fit a box. It first
 * settles the scale and the section's corners, then draws the outline and bars with a 0.2 mm pen,
 * then the dimensions with a thin one. The scale is stored in the shared figure context, where
 * DrawFigureDimensionValue reads it, and stays there after the return.
 */
#include "common/graphics/figure/footing_section_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/lines/device_lines.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace graphics {

namespace {

constexpr Colour kSectionBlack{0, 0, 0};
constexpr int kSectionHeads = kFigureDimensionHeadAtStart | kFigureDimensionHeadAtEnd;

void DrawSectionRectangle(DrawingSurface& surface, int x1, int y1, int x2, int y2) {
    DrawFigureLine(surface, x1, y1, x2, y1);
    DrawFigureLine(surface, x2, y1, x2, y2);
    DrawFigureLine(surface, x2, y2, x1, y2);
    DrawFigureLine(surface, x1, y2, x1, y1);
}

}  // namespace

int DrawFootingSectionFigure(DrawingSurface& surface, Size box, double h, double b, double d,
                             std::span<const double> barDepths, int side, int siUnits, double widthDropMm) {
    // The negated comparisons also turn away NaN, which a plain h <= 0.0 would let through.
    if (!(h > 0.0) || !(b > 0.0) || !std::isfinite(h) || !std::isfinite(b) || !std::isfinite(d)) return 0;
    FigureContext& c = GetFigureContext();
    const int lh = c.lineHeight;
    const int a = ToCoordinate(1.5 * lh);
    const char* format = siUnits != 0 ? "%10.0f" : "%10.1f";
    // Both values contain kFigureValueAsGiven (8), so nothing is multiplied by 1000; 12 adds the
    // one-decimal flag, and 9 selects no decimals, matching the format above.
    const int formatFlags = siUnits != 0 ? 9 : 12;
    // With 10 units per mm, a line height of 30 and a box of 1000 by 600, a is 45 and the room is
    // 835 by 535. For b = 1000 and h = 500 the scale is min(1.07, 0.835) = 0.835, which gives x0 =
    // 80 and x1 = 915.
    const double s = std::min((box.height - c.Mm(2.0) - a) / h, (box.width - c.Mm(6.0) - ToCoordinate(3.5 * lh)) / b);
    if (!(s > 0.0) || !std::isfinite(s)) return 0;
    // Must come before the chain is drawn, or its links would get a length from an earlier scale.
    c.scale = s;
    const int y0 = c.Mm(1.0) + a;
    const int x0 = lh + (box.width - ToCoordinate(b * s) - c.Mm(6.0) - ToCoordinate(3.5 * lh)) / 2 + c.Mm(5.0);
    const int x1 = x0 + ToCoordinate(b * s), y1 = y0 + ToCoordinate(h * s);

    const Pen previous = surface.GetPen();
    surface.SetPen(MakeLinePen(0, c.Mm(0.2), kSectionBlack));
    DrawSectionRectangle(surface, x0, y0, x1, y1);
    for (const double depth : barDepths) {
        const int y = side != 0 ? y0 + ToCoordinate(depth * s) : y0 + ToCoordinate((h - depth) * s);
        DrawFigureLine(surface, x0 + c.Mm(2.0), y, x1 - c.Mm(2.0), y);
    }

    surface.SetPen(MakeLinePen(0, 0, kSectionBlack));
    // For h = 600 and d = 520 the parts from the bottom up are 80 and 520 when side is non-zero,
    // else 520 and 80.
    const double lower = side != 0 ? h - d : d, upper = side != 0 ? d : h - d;
    const int gap = c.Mm(0.8);
    // The extension lines end 0.8 mm beyond the chain, which stands at x1 + a.
    for (const int y : {y0, y0 + ToCoordinate(lower * s), y1}) DrawFigureLine(surface, x1 + gap, y, x1 + gap + a, y);
    int free = kFigureChainStartRoom, textSide = 0;
    const int xChain = x1 + a;
    if (lower > 0.001)
        DrawFigureDimensionValue(surface, free, textSide, xChain, y0, lower, 0, std::nullopt, formatFlags, kSectionHeads);
    if (upper > 0.001)
        DrawFigureDimensionValue(surface, free, textSide, xChain, y0 + ToCoordinate(lower * s), upper, 0, std::nullopt,
                                 formatFlags, kSectionHeads);

    for (const int y : {y0, y1}) DrawFigureLine(surface, x0 - c.Mm(5.8), y, x0 - gap, y);
    DrawFigureDimension(surface, {x0 - c.Mm(5.0), y0}, y1 - y0, FormatNumberTrimmed(format, h), 0, kSectionHeads);
    const int yWidth = y0 - a - c.Mm(widthDropMm);
    // The ends come out 0.2 mm above the box's bottom either way: a drop of 0 puts the dimension
    // at 1 mm with lines running 0.8 mm past it, a drop of 0.8 puts it at 0.2 mm with lines
    // stopping on it.
    for (const int x : {x0, x1}) DrawFigureLine(surface, x, y0 - gap, x, yWidth - (widthDropMm > 0.0 ? 0 : gap));
    DrawFigureDimension(surface, {x0, yWidth}, x1 - x0, FormatNumberTrimmed(format, b), 1, kSectionHeads);
    surface.SetPen(previous);
    return 1;
}

}  // namespace graphics
