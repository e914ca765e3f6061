#pragma once
// Where the lines and characters of one table cell go, worked out from the cell's flags, its box and
// the measured sizes, before anything is drawn (so that the rules can be tested without fonts).
// Logical units; y grows down the page.

#include "common/graphics/surface/drawing_surface.h"

#include <optional>
#include <span>
#include <vector>

namespace report {

// The lengths a cell's layout uses, in logical units of the table.
struct CellMeasures {
    int pad = 0;     // 0.5 mm
    int oneMm = 0;
    int twoMm = 0;
};

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };
HorizontalAlign HorizontalAlignOf(int flags);
VerticalAlign VerticalAlignOf(int flags);

// Horizontal writing: the top-left corner of every line and, for an underlined cell, the underline.
struct HorizontalCellLayout {
    std::vector<graphics::Point> lines;
    std::optional<std::pair<graphics::Point, graphics::Point>> underline;
};
// `lines` are the measured (width, height) of the cell's lines. Several lines without underline are
// spaced evenly whatever the vertical flags; an underlined block keeps 2·pad between lines.
// `lastCharHeights`, given for a spread cell, are the heights of each line's last character, by which
// a spread line advances instead of its own height.
HorizontalCellLayout LayoutHorizontalCell(int flags, const graphics::Rect& box, const CellMeasures& m,
                                          std::span<const graphics::Size> lines,
                                          std::span<const int> lastCharHeights = {});

// Spread text: the x of each character of a line whose characters are `charWidths` wide, so that the
// first starts at left + pad and, with two or more, the last ends at right − pad.
std::vector<int> SpreadCharacterX(const graphics::Rect& box, int pad, std::span<const int> charWidths);

// Vertical writing: every line is a column of its characters, columns from right to left.
struct VerticalColumn {
    int x = 0;                     // left of the column
    std::vector<int> characterY;   // top of each character
};
// `lines` are the measured (width, height) of the lines, `charHeights` each line's character
// heights (one entry per character).
std::vector<VerticalColumn> LayoutVerticalCell(int flags, const graphics::Rect& box, int pad,
                                               std::span<const graphics::Size> lines,
                                               std::span<const std::vector<int>> charHeights);

// The symbols a cell can draw instead of text, as the primitives that draw them.
struct SymbolShape {
    std::vector<std::vector<graphics::Point>> polygons;  // closed outlines
    std::vector<std::pair<graphics::Point, graphics::Point>> lines;
    std::vector<graphics::Rect> circles;                 // outlined ellipses by their bounds
    struct Arc {
        graphics::Rect bounds;
        graphics::Point start;
        graphics::Point end;
        bool chord = false;  // closed by its chord and filled with the current brush
    };
    std::vector<Arc> arcs;
};
// Kinds 0..8 centred in the box: square, triangle, trapezoid, framed square, circle, half circle cut
// by its chord, two circles, and two circle segments; nothing for another kind.
SymbolShape MakeSymbolShape(int kind, const graphics::Rect& box);

}  // namespace report
