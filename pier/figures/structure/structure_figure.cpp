/*
 * Turns the pier model into lines and text on a surface. The two short entries only prepare the
 * offset and call DrawStructureFigureEx, which places the figure, copies the model, lays the
 * figure out and then draws. The stages hand over through the shared figure context, so scale and
 * anchors hold for this figure only once the layout has succeeded. The flags then pick the
 * column's outline, a single footing view or the two rows, and DrawStructureView builds each view
 * or row from its flags.
 */
#include "pier/figures/structure/structure_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/structure/footing_outline.h"
#include "pier/figures/structure/ground_water.h"
#include "pier/figures/structure/pier_body.h"
#include "pier/figures/structure/pile_drawing.h"
#include "pier/figures/structure/structure_dimensions.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_flags.h"
#include "pier/figures/structure/structure_layout.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cstdlib>

namespace pier::figures {

namespace {

constexpr graphics::Colour kFailureBackground{255, 0, 0};
constexpr int kTitleBoxWidth = 200;

// The drawing's area filled white and the failure text on red in the middle of the part of it that
// the caller's area shows (the view's client area, unscrolled; the report's box).
void ShowFailure(graphics::DrawingSurface& surface, const graphics::Rect& area, graphics::Size size) {
    // Figure y grows upward, so (0, height) is the top-left corner and (width, 0) the
    // bottom-right. ToSurface depends on the placement, so PlaceFigure must have run before.
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const graphics::Point corner1 = c.ToSurface(0, size.height), corner2 = c.ToSurface(size.width, 0);
    surface.FillRectangle({corner1.x, corner1.y, corner2.x, corner2.y}, kFigureWhite);
    // The smaller of drawing and area keeps the text in sight: a drawing 1000 wide in an area 600
    // wide centres it within the first 600. The absolute values allow for areas whose top and
    // bottom run either way.
    const graphics::Size shown{std::min(size.width, std::abs(area.right - area.left)),
                               std::min(size.height, std::abs(area.top - area.bottom))};
    const std::optional<graphics::Colour> background = surface.GetTextBackground();
    surface.SetTextBackground(kFailureBackground);
    graphics::DrawFigureTextInBox(surface, {0, size.height}, shown, kStructureFigureFailure, 4);
    surface.SetTextBackground(background);
}

void DrawCentreLine(graphics::DrawingSurface& surface, int x, int bottomY, int topY) {
    const graphics::Pen previous = surface.GetPen();
    surface.SetPen(CentreLinePen());
    graphics::DrawFigureLine(surface, x, bottomY, x, topY);
    surface.SetPen(previous);
}

}  // namespace

void DrawStructureFigure(CTarvoPCalc& model, graphics::DrawingSurface& surface, const graphics::Rect& area,
                         graphics::Size size) {
    // Offset zero, since the area's own left and top already place the figure.
    DrawStructureFigureEx(model, surface, {0, 0}, area, size, 0);
}

void DrawStructureFigureAt(CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& area,
                           graphics::Size size) {
    // The corner must be read before it is cleared. Left in the rectangle as well, it would count
    // twice, once as offset and once as the figure's origin.
    const graphics::Point offset{area.left, area.top};
    area.left = 0;
    area.top = 0;
    DrawStructureFigureEx(model, surface, offset, area, size, 0);
}

int DrawStructureFigureEx(CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Point offset,
                          const graphics::Rect& area, graphics::Size size, int flags) {
    // Puts the surface's state back on every way out, the refusal included.
    const graphics::SurfaceStateKeeper keep(surface);
    graphics::FigureContext& c = graphics::GetFigureContext();
    // Placement comes first because ShowFailure converts points through it, and the model copies
    // come before the layout, which reads its dimensions from them.
    graphics::PlaceFigure(c, offset, area, size);
    LoadFigureModel(model);
    if (!LayoutStructureFigure(model, surface, size.width, size.height, flags)) {
        ShowFailure(surface, area, size);
        return 0;
    }
    const graphics::FigureAnchors& a = c.anchors;
    // The column flag wins over the single-view flag, in the same order as in
    // LayoutStructureFigure.
    if (flags & kStructureColumnFigure) {
        DrawColumnFigureOutline(surface);
    } else if (flags & kStructureSingleView) {
        // The single-view layout sets no upperRowTop; that does no harm, as DrawStructureView
        // returns before it uses topY.
        DrawStructureView(model, surface, a.upperRowBase, a.upperRowTop, flags, 0);
    } else {
        DrawStructureView(model, surface, a.upperRowBase, a.upperRowTop, flags | kStructureUpperRow, 0);
        const StructureDims d = ReadStructureDims();
        // Either lower-row set holds one body, the matching footing, the piles and the ground
        // heights, but not full dimensions, so titles and body widths appear in the upper row
        // only.
        const int lower = d.stepAcross ? kStructureLowerRowStepAcross : kStructureLowerRowStepAlong;
        DrawStructureView(model, surface, a.lowerRowBase, a.lowerRowTop, flags | lower, 1);
        DrawWaterLevels(model, surface, a.upperRowBase);
    }
    return 1;
}

void DrawStructureView(CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY, int topY, int flags,
                       int row) {
    const graphics::SurfaceStateKeeper keep(surface);
    const bool single = (flags & kStructureSingleView) != 0;
    if (!single) DrawPierBody(model, surface, baseY, flags);
    DrawStructureFooting(model, surface, baseY, flags, row);
    if (single) return;

    const graphics::FigureContext& c = graphics::GetFigureContext();
    const graphics::FigureAnchors& a = c.anchors;
    // The centre lines run five line heights below the base, and further by the room the piles
    // take.
    const int bottom = baseY - LineHeights(5.0) - PileDrawingAllowance(model);
    // With full dimensions the centre line must reach past the dimension chains above the body to
    // the title; without them one line height above the top is enough.
    const int titleY = (flags & kStructureFullDimensions) ? topY + LineHeights(6.5) : topY + c.lineHeight;
    if (flags & kStructureView1Body) DrawCentreLine(surface, a.firstViewCentre, bottom, titleY);
    if (flags & kStructureView2Body) DrawCentreLine(surface, a.secondViewCentre, bottom, titleY);
    if (flags & kStructureFullDimensions) {
        const graphics::Size box{kTitleBoxWidth, c.lineHeight};
        if (flags & kStructureView1Body)
            graphics::DrawFigureTextInBox(surface, {a.firstViewCentre - kTitleBoxWidth / 2, titleY}, box, "橋軸方向", 4);
        if (flags & kStructureView2Body)
            graphics::DrawFigureTextInBox(surface, {a.secondViewCentre - kTitleBoxWidth / 2, titleY}, box, "橋軸直角方向", 4);
        DrawBodyWidthDimensions(model, surface, baseY, topY);
    }
    DrawFootingDimensions(model, surface, baseY, flags);
}

void DrawColumnFigureOutline(graphics::DrawingSurface& surface) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const graphics::FigureAnchors& a = c.anchors;
    const StructureDims d = ReadStructureDims();
    const int base = a.upperRowBase;
    // Height from the column's base to the beam top: with Hb 12, columnBase 2 and a scale of 50
    // the top lies 500 units above the base.
    const int top = base + ToFigure(d.Hb - d.columnBase);
    const graphics::Pen previous = surface.GetPen();
    surface.SetPen(OutlinePen());
    FigurePath path(surface, a.firstViewLeft, base);
    path.LineTo(a.firstViewLeft, top);
    path.LineTo(a.firstViewRight, top);
    path.LineTo(a.firstViewRight, base);
    // The path leaves the bottom open. The base line closes it and is drawn with the surface's
    // earlier pen, not the outline pen.
    surface.SetPen(previous);
    // Half a line height is also the left anchor that LayoutColumnFigure sets, so the base line
    // starts at figure x = 0.
    const int overhang = graphics::ToCoordinate(c.lineHeight / 2.0);
    graphics::DrawFigureLine(surface, a.firstViewLeft - overhang, base, a.firstViewRight + overhang, base);
}

}  // namespace pier::figures
