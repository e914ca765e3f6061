#pragma once
// The marker of a footing check position on the section sketch of a check page: a vertical line at
// the position's distance from the column centre over the footing's height, with an arrow pointing
// at it from the outer side at its top and at its bottom.

#include "common/graphics/surface/drawing_surface.h"

class CRcPosition;

namespace pier::calc {

// Where the page drew its sketch, in device units (y grows downward) unless stated.
struct CheckPositionSketch {
    int centreX = 0;        // the column-centre line
    int topY = 0;           // the footing top
    int height = 0;         // the footing height drawn
    int side = 0;           // sections 0 and 2 lie to the right of the centre line, 1 and 3 to the left
    double pileCut = 0.0;   // m taken off the bottom of the line for a pile foundation, else 0
    int arrowLength = 0;    // the two arrows' fixed length
    double arrowHead = 0.0; // head size: strokes 1.5 times it long
};

// Draws the marker of the position (its distance from the column centre in m times scale) in red
// when selected, else blue, with a solid pen one pixel wide; 0 and nothing drawn when the scale is
// not positive, else 1.
int DrawCheckSectionSketch(graphics::DrawingSurface& surface, const CRcPosition& position,
                           const CheckPositionSketch& sketch, double scale, int selected);

}  // namespace pier::calc
