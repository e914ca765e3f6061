/*
 * Draws a section to scale in the middle of a frame and places the bars of its four faces on it.
 * The paper, the concrete, the hollow and the bars are painted in that order, because later fills
 * cover earlier ones. One scale serves lengths, covers and bar sizes alike, so the parts fit each
 * other. Bars are placed from their face's edge by cover and from the section's centre by
 * position.
 */
#include "common/ui/dialogs/rebar_detail/rebar_plan_figure.h"

#include "common/graphics/surface/drawing_surface.h"
#include "common/rc/section/rc_base.h"
#include "common/ui/dialogs/rebar_detail/rebar_figure_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rebardetail {

using graphics::Point;

namespace {

// The section's outline (or its hollow) centred on (cx, cy), half sizes hx and hy.
void DrawOutline(graphics::DrawingSurface& surface, const CRcBase& section, int cx, int cy, int hx, int hy,
                 int corner) {
    // Other shape kinds get square corners, and the corner argument has no effect on them.
    if (section.GetShapeKind() == kRcRRectZero)
        DrawRoundedRectangle(surface, cx - hx, cy - hy, cx + hx, cy + hy, corner, corner);
    else
        surface.DrawRectangle(graphics::Rect{cx - hx, cy + hy, cx + hx, cy - hy});
}

}  // namespace

void DrawSectionPlan(graphics::DrawingSurface& surface, int width, int height, CRcBase& section,
                     const std::array<const CRcSteelBarRectangleLevel2*, 4>& layouts) {
    graphics::SurfaceStateKeeper keeper(surface);
    surface.SetPen(graphics::Pen{kFigureBlack});
    surface.SetBrush(graphics::Brush{kFigureWhite, graphics::FillStyle::Solid});
    surface.DrawRectangle(graphics::Rect{0, height, width, 0});

    // The direction is set before the height and width are read, and it stays at 0 in the caller's
    // section afterwards.
    section.SetDirection(0);
    const double sectionHeight = section.GetHeight();
    const double sectionWidth = section.GetWidth();
    // The negated comparisons also catch NaN; the frame then stays white, and the divisions below
    // are not reached.
    if (!(sectionHeight > 0.0) || !(sectionWidth > 0.0)) return;
    // The tighter direction decides and leaves a tenth of the frame free: a frame 3000 wide and
    // 2000 high with a section 200 wide and 100 high gives min(18, 13.5) = 13.5.
    const double s = std::min(0.9 * height / sectionHeight, 0.9 * width / sectionWidth);
    const int cx = width / 2;
    const int cy = height / 2;
    const int hx = TruncUnits(section.GetShapeWidth() * s) / 2;
    const int hy = TruncUnits(section.GetShapeHeight() * s) / 2;

    surface.SetBrush(graphics::Brush{kFigureConcrete, graphics::FillStyle::Solid});
    // The corner is passed as a full ellipse width, hence twice the radius.
    DrawOutline(surface, section, cx, cy, hx, hy, TruncUnits(2.0 * section.GetRadius() * s));
    if (section.IsHollow() != 0) {
        surface.SetBrush(graphics::Brush{kFigureWhite, graphics::FillStyle::Solid});
        DrawOutline(surface, section, cx, cy, TruncUnits(section.GetShapeHollowWidth() * s) / 2,
                    TruncUnits(section.GetShapeHollowHeight() * s) / 2, TruncUnits(2.0 * section.GetHollowRadius() * s));
    }

    surface.SetPen(graphics::Pen{kFigureBar});
    surface.SetBrush(graphics::Brush{kFigureBar, graphics::FillStyle::Solid});
    for (int side = 0; side < 4; ++side) {
        // `face` chooses whose bars are read while `side` still decides where they go, so a
        // borrowed layout is drawn mirrored on the opposite edge.
        int face = side;
        if (side == kFaceLower && layouts[kFaceLower] == nullptr) face = kFaceUpper;
        if (side == kFaceRight && layouts[kFaceRight] == nullptr) face = kFaceLeft;
        const CRcSteelBarRectangleLevel2* layout = layouts[static_cast<std::size_t>(face)];
        if (layout == nullptr) continue;
        // The count comes from the section and may differ from what the layout holds, hence the
        // null test on the layer.
        for (int k = 0; k < section.GetLayerCount(face); ++k) {
            const CRcSteelBarSuitePosition* layer = layout->GetLayer(k);
            if (layer == nullptr || !(layer->GetLayerArea() > 0.0)) continue;
            const int d = TruncUnits(layer->GetCover() * s);
            const int radius = BarRadiusUnits(layer->GetBarArea(), s, 2);
            for (int j = 0; j < layer->GetBarCount(); ++j) {
                const int t = TruncUnits(layer->GetBarPosition(j) * s);
                Point centre;
                switch (side) {
                // With y upward the cover is subtracted at the top and right edges and added at
                // the bottom and left: cy = 1000, hy = 900 and d = 50 put an upper bar at y =
                // 1850.
                case kFaceUpper: centre = {cx + t, cy + hy - d}; break;
                case kFaceLower: centre = {cx + t, cy - hy + d}; break;
                case kFaceLeft: centre = {cx - hx + d, cy + t}; break;
                default: centre = {cx + hx - d, cy + t}; break;
                }
                DrawBarDisc(surface, centre, radius);
            }
        }
    }
}

}  // namespace rebardetail
