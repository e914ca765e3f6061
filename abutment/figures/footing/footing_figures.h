#pragma once
// The footing's (底版) figures of the report: the plan with the bending-check sections A to D, the
// overload behind the wall with the calculation position on the heel, and the pile arrangement in
// plan with its spacing chains. Each draws into the box (logical units of a page whose y grows
// downward): figure coordinates from the box's lower-left corner, y upward, the box's left and top
// set to 0 in the caller's rectangle. The model is read, never changed; the surface's pen, brush and
// font are put back. 1 when drawn; 0 with nothing drawn when the footing has no length to fit.

#include "common/graphics/surface/coordinates.h"
#include "common/graphics/surface/drawing_surface.h"

#include <cstddef>

namespace abutment {
class CTarvoACalc;
}

namespace abutment::figures {

// The plan's scale and centre in a box of that size (into the context's scale, firstViewCentre and
// upperRowBase): the bridge axis horizontal, the step direction's length along it when the step lies
// along the bridge axis (step direction 0). A length that is not positive leaves its direction no
// limit. Needs the copies of LoadFigureModel and the context's units and line height.
void FitFootingPlan(int stepDirection, int width, int height);

// The footing plan with its step lines, the wall (grey) and the piles, the sections Ａ and Ｂ with the
// footing's width across the bridge axis on the right, and with `fourSections` also Ｃ and Ｄ with its
// length along the axis below; the bridge axis dash-dot with its arrow.
int DrawFootingCheckPlanFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                               int fourSections);

// The wall as the pile arrangement shows it.
struct WallPlanRecord {
    int foundationType = 0;  // 1 piles
    int centreX = 0;
    int centreY = 0;
    double BW = 0.0;  // along the bridge axis, m
    double LW = 0.0;  // across it
};
// The wall rectangle BW × LW about its centre at the scale with a cross 2 mm to each side; current pen.
void DrawWallPlanMark(graphics::DrawingSurface& surface, const WallPlanRecord& wall, double scale);

// The pile arrangement (box 120 × 80 mm): the footing as the arrangement was laid out for it, its
// centre lines with "橋軸", the wall dotted, for a pile foundation the piles and the chains of their
// rows ("4 @ 1500=6000" for a run of equal spacings), and the overall dimensions.
int DrawPileArrangementFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box);
// The plan itself about the footing centre with the context's scale (LoadFigureModel first); the
// vertical centre line stops at topLimit. 0 without an arrangement.
int DrawPileArrangement(graphics::DrawingSurface& surface, int centreX, int centreY, const WallPlanRecord& wall,
                        int topLimit = graphics::kCoordinateLimit);

// The overload ｑ behind the wall over the heel (box 120 × 50 mm), with the calculation position
// "計算位置" at `position` m from the wall centre when it lies beyond the wall's back face.
int DrawFootingOverloadFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                              double position);

// The reinforced-concrete section at one check position (box up to 140 × 32 mm): of the shear list's
// position with its height, width and effective depth and the bars of the bending position it names
// (shear non-zero), else of the bending list's position; section rootIndex (0 A-A to 3 D-D), layer
// side (0 upper bars, 1 lower), level 1 or 2. 0 with nothing drawn when a record is missing.
int DrawFootingCheckSectionFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                                  int shear, int rootIndex, int side, std::ptrdiff_t position, int level1);

// The footing's cross-section in the direction of check section rootIndex (0 A-A to 3 D-D; box up to
// 140 × 45 mm) with the numbered positions of its bending (shear 0) or shear list of layer side at
// level 1 or 2: the wall's centre line and broken-off base, the footing's outline with its steps, and
// each position a vertical line with its number above and below, a number that would overlap the one
// before stepping aside from the wall while its line stays. 0 with nothing drawn when the section
// cannot be laid out in the box.
int DrawFootingCheckPositionFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                                   int shear, int rootIndex, int side, int level1);

}  // namespace abutment::figures
