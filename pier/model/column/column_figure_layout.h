#pragma once
// The layout of the two column figures beside the result tables: the bending figure (the elevation
// with the diagram of design and capacity moments and the bar labels of the sections) and the shear
// figure (the elevation with the governing shear forces). The caller fills the direction and the
// frame; the layout fills scales and positions in logical units of the surface, and the figure
// routines draw from it.

#include "common/graphics/figure/figure_measures.h"

#include <cstdint>

namespace pier {

struct ColumnFigureLayout {
    // Set by the caller.
    std::int32_t direction = 0;  // 0 bridge axis, 1 perpendicular
    std::int32_t frameLeft = 0;
    std::int32_t frameTop = 0;
    std::int32_t frameRight = 0;
    std::int32_t frameBottom = 0;

    // Set by the layouts.
    double horizontalScale = 0.0;  // logical units per unit of moment or shear
    double verticalScale = 0.0;    // logical units per metre of column height
    double unitsPerMm = 0.0;
    double tickStep = 0.0;         // shear: value between two ticks of the axis
    double maximumShear = 0.0;     // shear: the largest governing shear
    std::int32_t lineHeight = 0;
    std::int32_t x0 = 0;           // shear: x of the zero axis; bending: right end of the first diagram
    std::int32_t yTop = 0;
    std::int32_t yBottom = 0;
    std::int32_t marginA = 0;      // bending: the label margin
    std::int32_t marginB = 0;      // bending: the label margin; shear: the tick count (4 or 5)
    std::int32_t xAxis1 = 0;       // bending: zero axis of the first diagram
    std::int32_t xEnd2 = 0;        // bending with two diagrams: right end of the second
    std::int32_t xLeft = 0;        // left edge of the content
    std::int32_t xEnd2b = 0;       // xEnd2 plus the end margin
};

// Measures both figures take from the surface, in logical units.
using FigureMeasures = graphics::FigureMeasures;

}  // namespace pier
