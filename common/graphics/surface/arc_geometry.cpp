#include "common/graphics/surface/arc_geometry.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

constexpr double kArcTwoPi = 6.283185307179586476925;

// The ellipse's parameter t (x = cx + rx cos t, y = cy - ry sin t) where the ray from the centre
// through the point meets it.
double ParameterOfRay(double cx, double cy, double rx, double ry, Point through) {
    const double dx = through.x - cx;
    const double dy = cy - through.y;  // upward on the page
    return std::atan2(rx * dy, ry * dx);
}

}  // namespace

std::vector<PointF> FlattenArc(const Rect& bounds, Point start, Point end, double maxStep) {
    const double left = std::min(bounds.left, bounds.right), right = std::max(bounds.left, bounds.right);
    const double top = std::min(bounds.top, bounds.bottom), bottom = std::max(bounds.top, bounds.bottom);
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    if (!(rx > 0.0) || !(ry > 0.0)) return {};
    const double cx = left + rx, cy = top + ry;
    const double t0 = ParameterOfRay(cx, cy, rx, ry, start);
    double sweep = ParameterOfRay(cx, cy, rx, ry, end) - t0;
    if (sweep <= 1e-12) sweep += kArcTwoPi;  // both rays in (-pi, pi]: one turn brings it round
    const double length = sweep * std::max(rx, ry);
    const int steps = static_cast<int>(std::clamp(std::ceil(length / std::max(maxStep, 0.5)), 4.0, 4096.0));
    std::vector<PointF> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + sweep * i / steps;
        points.push_back({cx + rx * std::cos(t), cy - ry * std::sin(t)});
    }
    return points;
}

}  // namespace graphics
