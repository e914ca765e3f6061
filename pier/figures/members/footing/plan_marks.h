#pragma once
// The marks the plan figures share: the column seen from above with its centre cross, the piles of
// the arrangement as circles with crosses, and the chains of equal spacings that dimension pile rows
// and bearings.

#include "common/graphics/surface/drawing_surface.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pier::figures {

// The column as a plan figure passes it on.
struct ColumnPlanMark {
    std::int32_t foundationType = 0;  // 1 pile foundation
    std::int32_t shape = 0;           // 1 circular, else rectangular
    std::int32_t centreX = 0, centreY = 0;
    double widthX = 0.0;  // along the bridge axis, m
    double widthY = 0.0;  // across it, m
    double radius = 0.0;  // m
};

// The column's outline at the scale (a circle of the radius, or the rectangle of the two widths
// centred on the centre) with the current pen.
void DrawColumnPlanShape(graphics::DrawingSurface& surface, const ColumnPlanMark& mark, double scale);
// The outline and a centre cross 2 mm to each side, with the current pen.
void DrawColumnPlanMark(graphics::DrawingSurface& surface, const ColumnPlanMark& mark, double scale);

// Every present pile of the copied arrangement (LoadFigureModel) about the footing centre: rows
// along the bridge axis to the right, rows across it downward; a 0.2 mm circle of the pile's
// diameter and a one-pixel cross 0.75 mm to each side. The pen is put back.
void DrawPilePlanMarks(graphics::DrawingSurface& surface, int centreX, int centreY, double scale);

// One link of a chain over points along a line: from point `first` over `count` equal spacings.
struct SpacingLink {
    std::size_t first = 0;
    std::size_t count = 1;
    double spacing = 0.0;
    double Length() const { return spacing * static_cast<double>(count); }
};
// The links of a chain over the points in order (the two ends and the rows or bearings between):
// the first and the last spacing each stand alone; between them equal spacings (within 0.0001 m)
// in a row form one link.
std::vector<SpacingLink> GroupSpacings(std::span<const double> points);

}  // namespace pier::figures
