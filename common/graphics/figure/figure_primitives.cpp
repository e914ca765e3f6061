/*
 * Takes texts, lines, arcs and areas in figure coordinates, with y growing upward, and maps them
 * to the surface through the shared figure context. Text runs from the box writers to
 * DrawFigureText; DrawFigureDimension combines those writers with DrawFigureLine, and
 * DrawFigureDimensionValue adds the bookkeeping that keeps neighbouring texts of a chain apart.
 * The context has to be placed and scaled before these functions are called, since positions,
 * millimetre sizes and the line height come from it.
 */
#include "common/graphics/figure/figure_primitives.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/lines/device_lines.h"
#include "common/graphics/lines/dimension_line.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"

#include <cmath>
#include <string>
#include <vector>

namespace graphics {

namespace {

constexpr const char* kFigureFace = "ＭＳ　ゴシック";
// A point is 1/72 inch, that is 25.4 / 72 mm; the constant below is eight of them.
constexpr double kPointInMm = 0.35277777777777775;
constexpr double kFigureEightPointsInMm = 2.822222222222222;
// The figures' arrow heads take the circle's constant as they always have.
constexpr double kFigureArcPi = 3.141592653589796;

int HalfMm(const FigureContext& c) { return c.Mm(0.5); }

// The parameters are 64 bits wide so that the addition cannot overflow before SaturateCoordinate
// brings it into range. Box sizes and radii are widened by the caller before a subtraction or
// negation, which would otherwise be done in int ahead of the call.
int Sum(std::int64_t a, std::int64_t b = 0, std::int64_t c = 0) { return SaturateCoordinate(a + b + c); }

}  // namespace

void DrawFigureText(DrawingSurface& surface, int x, int y, std::string_view text) {
    surface.DrawText(text, GetFigureContext().ToSurface(x, y));
}

// The code splits into a column (code % 3) and a row (code / 3). Code 5 is column 2, row 1: with
// the point at (0, 0), a box of 1000 by 400, a text 300 wide, a line height of 100 and a half
// millimetre of 10, x = 1000 - 300 - 10 = 690 and y = -(400 - 100) / 2 = -150.
Rect DrawFigureTextInBox(DrawingSurface& surface, Point point, Size box, std::string_view text, int code) {
    const FigureContext& c = GetFigureContext();
    if (code < 0 || code > 8) code = 0;
    const std::string_view trimmed = TrimLeadingBlanks(text);
    const int m = HalfMm(c);
    const Size extent = surface.GetTextExtent(trimmed);
    const int w = extent.width;
    // Rows are placed by the context's line height, while the rectangle returned uses the measured
    // height, so the two may differ slightly.
    const int h = c.lineHeight;
    int x = 0;
    switch (code % 3) {
    case 0: x = Sum(point.x, m); break;
    // A text wider than the box makes this difference negative, and the text then overhangs both
    // sides evenly.
    case 1: x = Sum(point.x, (std::int64_t{box.width} - w) / 2); break;
    default: x = Sum(point.x, std::int64_t{box.width} - w, -m); break;
    }
    int y = 0;
    switch (code / 3) {
    case 0: y = Sum(point.y, -m); break;
    case 1: y = Sum(point.y, -((std::int64_t{box.height} - h) / 2)); break;
    default: y = Sum(point.y, -std::int64_t{box.height} + h, m); break;
    }
    DrawFigureText(surface, x, y, trimmed);
    return {x, y, Sum(x, w), Sum(y, -std::int64_t{extent.height})};
}

// Works like DrawFigureTextInBox with the axes exchanged: the text's length w is fitted along the
// box's height and its height t across the width. The y computed is the text's lower end, because
// the box rises from the point.
Rect DrawFigureTextRotated(DrawingSurface& surface, Point point, Size box, std::string_view text, int code) {
    const FigureContext& c = GetFigureContext();
    if (code < 0 || code > 8) code = 0;
    const std::string_view trimmed = TrimLeadingBlanks(text);
    const int m = HalfMm(c);
    const Size extent = surface.GetTextExtent(trimmed);  // in the font selected, before turning
    const int w = extent.width, t = extent.height;
    int x = 0;
    switch (code % 3) {
    case 0: x = Sum(point.x, m); break;
    case 1: x = Sum(point.x, (std::int64_t{box.width} - t) / 2); break;
    default: x = Sum(point.x, std::int64_t{box.width} - t, -m); break;
    }
    int y = 0;
    switch (code / 3) {
    // Row 0 ends the text half a millimetre below the box's top; row 2 starts it half a millimetre
    // above the bottom. DrawFigureDimension relies on this when it picks codes 0 and 6 for long
    // texts.
    case 0: y = Sum(point.y, std::int64_t{box.height} - w, -m); break;
    case 1: y = Sum(point.y, (std::int64_t{box.height} - w) / 2); break;
    default: y = Sum(point.y, m); break;
    }
    // The caller's font is kept and put back because callers go on measuring and writing in it.
    const Font previous = surface.GetFont();
    Font turned;
    turned.face = kFigureFace;
    turned.height = c.Mm(kFigureEightPointsInMm);
    turned.angle = -900 * c.ySign;
    surface.SetFont(turned);
    DrawFigureText(surface, x, y, trimmed);
    surface.SetFont(previous);
    // Turned, the text reads upward from the point: its length runs up, its height across.
    return {x, Sum(y, w), Sum(x, t), y};
}

Rect DrawFigureTextOriented(DrawingSurface& surface, Point point, Size box, std::string_view text, int horizontal,
                            int code) {
    // The same point and box cover different areas in the two cases: the level box hangs below the
    // point, the turned one rises above it.
    if (horizontal) return DrawFigureTextInBox(surface, point, box, text, code);
    return DrawFigureTextRotated(surface, point, box, text, code);
}

Font CreateFigureFont(double points, double angleDegrees) {
    const FigureContext& c = GetFigureContext();
    Font font;
    font.face = kFigureFace;
    // With 10 units per mm, 9 points give 10 * 9 * 0.35278 = 31.75 before the conversion to a
    // coordinate.
    font.height = ToCoordinate(c.unitsPerMm * points * kPointInMm);
    // Font angles count tenths of a degree, so 45 degrees become 450 times ySign. The product is
    // formed in 64 bits and then brought into range.
    font.angle = SaturateCoordinate(std::int64_t{ToCoordinate(angleDegrees * 10.0)} * c.ySign);
    return font;
}

void DrawFigureLine(DrawingSurface& surface, int x1, int y1, int x2, int y2) {
    const FigureContext& c = GetFigureContext();
    surface.MoveTo(c.ToSurface(x1, y1));
    surface.LineTo(c.ToSurface(x2, y2));
}

Pen SelectFigurePen(DrawingSurface& surface, int type, int widthCode, Colour colour) {
    int width = 0;
    // The width code matters for solid pens alone: type 0 with code 5 is 5 units wide, type 2 with
    // code 5 keeps width 0. A type outside 1 to 3 is drawn as solid.
    if (type < 1 || type > 3) {
        if (widthCode == 0) width = GetFigureContext().Mm(0.2);
        else if (widthCode >= 1 && widthCode <= 3) width = 0;
        else width = widthCode;
    }
    return SelectLinePen(surface, type < 1 || type > 3 ? 0 : type, width, colour);
}

void DrawFigureArrowLine(DrawingSurface& surface, int x1, int y1, int x2, int y2, int flags) {
    const FigureContext& c = GetFigureContext();
    // The ends are mapped first because the arrow routine works on surface points, not figure
    // points.
    const Point a = c.ToSurface(x1, y1), b = c.ToSurface(x2, y2);
    DrawArrowLineDC(&surface, a.x, a.y, b.x, b.y, c.unitsPerMm, flags);
}

// Draws the text first, then the line, then the heads, so that kFigureDimensionTextOnly can return
// in between. The two halves mirror each other: a horizontal line uses the level writer, a
// vertical one the turned writer with the box's width and height exchanged.
Rect DrawFigureDimension(DrawingSurface& surface, Point start, int length, std::optional<std::string_view> text,
                         int horizontal, int flags) {
    const FigureContext& c = GetFigureContext();
    // Head length, half the head's width, line height and text margin; each head is two strokes
    // from the line's end, b to either side.
    const int a = c.Mm(1.4), b = c.Mm(0.4), h = c.lineHeight, m = HalfMm(c);
    const int x = start.x, y = start.y;
    const bool other = (flags & kFigureDimensionOtherSide) != 0;
    Rect written{};
    if (horizontal) {
        if (text) {
            // The corner is the top of the text's box. Row 0 takes off another m, so with h = 40
            // and m = 5 the text's top is at y + 40 above the line, or at y - 10 on the other
            // side.
            const Point corner{x, other ? Sum(y, -m) : Sum(y, h, 5)};
            int code = 1;
            // Measured without leading blanks, as the writer will draw it. For a length of 100 and
            // a text of 160, code 1 runs from x - 30 to x + 130, code 0 starts at x + m and code 2
            // ends at x + 100 - m; without a long-text flag the text stays centred.
            if (length < surface.GetTextExtent(TrimLeadingBlanks(*text)).width) {
                if (flags & kFigureDimensionLongTextAtStart) code = 0;
                else if (flags & kFigureDimensionLongTextAtEnd) code = 2;
            }
            written = DrawFigureTextInBox(surface, corner, {length, h}, *text, code);
        }
        if (flags & kFigureDimensionTextOnly) return written;
        const int end = Sum(x, length);
        DrawFigureLine(surface, x, y, end, y);
        if (flags & kFigureDimensionHeadAtStart) {
            DrawFigureLine(surface, x, y, Sum(x, a), Sum(y, b));
            DrawFigureLine(surface, x, y, Sum(x, a), Sum(y, -b));
        }
        if (flags & kFigureDimensionHeadAtEnd) {
            DrawFigureLine(surface, end, y, Sum(end, -a), Sum(y, b));
            DrawFigureLine(surface, end, y, Sum(end, -a), Sum(y, -b));
        }
        return written;
    }
    if (text) {
        const Point corner{other ? Sum(x, m) : Sum(x, -std::int64_t{h}, -5), y};
        // Here the row runs along the line: 3 is the middle, 6 starts at the lower end and 0
        // finishes at the upper end.
        int code = 3;
        if (length < surface.GetTextExtent(TrimLeadingBlanks(*text)).width) {
            if (flags & kFigureDimensionLongTextAtStart) code = 6;
            else if (flags & kFigureDimensionLongTextAtEnd) code = 0;
        }
        written = DrawFigureTextRotated(surface, corner, {h, length}, *text, code);
    }
    if (flags & kFigureDimensionTextOnly) return written;
    const int end = Sum(y, length);
    DrawFigureLine(surface, x, y, x, end);
    if (flags & kFigureDimensionHeadAtStart) {
        DrawFigureLine(surface, x, y, Sum(x, -b), Sum(y, a));
        DrawFigureLine(surface, x, y, Sum(x, b), Sum(y, a));
    }
    if (flags & kFigureDimensionHeadAtEnd) {
        DrawFigureLine(surface, x, end, Sum(x, -b), Sum(end, -a));
        DrawFigureLine(surface, x, end, Sum(x, b), Sum(end, -a));
    }
    return written;
}

// Links must be drawn in order along the chain with the same freeRoom and side variables. The
// position is not advanced, so the caller passes the start of each link. The context's scale must
// be set first, as it turns the length into units.
Rect DrawFigureDimensionValue(DrawingSurface& surface, int& freeRoom, int& side, int x, int y, double length,
                              int horizontal, std::optional<std::string_view> text, int formatFlags,
                              int dimensionFlags) {
    const FigureContext& c = GetFigureContext();
    std::string label;
    if (text) {
        label = *text;
    } else {
        const char* format = (formatFlags & kFigureValueOneDecimal)     ? "%10.1f"
                             : (formatFlags & kFigureValueThreeDecimals) ? "%10.3f"
                                                                         : "%10.0f";
        label = FormatNumberTrimmed(format, (formatFlags & kFigureValueAsGiven) ? length : length * 1000.0);
    }
    const int d = ToCoordinate(length * c.scale);
    const int w = surface.GetTextExtent(label).width;
    // Centred on its link, the text would stand (d − w)/2 + freeRoom from the previous one: a text
    // that reaches past its own link (a negative room) and a long link after it leave less than the
    // first test sees, so that the two texts would run into one another ("5001500").
    const std::int64_t gap = std::int64_t{freeRoom} + (std::int64_t{d} - w) / 2;
    // Example of the first test: room 10, d = 60 and w = 80 give 70 < 90, so the side flips.
    // Example of the second at 10 units per mm: room -40, d = 120 and w = 60 pass the first with
    // 80 against 70, but the gap is -40 + 30 = -10, below 10, so it flips too.
    if (std::int64_t{freeRoom} + d < std::int64_t{w} + 10 || gap < kFigureChainTextGapMm * c.unitsPerMm)
        side = ~side & kFigureDimensionOtherSide;
    else side = 0;
    // The side is added to the caller's flags, so a kFigureDimensionOtherSide passed in
    // dimensionFlags would hold the text there whatever the chain decides.
    const Rect written = DrawFigureDimension(surface, {x, y}, d, label, horizontal, dimensionFlags | side);
    // Half of what this text leaves of its link, for the next call; negative when the text is
    // longer than the link.
    freeRoom = SaturateCoordinate((std::int64_t{d} - w) / 2);
    return written;
}

void FillFigurePolygon(DrawingSurface& surface, std::span<const Point> points, Colour colour) {
    const FigureContext& c = GetFigureContext();
    std::vector<Point> onSurface;
    onSurface.reserve(points.size());
    for (const Point& p : points) onSurface.push_back(c.ToSurface(p.x, p.y));
    FillPolygonDC(surface, onSurface, colour);
}

void DrawFigureArc(DrawingSurface& surface, int centreX, int centreY, int radius, double startAngle, double endAngle,
                   int flags) {
    const FigureContext& c = GetFigureContext();
    const Point start = PointOnCircle({centreX, centreY}, radius, startAngle);
    const Point end = PointOnCircle({centreX, centreY}, radius, endAngle);
    // Opposite corners of the circle's bounding square: centre (100, 100) and radius 50 give (50,
    // 150) and (150, 50) before mapping.
    const Point corner1 = c.ToSurface(Sum(centreX, -std::int64_t{radius}), Sum(centreY, radius));
    const Point corner2 = c.ToSurface(Sum(centreX, radius), Sum(centreY, -std::int64_t{radius}));
    const Point s = c.ToSurface(start.x, start.y), e = c.ToSurface(end.x, end.y);
    surface.DrawArc(Rect{corner1.x, corner1.y, corner2.x, corner2.y}, s, e);
    // Turns a position on the circle into the head's direction in radians, a quarter turn from the
    // radius. With ySign 1, 90 degrees gives pi and 0 degrees gives pi / 2. The head calls below
    // pass one point twice, so the direction can come from this angle alone.
    const auto headAngle = [&](double angle) { return (angle - 90.0) * c.ySign * kFigureArcPi / 180.0 + kFigureArcPi; };
    if (flags & kFigureArcHeadAtStart)
        DrawArrowHeadsAtAngle(&surface, headAngle(startAngle), s.x, s.y, s.x, s.y, c.unitsPerMm, kArrowAtFirst);
    if (flags & kFigureArcHeadAtEnd)
        DrawArrowHeadsAtAngle(&surface, headAngle(endAngle), e.x, e.y, e.x, e.y, c.unitsPerMm, kArrowAtSecond);
}

void DrawFigureArcMark(DrawingSurface& surface, double scale, double size, int x, int y) {
    const auto mark = LayoutArcMark(scale, size, x, y);
    // Without a layout there is no mark to draw.
    if (!mark) return;
    for (const ArcMarkArc& arc : mark->arcs)
        DrawFigureArc(surface, arc.centre.x, arc.centre.y, mark->radius, arc.startAngle, arc.endAngle, 0);
}

void DrawFigureCircle(DrawingSurface& surface, int centreX, int centreY, int radius, int filled, Colour colour) {
    const FigureContext& c = GetFigureContext();
    const Point corner1 = c.ToSurface(Sum(centreX, -std::int64_t{radius}), Sum(centreY, radius));
    const Point corner2 = c.ToSurface(Sum(centreX, radius), Sum(centreY, -std::int64_t{radius}));
    const Point top = c.ToSurface(centreX, Sum(centreY, radius));
    const Rect bounds{corner1.x, corner1.y, corner2.x, corner2.y};
    if (filled == 0) {
        // Equal start and end points make the arc a full circle; the colour is not used here, the
        // current pen is.
        surface.DrawArc(bounds, top, top);
        return;
    }
    const Brush brush = surface.GetBrush();
    const FillMode mode = surface.GetFillMode();
    surface.SetBrush(Brush{colour, FillStyle::Solid});
    surface.SetFillMode(FillMode::Winding);
    surface.DrawChord(bounds, top, top);
    surface.SetFillMode(mode);
    surface.SetBrush(brush);
}

}  // namespace graphics
