/*
 * Fits a footing's elevation into a device box and draws its piles there. FitFootingSketch works
 * out scale and position without drawing; DrawPileSketchElements takes piles already mapped to
 * device units, where y grows downward, and adds a triangle at each pile head.
 */
#include "common/graphics/figure/footing_sketch_fit.h"

#include "common/model/pile/pile_draw_elements.h"
#include "common/graphics/surface/coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

FootingSketchFit FitFootingSketch(double boxWidth, double boxHeight, double length, double height, double sideRoom,
                                  double topRoom, double bottomRoom) {
    FootingSketchFit fit;
    if (!(length > 0.0) || !(height > 0.0)) return fit;
    // A box of 400 by 300 with rooms 100, 20 and 80 leaves 300 by 200. Length 10 and height 4 give
    // min(30, 50) = 30, so left = 0 / 2 + 50 = 50 and top = 20 + (200 - 120) / 2 = 60.
    fit.scale = std::min((boxWidth - sideRoom) / length, (boxHeight - bottomRoom - topRoom) / height);
    // The scale may hold an unusable value on this return, so callers must test valid before they
    // read the rest.
    if (!(fit.scale > 0.0) || !std::isfinite(fit.scale)) return fit;
    fit.left = (boxWidth - length * fit.scale - sideRoom) / 2.0 + sideRoom / 2.0;
    fit.top = topRoom + (boxHeight - bottomRoom - topRoom - fit.scale * height) / 2.0;
    fit.valid = true;
    return fit;
}

namespace {

constexpr graphics::Colour kPileSketchBlack{0, 0, 0};
constexpr graphics::Colour kPileSketchWhite{255, 255, 255};

// An equilateral triangle of the given width standing on its apex at the point.
void DrawPileHeadTriangle(graphics::DrawingSurface& surface, graphics::Point apex, int width) {
    if (width <= 0) return;
    // A pile head held at the end of the integer range (a damaged document) keeps its mark off the
    // figure: the corners are summed wide and saturated.
    const std::int64_t height = graphics::ToCoordinate(std::round(width * std::sqrt(3.0) / 2.0));
    const auto at = [](std::int64_t value) { return graphics::SaturateCoordinate(value); };
    const std::int64_t x = apex.x, y = apex.y, half = width / 2;
    // The base lies above the apex, at a smaller y. Width 20 gives a height of 17.32, rounded to
    // 17, and corners at (x, y), (x - 10, y - 17) and (x + 10, y - 17).
    const graphics::Point corners[] = {{at(x), at(y)}, {at(x - half), at(y - height)}, {at(x + half), at(y - height)}};
    surface.DrawPolygon(corners);
}

}  // namespace

void DrawPileSketchElements(graphics::DrawingSurface& surface, const CPileDrawElementRoot& piles,
                            const std::function<int(int headY)>& lineEnd, int markWidth) {
    for (std::size_t i = 0; i < piles.GetElementCount(); ++i) {
        const CPileDrawElement& element = *piles.GetElement(static_cast<std::ptrdiff_t>(i));
        // An element without points has no head to mark.
        if (element.GetPointCount() == 0) continue;
        std::vector<graphics::Point> points;
        int headY = 0;
        for (std::size_t k = 0; k < element.GetPointCount(); ++k) {
            const CPileDrawPosition& point = element.GetPoint(k);
            points.push_back({point.m_nX, point.m_nY});
            // The smallest y is the highest point on the page. The first point replaces the
            // initial 0, which would otherwise win over positive coordinates.
            headY = k == 0 ? point.m_nY : std::min(headY, point.m_nY);
        }
        surface.SetPen(graphics::Pen{kPileSketchBlack, 0, graphics::LineStyle::Solid});
        if (element.IsPolygon()) {
            surface.SetBrush(graphics::Brush{kPileSketchWhite, graphics::FillStyle::Solid});
            surface.DrawPolygon(points);
        } else {
            for (const graphics::Point& head : points) surface.DrawLine(head, {head.x, lineEnd(head.y)});
        }
        // With no fill the triangle is an outline, and what lies behind it stays visible. This
        // brush and the black pen remain selected after the loop.
        surface.SetBrush(graphics::Brush{kPileSketchWhite, graphics::FillStyle::None});
        DrawPileHeadTriangle(surface, {element.m_nRowX, headY}, markWidth);
    }
}
