#pragma once
// The elevation sketch of the footing in the direction of a check section that the footing check
// pages and the report show: the column stub, the stepped top and underside, the footing ends and,
// for a pile foundation, the piles cut at the underside. It is laid out in a device box and drawn
// through the drawing surface (device y grows downward).

#include "common/graphics/surface/drawing_surface.h"

class CCalcPosDrawingData;

namespace pier {
using ::CCalcPosDrawingData;
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

// The device box and the type the sketch leaves room for.
struct SketchBox {
    int width = 0;
    int height = 0;
    int fontHeight = 0;  // F
    int margin = 0;      // E
};

// The layout of one sketch in device units.
struct FootingSketchLayout {
    bool valid = false;
    int direction = 0;       // of the sketch: 0 along the bridge axis, 1 across it
    double scale = 0.0;      // device units per metre
    int centreX = 0;         // device x of the footing centre
    int leftX = 0;           // footing ends
    int rightX = 0;
    int baseY = 0;           // the footing's lowest underside level
    int topY = 0;            // the footing's full height
    int faceLeftX = 0;       // column faces
    int faceRightX = 0;
    int faceLeftTopY = 0;    // footing top at the faces
    int faceRightTopY = 0;
    int stubTopY = 0;        // top of the column stub drawn
    double pileDepth = 0.0;  // m drawn below the underside, 0 without piles
};

// Lays out the sketch of the layout's direction (CCalcPosDrawingData::m_nDirection) in the box;
// for a pile foundation the layout's own pile list (a copy of the model's list of the direction) is
// mapped to device units. Vertical margins: with dimensions E + 2.4·F below and max(6·F, that)
// above, without E + 4·F below and 6.5·F + E above; horizontal room 2·E + 2·F. Invalid when the
// box leaves no room.
FootingSketchLayout LayoutFootingSketch(const CTarvoPCalc& model, CCalcPosDrawingData& layout, const SketchBox& box,
                                        int withDimensions);

// Draws a valid layout: the column stub with its centre line, the footing outline (the profile
// along the step, hidden step lines dashed across it), and each pile of the layout's list: a
// polygon head filled white and outlined, a straight head as its two sides, and the triangle mark
// at every pile head. An invalid layout draws nothing.
void DrawFootingSketch(graphics::DrawingSurface& surface, const CTarvoPCalc& model, const CCalcPosDrawingData& layout,
                       const FootingSketchLayout& sketch);

}  // namespace pier::calc
