#pragma once
// What the pier's figures read of the model: copies of the body options, the column offsets, the
// pier's dimensions and the footing shape, taken by LoadFigureModel before a figure of the pier is
// drawn, and the address of the document's pile arrangement. The figures read only these copies,
// never the document, and change nothing. Like the figure context, one per process, for the
// drawing thread.

#include "pier/model/footing/footing_shape.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <array>

namespace pier {

class CTarvoPCalc;
class CTarvoPileArrangement;

namespace figures {

// A copy of one of the model's pile drawing lists placed in figure coordinates (y upward): its
// elements' points and row x, and the level of the footing's lowest underside that the pile heads
// meet (the head level). Placed by the structure layout (structure_layout.h).
struct FigurePileDrawing {
    CPileDrawElementRoot list;
    int headY = 0;
};

struct PierFigureModel {
    CTarvoBodyOption bodyOption;
    std::array<double, 2> columnOffsets{};  // along the bridge axis, across it
    CTarvoStructPier structure;
    CTarvoFootingShape footingShape;
    const CTarvoPileArrangement* pileArrangement = nullptr;  // the document's, not owned
    // The pile drawing lists of view 1 (the bridge axis horizontal) and view 2, as the last structure
    // layout placed them; empty for a direct foundation.
    std::array<FigurePileDrawing, 2> pileDrawings;
};

PierFigureModel& GetPierFigureModel();

// Copies, in this order, the body options, the column offsets, the pier's dimensions and the
// footing shape of the model, and keeps the address of its pile arrangement.
void LoadFigureModel(const CTarvoPCalc& model);

// 1 when the copied body options step the footing across the bridge axis (step position 1 or 3,
// the left or right side), else 0.
int IsFigureStepPerpendicular();

}  // namespace figures
}  // namespace pier
