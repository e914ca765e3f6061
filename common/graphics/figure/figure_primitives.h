#pragma once
// The primitives every self-drawn figure draws with, in figure coordinates through the figure
// context (figure_context.h). They draw on the surface with its current pen, brush and font unless
// they say otherwise, and put back what they select.

#include "common/graphics/surface/drawing_surface.h"

#include <optional>
#include <span>
#include <string_view>

namespace graphics {

// ---- texts ----
// The whole text with its top-left corner at the figure point.
void DrawFigureText(DrawingSurface& surface, int x, int y, std::string_view text);
// The text (leading blanks removed) in a box that hangs from its top-left corner at the point,
// by the alignment code: row code / 3 top, middle, bottom; column code % 3 left, centre, right;
// half a millimetre from the box's edges at the sides. Codes outside 0-8 place as 0. Each text writer
// answers the rectangle its text covers, in figure coordinates (top above bottom).
Rect DrawFigureTextInBox(DrawingSurface& surface, Point point, Size box, std::string_view text, int code);
// The text turned a quarter turn to read upward, in an 8-point font of its own, in a box that rises
// from its bottom-left corner at the point: the code's row places it along the box's height (0 top,
// 1 middle, 2 bottom), its column across the width. Measured in the surface's current font.
Rect DrawFigureTextRotated(DrawingSurface& surface, Point point, Size box, std::string_view text, int code);
Rect DrawFigureTextOriented(DrawingSurface& surface, Point point, Size box, std::string_view text, int horizontal,
                            int code);
// The figures' font ("ＭＳ　ゴシック") of the size in points, turned by the angle in degrees
// counter-clockwise on the page. The caller selects it and puts the previous font back.
Font CreateFigureFont(double points, double angleDegrees);

// ---- lines ----
void DrawFigureLine(DrawingSurface& surface, int x1, int y1, int x2, int y2);
// The pen of a type (0 solid, 1 dash-dot, 2 dash, 3 dot) and width code: a solid pen is 0.2 mm wide
// for code 0, one pixel for codes 1 to 3, the code in logical units otherwise; broken pens are one
// pixel wide. Selected; the previous pen is returned for the caller to put back.
Pen SelectFigurePen(DrawingSurface& surface, int type, int widthCode, Colour colour);
// Arrow-head flags as DrawArrowLineDC's; the heads are 1.5 mm long.
void DrawFigureArrowLine(DrawingSurface& surface, int x1, int y1, int x2, int y2, int flags);

// ---- dimensions ----
// Flags of DrawFigureDimension.
inline constexpr int kFigureDimensionHeadAtStart = 0x01;  // left or lower end
inline constexpr int kFigureDimensionHeadAtEnd = 0x02;    // right or upper end
inline constexpr int kFigureDimensionLongTextAtStart = 0x04;
inline constexpr int kFigureDimensionLongTextAtEnd = 0x08;
inline constexpr int kFigureDimensionOtherSide = 0x10;    // below a horizontal, right of a vertical line
inline constexpr int kFigureDimensionTextOnly = 0x40;

// A dimension line from the start point, rightward (horizontal) or upward, of the length in logical
// units, with heads 1.4 mm long and 0.8 mm wide and its text above (left of) the line. Answers the
// rectangle of its text (empty without one).
Rect DrawFigureDimension(DrawingSurface& surface, Point start, int length, std::optional<std::string_view> text,
                         int horizontal, int flags);

// Format flags of DrawFigureDimensionValue: the length's text.
inline constexpr int kFigureValueThreeDecimals = 0x02;  // "%10.3f" of millimetres
inline constexpr int kFigureValueOneDecimal = 0x04;     // "%10.1f" (before 0x02)
inline constexpr int kFigureValueAsGiven = 0x08;        // the length itself, not times 1000

// The room a chain of dimensions starts with, and its side.
inline constexpr int kFigureChainStartRoom = 32000;
// The least room between the texts of two neighbouring links on one side of a chain's line.
inline constexpr double kFigureChainTextGapMm = 1.0;

// One link of a chain of dimensions of lengths in metres (times the context's scale): its text goes
// to the other side of the line than the link before when the room that link left on each side
// (`freeRoom`) and this link's length cannot hold it with 10 units to spare, or when, centred on its
// link, it would stand closer than kFigureChainTextGapMm to the text before; `freeRoom` and `side`
// carry the chain on. A chain starts with kFigureChainStartRoom and side 0. Answers the rectangle of
// its text.
Rect DrawFigureDimensionValue(DrawingSurface& surface, int& freeRoom, int& side, int x, int y, double length,
                              int horizontal, std::optional<std::string_view> text, int formatFlags,
                              int dimensionFlags);

// ---- areas and arcs ----
// The polygon of figure points filled in the colour by the winding rule, outlined with the current
// pen; the brush and the fill mode are put back. The caller's points are left as they are.
void FillFigurePolygon(DrawingSurface& surface, std::span<const Point> points, Colour colour);

// Arc flags.
inline constexpr int kFigureArcHeadAtStart = 0x01;
inline constexpr int kFigureArcHeadAtEnd = 0x02;

// The circular arc about the centre from the start angle to the end angle (degrees, counter-clockwise
// on the page), with arrow heads 1.5 mm long at its start or end as the flags ask.
void DrawFigureArc(DrawingSurface& surface, int centreX, int centreY, int radius, double startAngle, double endAngle,
                   int flags);
// DrawArcMark's three arcs in figure coordinates.
void DrawFigureArcMark(DrawingSurface& surface, double scale, double size, int x, int y);

// The full circle about the centre, drawn from its top point round to it again: with `filled` a
// chord filled in the colour by the winding rule and outlined with the current pen (the brush and the
// fill mode are put back), else the outline alone.
void DrawFigureCircle(DrawingSurface& surface, int centreX, int centreY, int radius, int filled, Colour colour);
// The filled dot of the member figures: DrawFigureCircle filled.
inline void FillFigureCircle(DrawingSurface& surface, int centreX, int centreY, int radius, Colour colour) {
    DrawFigureCircle(surface, centreX, centreY, radius, 1, colour);
}

}  // namespace graphics
