#pragma once
// The two diagrams of the column's level-1 checks along its height for one direction, between the
// column base ("柱基部") and the bottom of the cap beam ("梁下端"): the bending diagram (design and
// resisting moments of each face, the main bars with their section changes and cut-off lengths and
// the bar arrangement of every region) and the shear diagram (the shear capacities as filled areas
// on both sides of the axis, the acting shear force, a force scale and the hoop regions). Both draw
// from the layout the column computed for the frame (CPierColumnInfo::LayoutMomentSectionFigure,
// LayoutShearFigure), with figure y upward from the frame's bottom: the column base at the layout's
// yTop, the cap beam's bottom at its yBottom.

#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CPierColumnInfo;
struct ColumnFigureLayout;
}  // namespace pier

namespace pier::figures {

// Where the bending diagram puts its parts (figure x): face 0 (side 0) to the left of the one axis,
// face 1 to its right; for each face the label column of its height steps (with the resisting
// moments beside it on the axis side) and, outside it, the bar line with the labels of the regions.
struct MomentDiagramPlacement {
    int faces = 1;
    int axis = 0;
    int labelColumn[2] = {0, 0};
    int barLine[2] = {0, 0};
    int barLabelOffset = 0;  // from the bar line to the first label column of the regions
    int barLabelWidth = 0;   // one label column of the regions (1.2 lines per bar layer)
};
MomentDiagramPlacement PlaceMomentDiagram(graphics::DrawingSurface& surface, const CPierColumnInfo& column,
                                          const ColumnFigureLayout& layout);

// The column axis from the frame's bottom to its top with a tick at every whole metre above the base
// (every fifth one longer) when the column is higher than 1 m.
void DrawColumnAxisTicks(graphics::DrawingSurface& surface, const ColumnFigureLayout& layout, int axisX, int height,
                         double columnHeight);

// The bending diagram into the layout's frame; a layout that did not fit (the layout routine
// answered 0) is not drawn by the callers.
void DrawColumnMomentDiagram(graphics::DrawingSurface& surface, const CPierColumnInfo& column,
                             const ColumnFigureLayout& layout);
// The shear diagram into the layout's frame: the capacity with the hoops filled light green
// (96, 255, 96), the concrete's share light cyan (192, 255, 255), for each side that has a governing
// shear case.
void DrawColumnShearDiagram(graphics::DrawingSurface& surface, const CPierColumnInfo& column,
                            const ColumnFigureLayout& layout);

}  // namespace pier::figures
