#pragma once
// The dimensions of the structure figure, drawn from the model: in the upper row the column's and
// the beam's widths with their distances to the footing's ends, the footing's lengths to the column
// centre, the heights on both sides of both elevations and the beam's lengths over them; in the lower
// row the footing's whole length and the step profile of its top and underside. Every dimension has
// heads at both ends and its length in whole millimetres; lengths of 0 or less are left out. Chains
// carry their free room from link to link (graphics::DrawFigureDimensionValue). Extension lines are
// one pixel wide and start 0.8 mm from the edge they refer to; they run 0.8 mm past the line.
// A pile foundation moves the width and footing chains down by the piles' depth.

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// The footing's lengths below the views of the row, then, with kStructureFullDimensions (upper row),
// the height dimensions, otherwise (lower row) the profile dimensions of the view along the step.
void DrawFootingDimensions(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY, int flags);
// Under the footing of both elevations: the column's width with its distances to the footing's ends;
// under the cap beam: its parts across the bridge axis (view 2) and its underside at the column (view 1).
void DrawBodyWidthDimensions(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY, int topY);
// Three passes of heights (the view across the step on its left; the view along the step on its left
// and its right), and the beam lengths over each view.
void DrawHeightDimensions(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int stepAcross, int baseY);

// One pass of height dimensions: its two chain lines, the levels, and where each level's extension
// line starts (0.8 mm outside the edge on the pass's side).
struct HeightPass {
    int view = 1;        // the elevation, 1 or 2
    int alongStep = 0;   // it shows the footing's steps
    int outward = -1;    // -1 on the left side, +1 on the right
    int innerX = 0;      // 1.5 line heights outside the view
    int outerX = 0;      // 2.5 line heights further out
    double footingDepth = 0.0;   // the footing top's height at the pass's column face, m
    double columnHeight = 0.0;   // from there to the column top, m
    int baseY = 0, footingTopY = 0, columnTopY = 0, beamEndY = 0, beamTopY = 0, protrusionTopY = 0;
    int beamTopStart = 0, beamEndStart = 0, columnTopStart = 0, footingTopStart = 0, baseStart = 0;
    int protrusionStart = 0;
};
// view 0 the elevation across the step, 1 along it; side 1 left, 0 right.
HeightPass PlaceHeightDimensions(const CTarvoPCalc& model, int view, int side, int baseY);
// Where the extension line at the protrusion's top starts.
int AdjustTopExtensionForProtrusion(const HeightPass& pass);
// The chain next to the body (H1, H2 and the column's height) and the outer chain (the footing's
// depth, the rest up to the beam top, the protrusion's height).
void DrawHeightChainInner(graphics::DrawingSurface& surface, const HeightPass& pass);
void DrawHeightChainOuter(graphics::DrawingSurface& surface, const HeightPass& pass);
// The beam's length over an elevation (1 or 2) about its centre x, with its parts: the lengths left
// and right of the column (view 2; without a beam the column's width), the protrusion and the rest
// (view 1).
void DrawBeamTopDimensions(graphics::DrawingSurface& surface, int view, int centreX);

// The lower row's profile: the top's parts over the footing and the heights of its steps on the thin
// end's side; the underside's parts under it and the heights of its rises on the far side.
void DrawFootingTopProfileDimensions(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY);
void DrawFootingUndersideDimensions(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY,
                                    int pileAllowance);

}  // namespace pier::figures
