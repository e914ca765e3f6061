#pragma once
// The hollow part of a hollow column: its outline as hidden lines in the elevations, and in the
// lower row its own dimensioned figures (across and, for a rectangular column, along the bridge
// axis) under the caption "中空部".

#include "common/graphics/surface/drawing_surface.h"

namespace pier::figures {

// Nothing unless the column is hollow with a height HV > 0 and a width BV > 0. Flags:
// kStructureView1Body the outline in view 1 (widths BV), kStructureView2Body in view 2 (LV, or the
// diameters of a circular column), kStructureFullDimensions the lower row's figures with x the
// first figure's axis and baseY the lower row's base.
void DrawHollowPart(graphics::DrawingSurface& surface, int x, int baseY, int flags);

// One outline about the axis x: widths in the middle, at the top and at the bottom, the chamfers'
// heights between. Dotted in the elevations; with kStructureFullDimensions solid, with the column's
// outline dotted around it (B3 for kStructureView1Body, L3 for kStructureView2Body) and its
// dimensions.
void DrawHollowOutline(graphics::DrawingSurface& surface, int x, int baseY, double middleWidth, double topWidth,
                       double bottomWidth, int flags);

}  // namespace pier::figures
