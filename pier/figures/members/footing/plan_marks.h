#pragma once
// The marks the plan figures share: the column seen from above with its centre cross, the piles of
// the arrangement as circles with crosses, and the chains of equal spacings that dimension pile rows
// and bearings.

#include "common/graphics/figure/pile_plan.h"
#include "common/graphics/surface/drawing_surface.h"

#include <cstdint>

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

// The chains of equal spacings are the shared plan's (common/graphics/figure/pile_plan.h).
using graphics::GroupSpacings;
using graphics::SpacingLink;

// The copied arrangement (LoadFigureModel) as the shared plan reads it; empty without one.
graphics::PilePlan PierPilePlan();

}  // namespace pier::figures
