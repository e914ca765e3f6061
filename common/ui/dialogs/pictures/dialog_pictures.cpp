#include "common/ui/dialogs/pictures/dialog_pictures.h"

#include "common/graphics/lines/device_lines.h"
#include "platform/core/checked_integer.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <vector>

namespace dialog_pictures {

namespace {

using graphics::Colour;
using graphics::Point;

constexpr Colour kInk{0, 0, 0};
constexpr Colour kPaper{255, 255, 255};
constexpr Colour kConcrete{222, 222, 222};
constexpr Colour kSoil{214, 190, 150};
constexpr int kTextHeight = 12;
constexpr double kHeadSize = 3.0;
constexpr int kBothHeads = graphics::kArrowAtFirst | graphics::kArrowAtSecond;

// The picture's white paper, the black pen and the small Gothic font, clipped to its size; the
// surface's state comes back afterwards.
class Sketch {
public:
    Sketch(graphics::DrawingSurface& surface, PictureSize size) : surface_(surface), keeper_(surface) {
        const graphics::Rect paper{0, 0, size.width, size.height};
        surface_.SetClipRect(paper);
        surface_.FillRectangle(paper, kPaper);
        surface_.SetPen(graphics::Pen{kInk, 0, graphics::LineStyle::Solid});
        surface_.SetBrush(graphics::Brush{kPaper, graphics::FillStyle::None});
        graphics::Font font;
        font.face = "ＭＳ ゴシック";
        font.height = kTextHeight;
        surface_.SetFont(font);
        surface_.SetTextColour(kInk);
        surface_.SetTextBackground(std::nullopt);
    }
    ~Sketch() { surface_.ResetClip(); }
    Sketch(const Sketch&) = delete;
    Sketch& operator=(const Sketch&) = delete;

    graphics::DrawingSurface& Surface() { return surface_; }
    void Line(int x1, int y1, int x2, int y2) { surface_.DrawLine({x1, y1}, {x2, y2}); }
    // A line of the given type (1 dash-dot, 2 dashed).
    void BrokenLine(int type, int x1, int y1, int x2, int y2) {
        const graphics::Pen previous = graphics::SelectLinePen(surface_, type, 0, kInk);
        Line(x1, y1, x2, y2);
        surface_.SetPen(previous);
    }
    void Fill(std::initializer_list<Point> corners, Colour colour) {
        const std::vector<Point> points(corners);
        graphics::FillPolygonDC(surface_, points, colour);
    }
    void Arrow(int x1, int y1, int x2, int y2, int heads) {
        graphics::DrawArrowLineDC(&surface_, x1, y1, x2, y2, kHeadSize, heads);
    }
    void Text(int x, int y, std::string_view text) { surface_.DrawText(text, {x, y}); }
    int TextWidth(std::string_view text) { return surface_.GetTextExtent(text).width; }

private:
    graphics::DrawingSurface& surface_;
    graphics::SurfaceStateKeeper keeper_;
};

// The point at `length` from (x, y) in the direction `degrees` (counter-clockwise from the right, as
// seen on the page, whose y grows downward).
Point Towards(int x, int y, double degrees, double length) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {x + platform::RoundToInteger<int>(length * std::cos(radians)),
            y - platform::RoundToInteger<int>(length * std::sin(radians))};
}

// One pile hanging from its head at (x, top), leaning `lean` degrees from the vertical (positive to
// the right), with the vertical through its head dashed and the arc of its angle.
void InclinedPile(Sketch& sketch, int x, int top, double lean, std::string_view label) {
    constexpr double kLength = 60.0;
    constexpr double kArcRadius = 30.0;
    constexpr int kHalfWidth = 4;
    const double down = 270.0 + lean;  // the pile's direction, from its head
    const Point foot = Towards(x, top, down, kLength);
    sketch.BrokenLine(2, x, top, x, top + static_cast<int>(kLength) + 2);
    sketch.Fill({{x - kHalfWidth, top}, {x + kHalfWidth, top}, {foot.x + kHalfWidth, foot.y}, {foot.x - kHalfWidth, foot.y}},
                kConcrete);
    const Point onPile = Towards(x, top, down, kArcRadius);
    const Point onVertical = Towards(x, top, 270.0, kArcRadius);
    const int r = static_cast<int>(kArcRadius);
    // Counter-clockwise on the page: from the pile to the vertical when it leans left.
    if (lean < 0.0) sketch.Surface().DrawArc({x - r, top - r, x + r, top + r}, onPile, onVertical);
    else sketch.Surface().DrawArc({x - r, top - r, x + r, top + r}, onVertical, onPile);
    const int labelY = top + static_cast<int>(kArcRadius) + 12;
    if (lean < 0.0) sketch.Text(foot.x - kHalfWidth - 4 - sketch.TextWidth(label), labelY, label);
    else sketch.Text(foot.x + kHalfWidth + 4, labelY, label);
}

}  // namespace

void DrawPlanAxes(graphics::DrawingSurface& surface) {
    Sketch sketch(surface, kPlanAxesSize);
    constexpr int kOrigin = 14;
    sketch.Arrow(kOrigin, kOrigin, 58, kOrigin, graphics::kArrowAtSecond);
    sketch.Arrow(kOrigin, kOrigin, kOrigin, 42, graphics::kArrowAtSecond);
    sketch.Text(61, kOrigin - kTextHeight / 2, "X");
    sketch.Text(kOrigin - 3, 44, "Y");
    sketch.Text(2, 0, "O");
}

void DrawInclinationSign(graphics::DrawingSurface& surface) {
    Sketch sketch(surface, kInclinationSize);
    constexpr int kHeadLevel = 22;
    sketch.Fill({{8, 8}, {168, 8}, {168, kHeadLevel}, {8, kHeadLevel}}, kConcrete);
    InclinedPile(sketch, 60, kHeadLevel, -14.0, "θ(－)");
    InclinedPile(sketch, 116, kHeadLevel, 14.0, "θ(＋)");
}

void DrawExcavation(graphics::DrawingSurface& surface) {
    Sketch sketch(surface, kExcavationSize);
    // The ground rises to the right at α (1 in 10 on the picture); the pit's sides slope at 1:n.
    constexpr int kPitBottom = 142;
    sketch.Fill({{0, 70}, {101, 60}, {130, kPitBottom}, {310, kPitBottom}, {347, 35}, {360, 34}, {360, 170}, {0, 170}},
                kSoil);
    // The footing, the column rising above the ground, and the column's centre line.
    sketch.Fill({{150, 122}, {290, 122}, {290, kPitBottom}, {150, kPitBottom}}, kConcrete);
    sketch.Fill({{205, 12}, {235, 12}, {235, 122}, {205, 122}}, kConcrete);
    sketch.BrokenLine(1, 220, 6, 220, 152);

    // Ｈ: from the footing's underside up to the ground at the column's centre.
    constexpr int kGroundAtCentre = 48;
    sketch.Line(235, kGroundAtCentre, 258, kGroundAtCentre);
    sketch.Arrow(252, kGroundAtCentre, 252, kPitBottom, kBothHeads);
    sketch.Text(256, (kGroundAtCentre + kPitBottom) / 2 - kTextHeight / 2, "Ｈ");
    // ｄ: the margin beside the footing at the pit's bottom.
    sketch.Line(290, kPitBottom, 290, 158);
    sketch.Line(310, kPitBottom, 310, 158);
    sketch.Arrow(290, 154, 310, 154, kBothHeads);
    sketch.Text(300 - sketch.TextWidth("ｄ") / 2, 156, "ｄ");
    // 1:n beside the pit's side.
    sketch.Text(330, 90, "1:n");
    // α: between the level and the ground.
    sketch.Line(6, 69, 76, 69);
    const Point level = Towards(6, 69, 0.0, 50.0);
    const Point ground = Towards(6, 69, std::atan(0.1) * 180.0 / std::numbers::pi, 50.0);
    sketch.Surface().DrawArc({-44, 19, 56, 119}, level, ground);
    sketch.Text(60, 48, "α");
}

}  // namespace dialog_pictures
