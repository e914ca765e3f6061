#pragma once
// The section sketch of a footing check page: the footing in elevation along the page's section
// (pier/calc/sketch) laid out in the page's picture box, with the marks of the check positions, in
// device units (y downward). Drawn in the 8-point "ＭＳ　ゴシック"; nothing but the frame when the box
// leaves no room.

#include "common/graphics/surface/drawing_surface.h"
#include "common/ui/sheets/positions/check_position_page.h"

#include <vector>

namespace pier {
class CTarvoPCalc;
}

namespace pier {

struct PositionSketchBox {
    int width = 0;
    int height = 0;
    double unitsPerMm = 0.0;  // device units per millimetre
};

// shear: 0 bending, 1 shear. 1 when the sketch was laid out and drawn.
int DrawPositionSketch(const CTarvoPCalc& model, graphics::DrawingSurface& surface, const PositionSketchBox& box,
                       int section, int shear, const std::vector<positions::SketchMark>& marks);

}  // namespace pier
