/*
 * Wraps a drawing surface for the length of one picture: the constructor sets clip, background,
 * pen, brush, font and text colours, and the drawing methods rely on that state. A method that
 * needs another pen or brush puts the earlier one back before it returns. Dimension lines are
 * built from an arrow line and the text helpers, which place a label by its measured width.
 * Oblique projects boxes to screen points and paints them through the canvas, so later shapes
 * cover earlier ones.
 */
#include "common/ui/dialogs/structure/pictures/picture_canvas.h"

#include "common/graphics/lines/device_lines.h"
#include "platform/core/checked_integer.h"

#include <algorithm>

namespace structure_pictures {

namespace {
constexpr double kHeadSize = 3.0;  // the heads' strokes are 4.5 pixels long
constexpr int kGap = 2;            // between a line and its label
}  // namespace

// keeper_ is initialised from the surface before the body changes any setting; keep it in the
// initialiser list.
PictureCanvas::PictureCanvas(graphics::DrawingSurface& surface, int width, int height)
    : surface_(surface), width_(width), height_(height), keeper_(surface) {
    surface_.SetClipRect({0, 0, width, height});
    surface_.FillRectangle({0, 0, width, height}, graphics::Colour{255, 255, 255});
    surface_.SetPen(graphics::Pen{kInk, 0, graphics::LineStyle::Solid});
    // Without a fill by default; shapes that are to be filled bring their own colour.
    surface_.SetBrush(graphics::Brush{{255, 255, 255}, graphics::FillStyle::None});
    graphics::Font font;
    font.face = "ＭＳ ゴシック";
    font.height = kTextHeight;
    surface_.SetFont(font);
    surface_.SetTextColour(kInk);
    surface_.SetTextBackground(std::nullopt);
}

// The clip is reset first; keeper_ is destroyed only after this body has run.
PictureCanvas::~PictureCanvas() { surface_.ResetClip(); }

void PictureCanvas::Line(int x1, int y1, int x2, int y2) { surface_.DrawLine({x1, y1}, {x2, y2}); }

void PictureCanvas::DashedLine(int x1, int y1, int x2, int y2) {
    // The returned pen has to be put back, or the solid lines drawn next would come out dashed.
    const graphics::Pen previous = graphics::SelectLinePen(surface_, 2, 0, kInk);
    Line(x1, y1, x2, y2);
    surface_.SetPen(previous);
}

void PictureCanvas::CentreLine(int x1, int y1, int x2, int y2) {
    const graphics::Pen previous = graphics::SelectLinePen(surface_, 1, 0, kInk);
    Line(x1, y1, x2, y2);
    surface_.SetPen(previous);
}

void PictureCanvas::Area(std::span<const Point> points, graphics::Colour fill) {
    graphics::FillPolygonDC(surface_, points, fill);
}

void PictureCanvas::Area(std::initializer_list<Point> points, graphics::Colour fill) {
    // The span only points into the list, which lives until the call ends, so it must not be kept.
    Area(std::span<const Point>(points.begin(), points.size()), fill);
}

void PictureCanvas::Box(int left, int top, int right, int bottom, graphics::Colour fill) {
    Area({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, fill);
}

void PictureCanvas::Ellipse(int left, int top, int right, int bottom, graphics::Colour fill) {
    const graphics::Brush previous = surface_.GetBrush();
    surface_.SetBrush(graphics::Brush{fill, graphics::FillStyle::Solid});
    surface_.DrawEllipse({left, top, right, bottom});
    surface_.SetBrush(previous);
}

void PictureCanvas::Ground(int x1, int x2, int y) {
    Line(x1, y, x2, y);
    // Strokes start every 6 pixels and are left out when their right end would pass x2: from 0 to
    // 20 they stand at 2, 8 and 14. A range too short for one leaves the bare line.
    for (int x = x1 + 2; x + 4 <= x2; x += 6) Line(x + 4, y + 1, x, y + 5);
}

void PictureCanvas::Arrow(int x1, int y1, int x2, int y2) {
    graphics::DrawArrowLineDC(&surface_, x1, y1, x2, y2, kHeadSize, graphics::kArrowAtSecond);
}

int PictureCanvas::TextWidth(std::string_view text) { return surface_.GetTextExtent(text).width; }

void PictureCanvas::Text(int x, int y, std::string_view text) { surface_.DrawText(text, {x, y}); }

// Whole-pixel division: a text 25 wide centred on 100 starts at 88.
void PictureCanvas::CentredText(int x, int y, std::string_view text) { Text(x - TextWidth(text) / 2, y, text); }

void PictureCanvas::RightText(int right, int y, std::string_view text) { Text(right - TextWidth(text), y, text); }

// The two ends may come in either order: the middle is the same, and After takes the larger x.
void PictureCanvas::DimensionH(int x1, int x2, int y, std::string_view label, LabelAt at) {
    graphics::DrawArrowLineDC(&surface_, x1, y, x2, y, kHeadSize, graphics::kArrowAtFirst | graphics::kArrowAtSecond);
    const int middle = (x1 + x2) / 2;
    switch (at) {
    case LabelAt::Below: CentredText(middle, y + kGap, label); break;
    case LabelAt::After: Text(std::max(x1, x2) + kGap + 1, y - kTextHeight / 2, label); break;
    // Also serves Left and Right, which have no meaning on a horizontal line. For y = 34 the text
    // starts at 34 − 12 − 2 + 1 = 21.
    default: CentredText(middle, y - kTextHeight - kGap + 1, label); break;
    }
}

void PictureCanvas::DimensionV(int x, int y1, int y2, std::string_view label, LabelAt at) {
    graphics::DrawArrowLineDC(&surface_, x, y1, x, y2, kHeadSize, graphics::kArrowAtFirst | graphics::kArrowAtSecond);
    // Half the text height is taken off since texts are placed by their top edge: ends at 112 and
    // 82 give 97 − 6 = 91.
    const int middle = (y1 + y2) / 2 - kTextHeight / 2;
    // Any placement other than Right puts the label on the left.
    if (at == LabelAt::Right) Text(x + kGap + 1, middle, label);
    else RightText(x - kGap, middle, label);
}

Point Oblique::At(double x, double y, double z) const {
    // Depth moves a point right and up by half its amount: (10, 20, 5) lands 20 right of and 15
    // above the origin. Rounding comes after the sum, so the halves are not rounded separately.
    return {ox + platform::RoundToInteger<int>(x + 0.5 * y), oy - platform::RoundToInteger<int>(z + 0.5 * y)};
}

// Expects x0 <= x1, y0 <= y1 and z0 <= z1, as it paints the front at y0, the side at x1 and the
// top at z1. Where boxes overlap on screen, draw the farther one first.
void Oblique::Box(PictureCanvas& c, double x0, double x1, double y0, double y1, double z0, double z1) const {
    c.Area({At(x0, y0, z0), At(x1, y0, z0), At(x1, y0, z1), At(x0, y0, z1)}, {205, 205, 205});
    c.Area({At(x1, y0, z0), At(x1, y1, z0), At(x1, y1, z1), At(x1, y0, z1)}, {170, 170, 170});
    c.Area({At(x0, y0, z1), At(x1, y0, z1), At(x1, y1, z1), At(x0, y1, z1)}, {235, 235, 235});
}

}  // namespace structure_pictures
