#pragma once
// The parts of the wall's (竪壁) bending and shear figures along its height, drawn from the layout
// the wall data computed for the frame (CAbutTWallInfo::LayoutResistMomentDiagram,
// LayoutShearCapacityDiagram): the wall axis with its metre ticks and the shear-bar ranges beside
// the shear diagram. Figure coordinates of the current figure context, y upward from the frame's
// bottom: the wall base is the lower of the layout's two levels, the checked top the upper.

#include "common/graphics/surface/drawing_surface.h"

namespace abutment {
class CAbutTWallInfo;
struct CWallDiagramLayout;
}  // namespace abutment

namespace abutment::figures {

// The wall's two levels in the frame: base below, checked top above.
struct WallFigureLevels {
    int base = 0;
    int top = 0;
};
WallFigureLevels WallLevelsOf(const CWallDiagramLayout& layout);

// Whether a result figure can be drawn from the layout: positive finite scales and a positive
// finite checked height of the wall.
bool WallResultLayoutUsable(const CAbutTWallInfo& wall, const CWallDiagramLayout& layout);
// What both result figures begin with, inside the caller's SurfaceStateKeeper: the figure context's
// origin at the frame's bottom-left with y upward, texts without background.
void BeginWallResultFigure(graphics::DrawingSurface& surface, const CWallDiagramLayout& layout);

// The axis at axisX over the frame's height; when the checked wall is higher than 1 m, a tick at
// every whole metre above the base below that height (every fifth one longer).
void DrawWallHeightTicks(graphics::DrawingSurface& surface, const CAbutTWallInfo& wall,
                         const CWallDiagramLayout& layout);

// The wall's shear-bar ranges from the base upward at the layout's left x (layout.x[0]): the first
// from the base, each up to the next one's start height, the last up to the checked height; a line
// at each range's top but the last, its length and its bar text ("D16-2本@250mm").
void DrawWallShearBarRanges(graphics::DrawingSurface& surface, const CAbutTWallInfo& wall,
                            const CWallDiagramLayout& layout);

// The shear-capacity figure of the wall into the layout's frame (figure y upward from its bottom,
// set up here): base and seat lines with "壁基部"/"橋座", the face names below the base, for each face
// with a governing shear case the capacity (96, 255, 96) and its second value (192, 255, 255) as
// areas beside the axis (front to the left), the design shear |S| in red, the axis with its metre
// ticks, the value ticks k × tickStep up to the largest value at base and top (every
// layout.textGap2-th 1.5 mm and labelled "%10.0f", the others 0.8 mm) and the shear-bar ranges.
// 1; 0 with nothing drawn for a layout without positive finite scales.
int DrawWallBaseShearFigure(graphics::DrawingSurface& surface, const CAbutTWallInfo& wall,
                            const CWallDiagramLayout& layout);

}  // namespace abutment::figures
