#pragma once
// The plan of the footing that the slab check dialog (331) and the slab result page draw beside the
// verdicts of the four check sections: the footing in grey, the region the slab check covers in
// white, the loaded area under the column in grey, the piles of a pile foundation in yellow, the
// column's outline (a circle for a round column), the footing's two dimensions in millimetres, the
// column's centre lines in red and the section marks "A" to "D" with their arrows.
//
// Drawn in a figure frame (common/ui/figure_frame: 0.1 mm units, y up, origin at the inside's
// bottom-left corner, the frame font selected). The layout fits the footing's length W (along the
// bridge axis, horizontal) and width B (across it) into the frame with 4.5 line heights and 2.5 mm
// of margin for the dimensions: the smaller of the two scales, the footing centred along the other.

#include "common/graphics/surface/drawing_surface.h"

#include <array>
#include <vector>

namespace pier {

class CFootingSlabRoot;
class CTarvoPCalc;

struct SlabPlanInputs {
    double length = 0.0;              // W, m, along the bridge axis
    double width = 0.0;               // B, m, across it
    std::array<double, 2> columnOffset{};  // column centre from the footing centre, m (along, across)
    // Column centre to the check section of A-A (left), B-B (right), C-C (up), D-D (down), m.
    std::array<double, 4> sectionDistance{};
    std::array<double, 2> loadedArea{};    // the loaded area's widths (along, across), m
    bool roundColumn = false;
    std::array<double, 2> columnSize{};    // along, across (a round column: the diameter first), m
    // Pile centres from the footing centre (along, across), m; empty on a direct foundation.
    std::vector<std::array<double, 2>> piles;
    double pileDiameter = 0.0;
};

// The plan's inputs from the model and the four slab records (A-A to D-D) the dialog or page shows.
// The distance to a check section is half the column's recorded width seen from the section plus
// half the footing thickness at the column face; the loaded area is the column's plan as the check
// records it (from the A-A record).
SlabPlanInputs SlabPlanInputsOf(const CTarvoPCalc& model, const std::array<const CFootingSlabRoot*, 4>& slabs);

struct SlabPlanLayout {
    double scale = -1.0;  // units per metre; -1 until laid out (nothing is drawn)
    int left = 0;         // x0: the footing's left edge
    int top = 0;          // y0: the footing's upper edge (y up; the length's dimension runs above it)
    int lineHeight = 0;
    double unitsPerMm = 10.0;
    int width = 0;        // the frame's inside
    int height = 0;
};

// The scale and the footing's place in a frame of width × height units.
SlabPlanLayout LayOutSlabPlan(int width, int height, int lineHeight, double unitsPerMm, double length, double footingWidth);

// Draws the plan (nothing while the layout's scale is not positive).
void DrawSlabPlan(graphics::DrawingSurface& surface, const SlabPlanLayout& layout, const SlabPlanInputs& plan);

}  // namespace pier
