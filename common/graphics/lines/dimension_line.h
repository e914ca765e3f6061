#pragma once
// A horizontal or vertical dimension line of the device helpers: the line, its label and arrow heads
// of fixed size (14 by 4 logical units).

#include "common/graphics/surface/drawing_surface.h"

#include <optional>
#include <string_view>

namespace graphics {

// Flags of DrawDimensionLine.
inline constexpr int kDimensionHeadAtStart = 0x01;
inline constexpr int kDimensionHeadAtEnd = 0x02;
inline constexpr int kDimensionLongLabelAtStart = 0x04;  // a label longer than the line starts at its start
inline constexpr int kDimensionLongLabelAtEnd = 0x08;    // ... else ends at its end
inline constexpr int kDimensionLabelOtherSide = 0x10;    // below a horizontal, right of a vertical line
inline constexpr int kDimensionLabelOnly = 0x40;         // no line, no heads
inline constexpr int kDimensionLabelStart = 0x80;        // the label at the start whatever its length
inline constexpr int kDimensionLabelEnd = 0x100;         // ... at the end (when 0x80 is clear)

// When pointIsStart is 0 the point is the dimension's end: it is moved back by the length (x for a
// horizontal, y for a vertical line) and the moved point is left in `point`. The label (leading
// blanks removed) stands `room` + 7 units above a horizontal line (5 below it with 0x10) or `room`
// + 5 left of a vertical one (5 right of it with 0x10), in a font of height 28 turned a quarter turn
// for a vertical line. Without a surface only the point moves.
void DrawDimensionLine(DrawingSurface* surface, Point& point, int length, std::optional<std::string_view> label,
                       int room, int pointIsStart, int horizontal, int flags);

// Removes the leading blanks (spaces and tabs) of a label, as the figures show their numbers.
std::string_view TrimLeadingBlanks(std::string_view text);

}  // namespace graphics
