/*
 * Draws the hollow inside the column, either as a dotted outline within an elevation or as a
 * separate figure with the column around it and dimensions. DrawHollowPart checks that there is a
 * hollow and picks widths by view; DrawHollowOutline draws the shape and, for the full figure,
 * passes on to HollowDimensions. Levels are measured down from the beam top, and both drawing
 * functions compute them by the same formulas, which have to stay alike for the dimensions to meet
 * the outline.
 */
#include "pier/figures/structure/hollow_part.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_flags.h"
#include "pier/figures/structure/structure_strokes.h"

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::ToCoordinate;

// The dimensions of one hollow figure in the lower row: heights on two lines left of the column's
// face, widths below and above the outline.
void HollowDimensions(graphics::DrawingSurface& surface, const StructureDims& d, int x, int b, int face,
                      double wm, double wt, double wb) {
    const double s = graphics::GetFigureContext().scale;
    const int g = ExtensionGap();
    // From the top: the hollow's top, the end of its upper taper, the start of the lower one and
    // the bottom. With Hb = 10.0, YV = 1.0, HV = 6.0 and HVA = HVB = 0.5 they lie at 9.0, 8.5, 3.5
    // and 3.0 above the base.
    const int ya = b + ToFigure(d.Hb - d.YV);
    const int yb = b + ToFigure(d.Hb - d.YV - d.HVA);
    const int yd = b + ToFigure(d.HVB + d.Hb - d.YV - d.HV);
    const int ye = b + ToFigure(d.Hb - d.YV - d.HV);
    const int beamTop = b + ToFigure(d.Hb);
    const int hm = ToCoordinate(wm * s / 2.0), ht = ToCoordinate(wt * s / 2.0), hb = ToCoordinate(wb * s / 2.0);
    const int x1 = face - LineHeights(1.5), x2 = face - LineHeights(4.0);
    surface.SetPen(ThinPen());

    // The hollow's parts on the inner line, the whole and its depth below the beam top further out.
    DimensionChain inner(surface, graphics::kFigureChainStartRoom, 0);
    // Counts the parts that were really dimensioned. The whole height is added from two parts up,
    // as with a single part it would repeat the same number.
    int drawn = 0;
    if (inner.Link(x1, ye, d.HVB)) ++drawn;
    if (inner.Link(x1, yd, d.HV - d.HVA - d.HVB)) ++drawn;
    if (inner.Link(x1, yb, d.HVA)) ++drawn;
    // A level between the parts exists only where there is a taper.
    if (d.HVB > 0.0) ExtensionAcross(surface, yd, x - hm - g, x1 - g);
    if (d.HVA > 0.0) ExtensionAcross(surface, yb, x - hm - g, x1 - g);
    ExtensionAcross(surface, ya, x - ht - g, x2 - g);
    ExtensionAcross(surface, ye, x - hb - g, x2 - g);
    DimensionChain outer(surface, graphics::kFigureChainStartRoom, 0);
    if (drawn >= 2) outer.Link(x2, ye, d.HV);
    if (outer.Link(x2, ya, d.YV)) ExtensionAcross(surface, beamTop, face - g, x2 - g);

    // Widths: the top over the outline, the bottom and the middle below it.
    if (d.HVA > 0.0 && wt > 0.0) {
        // The top width gets a dimension of its own just where an upper taper makes it a separate
        // part.
        const int y = ya + LineHeights(1.5);
        ExtensionUp(surface, x - ht, ya + g, y + g);
        ExtensionUp(surface, x + ht, ya + g, y + g);
        DimensionChain(surface).Link(x - ht, y, wt);
    }
    bool bottomDrawn = false;
    if (d.HVB > 0.0 && wb > 0.0) {
        const int y = ye - LineHeights(1.5);
        ExtensionUp(surface, x - hb, ye - g, y - g);
        ExtensionUp(surface, x + hb, ye - g, y - g);
        bottomDrawn = DimensionChain(surface).Link(x - hb, y, wb);
    }
    if (wm > 0.0) {
        // The middle width shares the space below the hollow with the bottom width and moves
        // further down when that one was drawn.
        const int y = ye - LineHeights(bottomDrawn ? 4.0 : 1.5);
        ExtensionUp(surface, x - hm, yd - g, y - g);
        ExtensionUp(surface, x + hm, yd - g, y - g);
        DimensionChain(surface).Link(x - hm, y, wm);
    }
}

}  // namespace

// The widths come in the order middle, top, bottom, which is not their order down the figure. The
// view flag is used for the full figure alone, to choose the width of the column around it.
void DrawHollowOutline(graphics::DrawingSurface& surface, int x, int baseY, double middleWidth, double topWidth,
                       double bottomWidth, int flags) {
    const graphics::SurfaceStateKeeper keep(surface);
    const double s = graphics::GetFigureContext().scale;
    const StructureDims d = ReadStructureDims();
    const bool full = (flags & kStructureFullDimensions) != 0;
    const int ya = baseY + ToFigure(d.Hb - d.YV);
    const int yb = baseY + ToFigure(d.Hb - d.YV - d.HVA);
    const int yd = baseY + ToFigure(d.HVB + d.Hb - d.YV - d.HV);
    const int ye = baseY + ToFigure(d.Hb - d.YV - d.HV);
    const int hm = ToCoordinate(middleWidth * s / 2.0);
    const int ht = ToCoordinate(topWidth * s / 2.0);
    const int hb = ToCoordinate(bottomWidth * s / 2.0);
    surface.SetPen(full ? OutlinePen() : DottedPen());
    // Runs down the left side, along the bottom, up the right side and back to its start. Where a
    // taper's height is 0 and its width equals the middle one, its strokes shrink to nothing.
    FigurePath path(surface, x - ht, ya);
    path.LineTo(x - hm, yb);
    path.LineTo(x - hm, yd);
    path.LineTo(x - hb, ye);
    path.LineTo(x + hb, ye);
    path.LineTo(x + hm, yd);
    path.LineTo(x + hm, yb);
    path.LineTo(x + ht, ya);
    path.LineTo(x - ht, ya);
    if (!full) return;

    // The column around it, from the footing's underside to the beam top.
    const double column = (flags & kStructureView1Body) ? d.B3 : d.L3;
    const int half = ToCoordinate(column * s / 2.0);
    surface.SetPen(DottedPen());
    FigurePath outline(surface, x - half, baseY);
    outline.LineTo(x - half, baseY + ToFigure(d.Hb));
    outline.LineTo(x + half, baseY + ToFigure(d.Hb));
    outline.LineTo(x + half, baseY);
    outline.LineTo(x - half, baseY);
    // x - half is the column's left face, from which the height dimensions are set out to the
    // left.
    HollowDimensions(surface, d, x, baseY, x - half, middleWidth, topWidth, bottomWidth);
}

void DrawHollowPart(graphics::DrawingSurface& surface, int x, int baseY, int flags) {
    const StructureDims d = ReadStructureDims();
    // BV has to be positive even when just the view with the L widths is asked for.
    if (!d.hollow || !(d.HV > 0.0) || !(d.BV > 0.0)) return;
    // Passes the view flag by itself, so the full-dimension flag does not turn the outline in an
    // elevation into the dimensioned figure.
    if (flags & kStructureView1Body) DrawHollowOutline(surface, x, baseY, d.BV, d.BVA, d.BVB, kStructureView1Body);
    if (flags & kStructureView2Body) {
        // A circular hollow has its diameters in the B fields.
        if (d.circular) DrawHollowOutline(surface, x, baseY, d.BV, d.BVA, d.BVB, kStructureView2Body);
        else DrawHollowOutline(surface, x, baseY, d.LV, d.LVA, d.LVB, kStructureView2Body);
    }
    if (flags & kStructureFullDimensions) {
        const graphics::FigureContext& c = graphics::GetFigureContext();
        DrawHollowOutline(surface, x, baseY, d.BV, d.BVA, d.BVB, kStructureFullDimensions | kStructureView1Body);
        int captionX = x;
        if (!d.circular) {
            // Half of both column widths plus two line heights: with B3 = 4.0 and L3 = 2.0 the
            // centres are 3.0 and the gap apart, so the columns stand clear of each other. A
            // circular hollow needs no second figure, and its caption stays under the first.
            const int x2 = x + ToFigure((d.B3 + d.L3) / 2.0) + LineHeights(2.0);
            DrawHollowOutline(surface, x2, baseY, d.LV, d.LVA, d.LVB, kStructureFullDimensions | kStructureView2Body);
            captionX = (x + x2) / 2;
        }
        // The box is 200 wide and centred on captionX, one line height below the base.
        graphics::DrawFigureTextInBox(surface, {captionX - 100, baseY - c.lineHeight}, {200, c.lineHeight}, "中空部", 4);
    }
}

}  // namespace pier::figures
