#pragma once
// The plan of a four-face column section with every bar of every face (the picture of dialog 722):
// the concrete in light grey (a rounded rectangle for kind 7, the hollow in white), the bars as red
// discs of their own size. Face 0 is the top edge, 1 the bottom, 2 the left, 3 the right; a face
// whose layout is null shows the bars of its partner (1 those of 0, 3 those of 2). A layer counts
// while it is below the section's own layer count of that face and has an area.
//
// Drawn into a frame of width × height logical units of a surface in MapMode::LoMetric whose origin
// is the frame's bottom-left corner (y upward). The section is turned to bending direction 0.

#include "common/rc/level2/level2_bar_layout.h"

#include <array>

class CRcBase;

namespace graphics {
class DrawingSurface;
}

namespace rebardetail {

void DrawSectionPlan(graphics::DrawingSurface& surface, int width, int height, CRcBase& section,
                     const std::array<const CRcSteelBarRectangleLevel2*, 4>& layouts);

}  // namespace rebardetail
