/*
 * Turns a cell's flags, box and measured sizes into coordinates without touching a surface. The
 * alignment functions reduce the flags to one choice per axis, and both the horizontal and the
 * vertical layout start from them. Text positions come back in the order of the lines passed in,
 * so a caller can pair them by index, while symbols come back as primitives. Coordinates are whole
 * units, with the remainders of divisions dropped.
 */
#include "common/report/table/cell_layout.h"

#include "common/report/table/print_table.h"
#include "platform/core/checked_integer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace report {

// Left is tested first, so it wins when both bits are set; with neither bit the text is centred.
HorizontalAlign HorizontalAlignOf(int flags) {
    if (flags & cell::kLeft) return HorizontalAlign::Left;
    if (flags & cell::kRight) return HorizontalAlign::Right;
    return HorizontalAlign::Centre;
}

VerticalAlign VerticalAlignOf(int flags) {
    if (flags & cell::kTop) return VerticalAlign::Top;
    if (flags & cell::kBottom) return VerticalAlign::Bottom;
    return VerticalAlign::Middle;
}

HorizontalCellLayout LayoutHorizontalCell(int flags, const graphics::Rect& box, const CellMeasures& m,
                                          std::span<const graphics::Size> lines,
                                          std::span<const int> lastCharHeights) {
    HorizontalCellLayout layout;
    const int W = box.right - box.left;
    const int H = box.bottom - box.top;
    const auto n = static_cast<int>(lines.size());
    // The code below reads lines[0], so an empty list has to leave here, with no lines and no
    // underline.
    if (n == 0) return layout;
    int sumHeights = 0;
    int maxWidth = 0;
    for (const graphics::Size& line : lines) {
        sumHeights += line.height;
        maxWidth = std::max(maxWidth, line.width);
    }
    const HorizontalAlign h = HorizontalAlignOf(flags);
    const VerticalAlign v = VerticalAlignOf(flags);
    const bool underlined = (flags & cell::kUnderline) != 0;
    const bool spread = (flags & cell::kSpread) != 0;

    int top = 0;
    int gap = 0;  // between lines, besides their own heights
    if (underlined) {
        // M is the block of two lines with the underline between them. With pad 2, two lines of
        // height 10 and a box from 0 to 60, M is 24 and a middle block starts at 18; the underline
        // falls at 30 and the second line at 32.
        const int M = 2 * m.pad + sumHeights;
        top = v == VerticalAlign::Top ? box.top + m.pad : v == VerticalAlign::Bottom ? box.bottom - (M + m.pad)
                                                                                      : box.top + (H - M) / 2;
        gap = 2 * m.pad;
    } else if (n > 1) {
        // The free height is shared by n + 1 gaps, above, between and below the lines: two lines
        // of 10 in a height of 60 get 13 each and start at 13 and 36.
        gap = (H - sumHeights) / (n + 1);
        top = box.top + gap;
    } else {
        const int t0 = lines[0].height;
        top = v == VerticalAlign::Top ? box.top + m.pad : v == VerticalAlign::Bottom ? box.bottom - (t0 + m.pad)
                                                                                      : box.top + (H - t0) / 2;
    }

    int underlineLeft = 0;
    int underlineLength = 0;
    if (underlined) {
        if (spread) {
            underlineLeft = box.left + m.pad;
            underlineLength = W - 2 * m.pad;
        } else {
            // The underline reaches 2 mm beyond the widest line in total. Centred, that is 1 mm on
            // either side; right-aligned, its far end lies at box.right - pad.
            underlineLength = maxWidth + m.twoMm;
            underlineLeft = h == HorizontalAlign::Left    ? box.left + m.pad
                            : h == HorizontalAlign::Right ? box.right - m.twoMm - maxWidth - m.pad
                                                          : box.left + (W - maxWidth) / 2 - m.oneMm;
        }
        // The underline belongs under the first line, not under the block, which makes it the bar
        // of a two-line fraction.
        const int y = top + lines[0].height + m.pad;
        layout.underline = std::pair{graphics::Point{underlineLeft, y}, graphics::Point{underlineLeft + underlineLength, y}};
    }

    int y = top;
    for (int i = 0; i < n; ++i) {
        const int w = lines[static_cast<std::size_t>(i)].width;
        int x = 0;
        if (spread) {
            x = box.left + m.pad;
        } else if (underlined && h != HorizontalAlign::Centre) {
            x = underlineLeft + (underlineLength - w) / 2;
        } else {
            x = h == HorizontalAlign::Left    ? box.left + m.pad
                : h == HorizontalAlign::Right ? box.right - w - m.pad
                                              : box.left + (W - w) / 2;
        }
        layout.lines.push_back({x, y});
        // A line without an entry in lastCharHeights advances by its own height.
        const bool byLastChar = spread && static_cast<std::size_t>(i) < lastCharHeights.size();
        y += (byLastChar ? lastCharHeights[static_cast<std::size_t>(i)] : lines[static_cast<std::size_t>(i)].height) +
             gap;
    }
    return layout;
}

std::vector<int> SpreadCharacterX(const graphics::Rect& box, int pad, std::span<const int> charWidths) {
    std::vector<int> xs;
    const auto k = static_cast<long long>(charWidths.size());
    const int textWidth = std::accumulate(charWidths.begin(), charWidths.end(), 0);
    const long long free = (box.right - box.left) - 2LL * pad - textWidth;
    int advance = 0;
    for (long long j = 0; j < k; ++j) {
        // The share is taken from the whole free width for each character, so rounding does not
        // add up and the last one gets exactly `free`. In a box from 0 to 100 with pad 2 and three
        // characters of 10, `free` is 66 and the positions are 2, 45 and 88, ending at 98. A
        // single character stays at the left pad.
        const long long extra = k >= 2 ? j * free / (k - 1) : 0;
        xs.push_back(static_cast<int>(box.left + pad + advance + extra));
        advance += charWidths[static_cast<std::size_t>(j)];
    }
    return xs;
}

std::vector<VerticalColumn> LayoutVerticalCell(int flags, const graphics::Rect& box, int pad,
                                               std::span<const graphics::Size> lines,
                                               std::span<const std::vector<int>> charHeights) {
    std::vector<VerticalColumn> columns;
    const int W = box.right - box.left;
    const int H = box.bottom - box.top;
    const auto n = static_cast<int>(lines.size());
    if (n == 0) return columns;
    // An empty line counts as one character, which keeps the division in columnWidth away from
    // zero.
    const auto charCount = [&](int i) {
        return std::max<int>(1, static_cast<int>(charHeights[static_cast<std::size_t>(i)].size()));
    };
    const auto columnWidth = [&](int i) { return lines[static_cast<std::size_t>(i)].width / charCount(i); };
    int sumWidths = 0;
    for (int i = 0; i < n; ++i) sumWidths += columnWidth(i);
    const HorizontalAlign h = HorizontalAlignOf(flags);
    const VerticalAlign v = VerticalAlignOf(flags);
    const bool spread = (flags & cell::kSpread) != 0;

    int x = 0;
    // Several columns fill the width whatever the horizontal flags. Two columns of 10 in a width
    // of 50 with pad 2 leave a gap of 26: the first line stands at 38 and the second at 2.
    const int columnGap = n > 1 ? (W - 2 * pad - sumWidths) / (n - 1) : 0;
    for (int i = 0; i < n; ++i) {
        const int cw = columnWidth(i);
        if (n > 1) {
            x = i == 0 ? box.right - pad - cw : x - columnGap - cw;
        } else {
            x = h == HorizontalAlign::Left ? box.left + pad : h == HorizontalAlign::Right ? box.right - cw - pad
                                                                                           : box.left + (W - cw) / 2;
        }
        const std::vector<int>& heights = charHeights[static_cast<std::size_t>(i)];
        const int k = static_cast<int>(heights.size());
        const int columnHeight = k * lines[static_cast<std::size_t>(i)].height;
        int y = 0;
        int spacing = 0;
        if (spread) {
            y = box.top + pad;
            if (k >= 2) spacing = (H - 2 * pad - columnHeight) / (k - 1);
        } else {
            y = v == VerticalAlign::Top ? box.top + pad : v == VerticalAlign::Bottom ? box.bottom - (columnHeight + pad)
                                                                                      : box.top + (H - columnHeight) / 2 + pad;
        }
        VerticalColumn column{x, {}};
        for (int height : heights) {
            column.characterY.push_back(y);
            y += height + spacing;
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

SymbolShape MakeSymbolShape(int kind, const graphics::Rect& box) {
    using graphics::Point;
    SymbolShape shape;
    const int W = box.right - box.left;
    const int H = box.bottom - box.top;
    const int s = std::min(W, H);
    const int cx = box.left + W / 2;
    const int cy = box.top + H / 2;
    const auto t = [](double v) { return platform::TruncateToInteger<int>(v); };
    const auto square = [&](int side) {
        const int half = side / 2;
        return std::vector<Point>{{cx - half, cy - half}, {cx + half, cy - half}, {cx + half, cy + half}, {cx - half, cy + half}};
    };
    const auto circle = [&](int d) { return graphics::Rect{cx - d / 2, cy - d / 2, cx + d / 2, cy + d / 2}; };
    switch (kind) {
    case 0:
        shape.polygons.push_back(square(t(0.7 * s)));
        break;
    case 1: {
        const int h = t(0.35 * s);
        shape.polygons.push_back({{cx, cy - h}, {cx + h, cy + h}, {cx - h, cy + h}});
        break;
    }
    case 2: {
        // For s = 100, a is 80 and b is 32: the lower edge is 80 long, the upper one 40, and they
        // lie 32 below and above the centre.
        const int a = t(0.8 * s);
        const int b = t(0.8 * a / 2);
        shape.polygons.push_back({{cx - a / 2, cy + b}, {cx + a / 2, cy + b}, {cx + a / 4, cy - b}, {cx - a / 4, cy - b}});
        break;
    }
    case 3: {
        // Both squares list their corners in the same order, so joining equal indices gives the
        // four diagonal corner lines.
        const std::vector<Point> outer = square(t(0.7 * s));
        const std::vector<Point> inner = square(t(0.7 * s) / 2);
        shape.polygons.push_back(outer);
        shape.polygons.push_back(inner);
        for (std::size_t i = 0; i < 4; ++i) shape.lines.emplace_back(outer[i], inner[i]);
        break;
    }
    case 4:
        shape.circles.push_back(circle(t(0.8 * s)));
        break;
    case 5: {
        const graphics::Rect bounds = circle(t(0.8 * s));
        shape.arcs.push_back({bounds, {bounds.left, bounds.top}, {bounds.right, bounds.bottom}, true});
        break;
    }
    case 6: {
        const int d = t(0.8 * s);
        shape.circles.push_back(circle(d));
        shape.circles.push_back(circle(t(0.6 * d)));
        break;
    }
    case 7: {
        const int d = t(0.8 * s);
        const int r = d / 2;
        // For d = 80, r is 40 and g is 28, so the points g away from the centre on both axes lie
        // almost on the circle and the side line meets the arcs there.
        const int g = t(0.35355678 * d);
        const graphics::Rect bounds{cx - r, cy - r, cx + r, cy + r};
        shape.lines.emplace_back(Point{cx, cy - r}, Point{cx, cy + r});
        shape.lines.emplace_back(Point{cx - g, cy - g}, Point{cx - g, cy + g});
        shape.arcs.push_back({bounds, {cx - g, cy + g}, {cx, cy + r}, false});
        shape.arcs.push_back({bounds, {cx, cy - r}, {cx - g, cy - g}, false});
        break;
    }
    case 8: {
        const int d = t(0.8 * s);
        // The cut runs a quarter of d left of the centre; for d = 80 that is 20, and g = 34 puts
        // its ends close to the circle of radius 40.
        const int g = t(0.433 * d);
        const int xl = cx - d / 4;
        shape.lines.emplace_back(Point{xl, cy - g}, Point{xl, cy + g});
        shape.arcs.push_back({circle(d), {xl, cy - g}, {xl, cy + g}, false});
        break;
    }
    default:
        break;
    }
    return shape;
}

}  // namespace report
