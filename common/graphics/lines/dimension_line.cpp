/*
 * Draws a dimension line along x or y with optional heads and a label. DrawDimensionLine first
 * settles the start point, then places the label, then draws the line and heads. Lengths should be
 * positive, since the start head opens towards larger coordinates and the end head towards smaller
 * ones.
 */
#include "common/graphics/lines/dimension_line.h"

#include "common/graphics/surface/coordinates.h"

namespace graphics {

namespace {

// Heads have a fixed size in surface units, whatever the dimension's length.
constexpr int kDimensionHeadLength = 14;
constexpr int kDimensionHeadHalfWidth = 4;
constexpr int kDimensionLabelHeight = 28;

enum class LabelPlace { Start, Centre, End };

// A fixed place wins over the flags for long labels, and start wins over end. The width compared
// includes leading blanks, so a number padded by its format can count as long although its visible
// digits would fit.
LabelPlace ChooseLabelPlace(int untrimmedWidth, int length, int flags) {
    if (flags & kDimensionLabelStart) return LabelPlace::Start;
    if (flags & kDimensionLabelEnd) return LabelPlace::End;
    if (untrimmedWidth > length) {
        if (flags & kDimensionLongLabelAtStart) return LabelPlace::Start;
        if (flags & kDimensionLongLabelAtEnd) return LabelPlace::End;
    }
    return LabelPlace::Centre;
}

int LabelAlong(int origin, int length, int width, LabelPlace place) {
    switch (place) {
    case LabelPlace::Start: return origin;
    case LabelPlace::End: return SaturateCoordinate(std::int64_t{origin} + length - width);
    // A label wider than the line spills out evenly: length 100 and width 140 start it 20 before
    // the origin. With width 60 it starts 20 after the origin, or 40 when placed at the end.
    default: return SaturateCoordinate(origin + (std::int64_t{length} - width) / 2);
    }
}

void DrawDimensionLabel(DrawingSurface& surface, Point point, int length, std::string_view label, int room, int horizontal,
               int flags) {
    const int untrimmed = surface.GetTextExtent(label).width;
    const std::string_view text = TrimLeadingBlanks(label);
    const int width = surface.GetTextExtent(text).width;
    const LabelPlace place = ChooseLabelPlace(untrimmed, length, flags);
    const bool other = (flags & kDimensionLabelOtherSide) != 0;
    if (horizontal) {
        // The room moves the label off the line only on its usual side; on the other side the
        // distance is a fixed 5.
        const Point origin{point.x, other ? point.y - 5 : SaturateCoordinate(std::int64_t{point.y} + room + 7)};
        surface.DrawText(text, {LabelAlong(origin.x, length, width, place), origin.y});
        return;
    }
    const Point origin{other ? point.x + 5 : SaturateCoordinate(std::int64_t{point.x} - room - 5), point.y};
    // The turned font is needed only for this label, so the caller's font is kept and selected
    // again afterwards.
    const Font previous = surface.GetFont();
    Font turned;
    turned.face = "ＭＳ　ゴシック";
    turned.height = kDimensionLabelHeight;
    turned.angle = -900;
    surface.SetFont(turned);
    surface.DrawText(text, {origin.x, LabelAlong(origin.y, length, width, place)});
    surface.SetFont(previous);
}

}  // namespace

std::string_view TrimLeadingBlanks(std::string_view text) {
    // The result is a view into the caller's text and lives no longer than it. Text of blanks
    // alone gives an empty view; trailing blanks stay.
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

void DrawDimensionLine(DrawingSurface* surface, Point& point, int length, std::optional<std::string_view> label,
                       int room, int pointIsStart, int horizontal, int flags) {
    // When the point given is the end, it is moved back to the start: x = 500 with length 200
    // becomes 300. The point is a reference, so the caller sees the change, and it comes before
    // the null test so that a pass without a surface gets the same result.
    if (!pointIsStart) {
        if (horizontal) point.x = SaturateCoordinate(std::int64_t{point.x} - length);
        else point.y = SaturateCoordinate(std::int64_t{point.y} - length);
    }
    if (!surface) return;
    // No label is different from an empty one: without a value nothing is measured or drawn here.
    if (label) DrawDimensionLabel(*surface, point, length, *label, room, horizontal, flags);
    // Leaving here lets a caller add a second text to a dimension without drawing its line again.
    if (flags & kDimensionLabelOnly) return;

    const int x = point.x, y = point.y;
    if (horizontal) {
        const int end = SaturateCoordinate(std::int64_t{x} + length);
        surface->DrawLine({x, y}, {end, y});
        if (flags & kDimensionHeadAtStart) {
            surface->DrawLine({x, y}, {x + kDimensionHeadLength, y + kDimensionHeadHalfWidth});
            surface->DrawLine({x, y}, {x + kDimensionHeadLength, y - kDimensionHeadHalfWidth});
        }
        if (flags & kDimensionHeadAtEnd) {
            surface->DrawLine({end, y}, {end - kDimensionHeadLength, y + kDimensionHeadHalfWidth});
            surface->DrawLine({end, y}, {end - kDimensionHeadLength, y - kDimensionHeadHalfWidth});
        }
        return;
    }
    const int end = SaturateCoordinate(std::int64_t{y} + length);
    surface->DrawLine({x, y}, {x, end});
    if (flags & kDimensionHeadAtStart) {
        surface->DrawLine({x, y}, {x - kDimensionHeadHalfWidth, y + kDimensionHeadLength});
        surface->DrawLine({x, y}, {x + kDimensionHeadHalfWidth, y + kDimensionHeadLength});
    }
    if (flags & kDimensionHeadAtEnd) {
        surface->DrawLine({x, end}, {x - kDimensionHeadHalfWidth, end - kDimensionHeadLength});
        surface->DrawLine({x, end}, {x + kDimensionHeadHalfWidth, end - kDimensionHeadLength});
    }
}

}  // namespace graphics
