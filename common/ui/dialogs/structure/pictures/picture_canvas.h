#pragma once
// The drawing kit of the structure dialogs' pictures: a white picture of a fixed size in pixels, the
// outlines in black, the parts of the structure lightly filled, and dimension lines with arrow heads
// at both ends labelled with the dialog's dimension names in a small Gothic font.

#include "common/graphics/surface/drawing_surface.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace structure_pictures {

using graphics::Point;

// Where a dimension's label stands.
enum class LabelAt {
    Above,  // a horizontal line: centred above it
    Below,  // centred below it
    Left,   // a vertical line: left of its middle
    Right,  // right of its middle
    After,  // a horizontal line: beyond its right end
};

class PictureCanvas {
public:
    static constexpr graphics::Colour kInk{0, 0, 0};
    static constexpr graphics::Colour kConcrete{222, 222, 222};
    static constexpr graphics::Colour kSoil{214, 190, 150};
    static constexpr int kTextHeight = 12;

    // Clears the picture to white and selects the pen and font; everything drawn is clipped to it.
    PictureCanvas(graphics::DrawingSurface& surface, int width, int height);
    ~PictureCanvas();
    PictureCanvas(const PictureCanvas&) = delete;
    PictureCanvas& operator=(const PictureCanvas&) = delete;

    graphics::DrawingSurface& Surface() { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Line(int x1, int y1, int x2, int y2);
    void DashedLine(int x1, int y1, int x2, int y2);
    // The centre line of a member (dash-dot).
    void CentreLine(int x1, int y1, int x2, int y2);
    // Closed, filled in the colour and outlined.
    void Area(std::span<const Point> points, graphics::Colour fill = kConcrete);
    void Area(std::initializer_list<Point> points, graphics::Colour fill = kConcrete);
    void Box(int left, int top, int right, int bottom, graphics::Colour fill = kConcrete);
    void Ellipse(int left, int top, int right, int bottom, graphics::Colour fill = kConcrete);
    // Short slanted strokes under a ground line from x1 to x2 at y.
    void Ground(int x1, int x2, int y);
    // An arrow from the first point to the second (one head, at the second).
    void Arrow(int x1, int y1, int x2, int y2);

    // Texts with their top-left corner, centred on x, or ending at x.
    void Text(int x, int y, std::string_view text);
    void CentredText(int x, int y, std::string_view text);
    void RightText(int right, int y, std::string_view text);
    int TextWidth(std::string_view text);

    // Dimension lines with heads at both ends and the label.
    void DimensionH(int x1, int x2, int y, std::string_view label, LabelAt at = LabelAt::Above);
    void DimensionV(int x, int y1, int y2, std::string_view label, LabelAt at = LabelAt::Left);

private:
    graphics::DrawingSurface& surface_;
    int width_;
    int height_;
    graphics::SurfaceStateKeeper keeper_;
};

// Oblique boxes of the pickers' plan pictures (the pier's 185, the abutment's 153): plan x to the
// right, depth y away from the viewer (drawn half a unit up and right per unit), height z up.
struct Oblique {
    int ox, oy;  // screen point of the plan's origin at height 0
    Point At(double x, double y, double z) const;
    // The faces seen from the front, right and top, in three greys.
    void Box(PictureCanvas& c, double x0, double x1, double y0, double y1, double z0, double z1) const;
};

}  // namespace structure_pictures
