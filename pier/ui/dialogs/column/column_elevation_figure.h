#pragma once
// The small elevation of the pier in the column's bending check dialog (dialog 784, frame 1416):
// the column in grey from its base up to the underside of the cap beam, a hollow part in white (cut
// at the base where it starts below it), the cap beam in grey over its length with the raised step
// of its top at one end, the base line, two dimensions on the left (the beam top and the column top
// above the base, in mm) and the main bars as red lines 0.1 m inside both faces of the column.
// The elevation is the one across the bridge axis: the column width across it, the beam's overhangs
// on both sides of the column centre.
//
// Units are the figure frame's (0.1 mm, y up, the origin at the inside's bottom-left corner). One
// scale (units per metre) fits the pier's height (beam top plus its step) between a margin of 1 mm
// below and 1.5 mm above, and the column's width beside the two dimension lines; it is the smaller of
// the two. Every length in metres becomes int(length × scale); every paper size int(mm × units per
// mm). A pier without height or column width shows the white frame alone.

#include "common/graphics/surface/drawing_surface.h"

namespace pier {

class CTarvoPCalc;
class CTarvoStructPier;

struct ColumnElevationLayout {
    double scale = -1.0;  // units per metre; -1 until laid out, and when nothing can be drawn
    double unitsPerMm = 0.0;
    int lineHeight = 0;
    int leftX = 0;    // left limit of the dimension band
    int centreX = 0;  // the pier's centre line
    int baseY = 0;    // the column base
};

// The layout in a frame of width × height units, with the frame's units per millimetre and text
// line height.
ColumnElevationLayout LayOutMomentCheckElevation(const CTarvoStructPier& pier, int width, int height, double unitsPerMm,
                                            int lineHeight);

// The white frame and, when the layout has a scale, the elevation. The model gives the figure copies
// of the pier's dimensions that the hollow part is drawn from.
void DrawMomentCheckElevation(graphics::DrawingSurface& surface, const CTarvoPCalc& model, int width, int height,
                         const ColumnElevationLayout& layout);

}  // namespace pier
