#pragma once
// Arcs and chords by end points, as points along the ellipse: what a device without such a primitive
// (or with one that runs another way) draws. In device pixels, y downward.

#include "common/graphics/surface/drawing_surface.h"

#include <vector>

namespace graphics {

struct PointF {
    double x = 0.0;
    double y = 0.0;
};

// The ellipse in the bounds from the ray through start to the ray through end, counter-clockwise
// as seen (y downward), at most maxStep pixels between points; the whole ellipse when the two rays
// coincide. Empty for a bounds without area.
std::vector<PointF> FlattenArc(const Rect& bounds, Point start, Point end, double maxStep = 2.0);

}  // namespace graphics
