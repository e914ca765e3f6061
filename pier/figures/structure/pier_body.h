#pragma once
// The pier body of the structure figure: the cap beam and the column in both elevations down to the
// footing top, the lines that show a circular column's roundness and where it meets a stepped
// footing, and the hollow part. Levels of a row with base y b: column top b + (int)((Hb − H1 − H2)·s),
// beam-end bottom b + (int)((Hb − H1)·s), beam top b + (int)(Hb·s).

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// The body of view 1 (kStructureView1Body) and view 2 (kStructureView2Body) at the row's base y,
// and with kStructureFullDimensions the hollow part's own figures in the lower row. Outlines solid
// 0.2 mm; the column's top line is left out where the beam is exactly as wide as the column (a wall).
void DrawPierBody(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY, int flags);

// The column below its top in the view across the step about its centre x: its sides down to the
// footing top, which varies along the line of sight (hidden parts dotted or thin); for a circular
// column the curves where it meets the footing's slopes (four pieces per slope) and its roundness
// lines at a quarter, three eighths and seven sixteenths of D from its axis.
void DrawColumnAcrossStep(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int columnX, int baseY);

// The roundness lines of a circular column in the view along the step: at D/4, 3D/8 and 7D/16 on
// each side of its axis, from the column top down to the footing top under each.
void DrawRoundColumnLines(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int columnX, int baseY);

}  // namespace pier::figures
