/*
 * Passes drawing calls on to a target surface and appends a record of what was drawn, in the
 * target's device pixels. Each draw method calls the target first with the unchanged logical
 * arguments, then goes through Add or AddArc, which convert the points and copy the current pen
 * and brush. Map mode and origin are read from the target at that moment, so later changes to them
 * leave earlier records as they were. List order is drawing order, clip changes included.
 */
#include "bench/support/tracing_surface.h"

#include "common/graphics/surface/arc_geometry.h"
#include "common/graphics/surface/font_faces.h"
#include "common/graphics/surface/map_mode.h"

#include <algorithm>
#include <cmath>

namespace zw_bench {

// Clip and ResetClip records draw nothing and fall to the default, so the counts can add up to
// less than the list's length.
DrawnCounts CountDrawn(const std::vector<Drawn>& drawn) {
    DrawnCounts counts;
    for (const Drawn& d : drawn) {
        switch (d.kind) {
        case DrawnKind::Text: ++counts.texts; break;
        case DrawnKind::Line:
        case DrawnKind::Polyline: ++counts.lines; break;
        case DrawnKind::Polygon:
        case DrawnKind::Ellipse: ++counts.polygons; break;
        case DrawnKind::FillRect: ++counts.fills; break;
        case DrawnKind::Picture: ++counts.pictures; break;
        default: break;
        }
    }
    return counts;
}

// Takes over the target's pen, brush, font, colours and fill mode so that records made before any
// setter call already carry the right state. The target is held by reference and must outlive this
// surface.
TracingSurface::TracingSurface(graphics::DrawingSurface& target) : target_(target) {
    // Both start from the target's state.
    SetPen(target.GetPen());
    SetBrush(target.GetBrush());
    SetFont(target.GetFont());
    SetTextColour(target.GetTextColour());
    SetTextBackground(target.GetTextBackground());
    SetFillMode(target.GetFillMode());
}

double TracingSurface::Scale() const {
    // A scale of zero or less would collapse or mirror the points, so 1 stands in for it.
    const double scale = graphics::GetDevicePixelsPerLogicalUnit(GetMapMode(), GetPixelsPerInch());
    return scale > 0.0 ? scale : 1.0;
}

DevicePoint TracingSurface::ToDevice(graphics::Point logical) const {
    const double scale = Scale();
    const graphics::Point origin = GetDeviceOrigin();
    const double ySign = graphics::IsYUp(GetMapMode()) ? -1.0 : 1.0;
    // The origin is already in device pixels and is added unscaled. With scale 0.5, origin (100,
    // 800) and y growing upward, logical (40, 60) becomes (120, 770).
    return {origin.x + logical.x * scale, origin.y + ySign * logical.y * scale};
}

// The returned reference points into drawn_ and holds only until the next record is added.
Drawn& TracingSurface::Add(DrawnKind kind, std::span<const graphics::Point> points) {
    Drawn& d = drawn_.emplace_back();
    d.kind = kind;
    for (const graphics::Point& p : points) d.points.push_back(ToDevice(p));
    d.pen = GetPen();
    // Width 0 or less is stored as 0; a positive width never rounds away. At scale 0.1, width 26
    // gives 3 and width 4 gives 1.
    d.pen.width = d.pen.width <= 0 ? 0 : static_cast<int>(std::lround(std::max(1.0, d.pen.width * Scale())));
    d.brush = GetBrush();
    return d;
}

Drawn& TracingSurface::AddArc(DrawnKind kind, const graphics::Rect& bounds, graphics::Point start,
                              graphics::Point end) {
    Drawn& d = Add(kind, {});
    const auto pixel = [&](graphics::Point p) {
        const DevicePoint q = ToDevice(p);
        return graphics::Point{static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y))};
    };
    const graphics::Point a = pixel({bounds.left, bounds.top});
    const graphics::Point b = pixel({bounds.right, bounds.bottom});
    // Where y grows upward the logical top has the larger device y, so the corners are sorted
    // again: device y values 90 and 70 give top 70, bottom 90.
    const graphics::Rect device{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    // The flattened points are already device pixels and must not go through ToDevice again.
    for (const graphics::PointF& p : graphics::FlattenArc(device, pixel(start), pixel(end))) d.points.push_back({p.x, p.y});
    return d;
}

void TracingSurface::DrawText(std::string_view text, graphics::Point topLeft) {
    target_.DrawText(text, topLeft);
    if (text.empty()) return;
    const graphics::Point at[] = {topLeft};
    Drawn& d = Add(DrawnKind::Text, at);
    const graphics::Font& font = GetFont();
    d.text = std::string(text);
    d.family = graphics::MapFontFace(font.face);
    // A positive height is in logical units and follows the map mode; otherwise the size counts
    // 720 to the inch, so 120 at 600 pixels per inch gives 100.
    d.cell = std::max(1.0, font.height > 0 ? font.height * Scale() : font.size * GetPixelsPerInch() / 720.0);
    d.weight = font.weight;
    // On the device, whose y grows downward: the escapement turns the other way where y grows upward.
    d.angle = graphics::IsYUp(GetMapMode()) ? -font.angle : font.angle;
    d.colour = GetTextColour();
}

void TracingSurface::DrawLine(graphics::Point from, graphics::Point to) {
    target_.DrawLine(from, to);
    const graphics::Point ends[] = {from, to};
    Add(DrawnKind::Line, ends);
}

void TracingSurface::DrawPolyline(std::span<const graphics::Point> points) {
    target_.DrawPolyline(points);
    Add(DrawnKind::Polyline, points);
}

void TracingSurface::DrawPolygon(std::span<const graphics::Point> points) {
    target_.DrawPolygon(points);
    Add(DrawnKind::Polygon, points);
}

void TracingSurface::DrawRectangle(const graphics::Rect& rect) {
    target_.DrawRectangle(rect);
    const graphics::Point corners[] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                                       {rect.left, rect.bottom}};
    Add(DrawnKind::Polygon, corners);
}

void TracingSurface::DrawEllipse(const graphics::Rect& bounds) {
    target_.DrawEllipse(bounds);
    // The corners keep the call's order, so with y growing upward the first may lie below the
    // second on the device.
    const graphics::Point corners[] = {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}};
    Add(DrawnKind::Ellipse, corners);
}

void TracingSurface::DrawArc(const graphics::Rect& bounds, graphics::Point start, graphics::Point end) {
    target_.DrawArc(bounds, start, end);
    AddArc(DrawnKind::Polyline, bounds, start, end);
}

void TracingSurface::DrawChord(const graphics::Rect& bounds, graphics::Point start, graphics::Point end) {
    target_.DrawChord(bounds, start, end);
    // Unlike the open arc, a chord is kept as a polygon and counted as one.
    AddArc(DrawnKind::Polygon, bounds, start, end);
}

void TracingSurface::FillRectangle(const graphics::Rect& rect, graphics::Colour colour) {
    target_.FillRectangle(rect, colour);
    const graphics::Point corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    Add(DrawnKind::FillRect, corners).colour = colour;
}

void TracingSurface::DrawBitmap(const graphics::Image& image, const graphics::Rect& target) {
    target_.DrawBitmap(image, target);
    if (image.IsEmpty()) return;
    const graphics::Point corners[] = {{target.left, target.top}, {target.right, target.bottom}};
    // The index is taken before the image is appended, so it names the slot the next line fills.
    Add(DrawnKind::Picture, corners).pictureIndex = static_cast<int>(pictures_.size());
    pictures_.push_back(image);
}

void TracingSurface::SetClipRect(const graphics::Rect& rect) {
    target_.SetClipRect(rect);
    const graphics::Point corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    Add(DrawnKind::Clip, corners);
}

void TracingSurface::ResetClip() {
    target_.ResetClip();
    Add(DrawnKind::ResetClip, {});
}

}  // namespace zw_bench
