#pragma once
// The drawing of a level-2 check section of the column in the figure frame of the check dialog
// (dialog 802, frame 1416): the concrete in light grey on the white area, a hollow in white, and
// every bar layer in red, either each bar as a disc of its own size (at least 2 units in radius) or
// the layer as a line along the outline. Faces of the four-face sections: 0 the top edge ("終点側"),
// 1 the bottom, 2 the left, 3 the right; circles and ovals keep their rings on face 0.
//
// Units are the frame's (0.1 mm, y up, origin at the inside's bottom-left corner). The section is
// scaled so that its larger relative size fills 90 % of the area and centred; every length is
// scaled and truncated to whole units, a centred size truncated first and then halved. Rounded
// outlines (kinds 4 to 7) are outlined as lines and quarter or half arcs.

#include "common/graphics/surface/drawing_surface.h"
#include "common/ui/figure_frame/figure_frame.h"

class CRcBase;

namespace pier {

struct SectionFigurePlacement {
    double scale = figureframe::kNoFigureScale;  // units per section unit (mm or cm)
    int cx = 0;  // the area's centre
    int cy = 0;
};

// The scale and the centre of a section in an area of width × height units; false (nothing to
// draw) without a section or when the scale is not positive. Switches the section's unit-width mode
// off.
bool ComputeSectionPlacement(CRcBase* section, int width, int height, SectionFigurePlacement& placement);

// The area filled white and framed, then the section (null for the "(新規断面)" line: the area
// alone). The placement is left as ComputeSectionPlacement gave it.
void DrawLevel2CheckSection(graphics::DrawingSurface& surface, int width, int height, CRcBase* section,
                            bool barsAsCircles, SectionFigurePlacement& placement);

// A rounded rectangle from left..right and bottom..top with corner radius r: filled with the brush
// (no outline), then outlined with the pen as four lines and four quarter arcs; r 0 draws a
// rectangle.
void DrawRoundedOutline(graphics::DrawingSurface& surface, int left, int bottom, int right, int top, int r);

}  // namespace pier
