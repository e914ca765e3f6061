#pragma once
// The side view of one side of the cap beam on its check pages, drawn in a figure frame
// (common/ui/figure_frame: 0.1 mm units, y up, the origin at the frame's bottom-left corner): the
// beam from its tip to the column, in grey, with the depth at the tip and the distance from the tip
// to the design section in millimetres ("%10.0f"), and in red the design section with two arrows
// (bending page) or one line per shear check position of both directions (shear page).
//
// Layout, with L the line height and the frame W × H: the figure is W' = max(e, side length) wide
// (e, the tip-to-section distance; e itself when it is not positive, and then only the height limits
// it) and c + Dmax high (the girder-joint step and the largest depth). Vertical scale
// (H − 2 mm − 4.5·L)/(c + Dmax), horizontal (W − 2.5·L − r − 1 mm)/W' with r = 7 % of W; the smaller
// governs, and the figure is centred in the other direction.

#include "common/graphics/surface/drawing_surface.h"

#include <vector>

namespace pier {

class CPierBeamInfo;
class CTarvoStructPier;

struct BeamSideView {
    double tipToSection = 0.0;   // e, m
    double sideLength = 0.0;     // from the column face to the tip, m
    double largestDepth = 0.0;   // Dmax: at the column face or at the design section, whichever is deeper
    double jointStep = 0.0;      // c, the girder-joint step on the beam top
    double tipDepth = 0.0;
    double taperDepth = 0.0;
    double taperLength = 0.0;    // from the tip to where the full depth begins
    double supportOffset = 0.0;  // the design section from the column centre
    bool shearPage = false;
    std::vector<double> shearPositions;  // from the column centre, both directions
};

BeamSideView BeamSideViewOf(const CTarvoStructPier& pier, const CPierBeamInfo& beam, int side, bool shearPage);

struct BeamSideLayout {
    double scale = -1.0;  // units per metre; not positive: nothing is drawn
    int x0 = 0;           // the tip
    int y0 = 0;           // the beam's bottom
};

BeamSideLayout LayOutBeamSideView(const BeamSideView& view, int width, int height, int lineHeight, double unitsPerMm);

// The figure in the frame's inside of width × height units (white already), the figure context begun
// on the surface.
void DrawBeamSideView(graphics::DrawingSurface& surface, const BeamSideView& view, int width, int height);

}  // namespace pier
