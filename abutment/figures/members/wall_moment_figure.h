#pragma once
// The wall's (竪壁) bending figure along its height: the design and resisting moments of both faces
// beside the wall axis and the main bars of both faces with their changes and bar texts, drawn from
// the layout the wall data computed for the frame (CAbutTWallInfo::LayoutResistMomentDiagram). Figure
// coordinates as the shear figure's (wall_result_figures.h): y upward from the frame's bottom.
//
// Layout fields as this figure reads them: x[0] the front face's bar line, x[1] the front face's
// label column, x[2] the back face's label column, x[3] the back face's bar line; textGap the offset
// from a bar line to its first bar-text column, textGap2 the width of one bar-text column.

#include "common/graphics/surface/drawing_surface.h"

class CRcBentStArrInfo;

namespace abutment {
class CAbutTWallInfo;
struct CWallDiagramLayout;
}  // namespace abutment

namespace abutment::figures {

// The bars of one face (0 front, 1 back) of a wall section's arrangement over a range of height metres starting
// at figure y: its length in mm as a vertical dimension at x, extension lines from 0.8 mm beside the
// bar line to 0.8 mm beside x at both ends, and for every bar layer of the face with bars the text
// "D19-5本@125.0mm" (the count "%10.1f本@" where the layers are given by pitch) turned upward,
// centred in a column 1.2 lines wide from 0.8 mm right of x, each layer one column further.
// Nothing for an arrangement without a layer on the face.
void DrawWallBarLabels(graphics::DrawingSurface& surface, const CWallDiagramLayout& layout, const CRcBentStArrInfo* bars,
                       int face, int x, int y, int barLineX, double height);

// The bending figure into the layout's frame: seat and base lines with "橋座"/"壁基部", the axis with
// its metre ticks; per face with a governing case the design moment (black, with its own sign) and
// its base value dimensioned below the base, the resisting moment (red, the front face mirrored to
// the left) with its values and the heights of its bar changes at the face's label column; the main
// bars of both faces (red, 3 units wide) with their laps, welds and bar texts. 1; 0 with nothing
// drawn for a layout without positive finite scales or a wall without height.
int DrawWallBaseMomentFigure(graphics::DrawingSurface& surface, const CAbutTWallInfo& wall,
                             const CWallDiagramLayout& layout);

}  // namespace abutment::figures
