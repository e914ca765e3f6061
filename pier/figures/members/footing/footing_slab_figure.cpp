/*
 * Draws in plan the part of a footing between one outer edge and the column's centre line, with
 * the column, the piles, a grey check zone and dimensions. ReadSlab first brings the slab record
 * and the model into one geometry that is oriented alike for all sides, so the later steps always
 * have the outer edge on the left and the column centre on the right. The scale is then fitted to
 * the box and the coordinates follow from it. The zone is filled before the piles so that it does
 * not cover them, and its limits are kept for the dimensions.
 */
#include "pier/figures/members/footing/footing_slab_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/members/footing/plan_marks.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace pier::figures {

namespace {

using graphics::DrawFigureDimension;
using graphics::DrawFigureLine;
using graphics::ToCoordinate;


// What the slab figure reads of the slab record and the model, in metres.
struct SlabGeometry {
    double length = 0.0;       // outer footing edge to the column centre
    double width = 0.0;        // the footing across the span
    double columnAlong = 0.0;  // the column's check widths along the span and across it
    double columnAcross = 0.0;
    double outlineAlong = 0.0; // its entered widths (the outline)
    double outlineAcross = 0.0;
    double A = 0.0;            // the strip's lower edge to the column centre
    // Where the diagonal tension bars count: in front of the column, and beside it on each side.
    double barFront = 0.0, barLower = 0.0, barUpper = 0.0;
    // The check zone: its depth from the column face and its widths beside the column.
    double checkDistance = 0.0, checkLower = 0.0, checkUpper = 0.0;
    int spanAxis = 0;  // 0 the span runs along the bridge axis
    int walk = 1;      // +1 rows walked from the first, -1 from the last
    int crossSign = 1; // +1 cross coordinates drawn upward
};

SlabGeometry ReadSlab(const CTarvoPCalc& model, const CFootingSlabRoot& root, int slab) {
    SlabGeometry g;
    g.spanAxis = calc::GetFootingSectionDirection(slab);
    // The walk sign also turns the coordinates along the span, so that the slab's own side of the
    // column comes out negative in DrawSlabPiles.
    g.walk = slab == 0 || slab == 2 ? 1 : -1;
    g.crossSign = slab == 1 || slab == 2 ? 1 : -1;
    const double seen = root.m_dValues19to22[3];
    // Half the column's check width is added to reach the centre: a value of 2.0 with a column 1.0
    // wide gives a length of 2.5.
    g.length = root.m_dValue16 + seen / 2.0;
    g.width = root.m_dValue17;
    g.columnAlong = seen;
    g.columnAcross = g.spanAxis == 0 ? root.m_dValue26 : root.m_dValue25;
    const CTarvoStructPier& pier = model.GetStructPier();
    g.outlineAlong = g.spanAxis == 0 ? pier.m_dB3 : pier.m_dL3;
    g.outlineAcross = g.spanAxis == 0 ? pier.m_dL3 : pier.m_dB3;
    const double across = model.GetFootingLength(1 - g.spanAxis) / 2.0;
    const double offset = model.GetColumnOffset(1 - g.spanAxis);
    // The offset's sign here must agree with crossSign, or the column would shift against the
    // piles. With a half width of 3.0 and an offset of 0.2, slabs 1 and 2 (drawn upward) give 3.2,
    // and slabs 0 and 3 give 2.8.
    switch (slab) {
    case 0: g.A = across - offset; break;
    case 1: g.A = across + offset; break;
    case 2: g.A = across + offset; break;
    default: g.A = across - offset; break;
    }
    g.barFront = root.m_faces[0].m_dRange;
    g.barLower = root.m_faces[1].m_dRange;
    g.barUpper = root.m_faces[2].m_dRange;
    // Half the value is rounded to whole millimetres, halves away from zero: 1.625 gives 0.8125
    // and then 0.813.
    g.checkDistance = std::round(root.m_dValues19to22[0] / 2.0 * 1000.0) / 1000.0;
    g.checkLower = root.m_faces[1].m_dL / 2.0;
    g.checkUpper = root.m_faces[2].m_dL / 2.0;
    return g;
}

void DrawSlabPiles(graphics::DrawingSurface& surface, const CTarvoPCalc& model, const SlabGeometry& g, int xc, int ym) {
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    const double s = graphics::GetFigureContext().scale;
    const int r = ToCoordinate(piles.m_dDiameter * s / 2.0);
    const int along = g.spanAxis, cross = 1 - g.spanAxis;
    const int rows = piles.GetRowCount(along);
    const double offset = model.GetColumnOffset(along);
    for (int k = 0; k < rows; ++k) {
        const int row = g.walk > 0 ? k : rows - 1 - k;
        // w is the row's distance from the column centre, negative on the slab's side, and the
        // walk goes from the outer edge inward. Rows at −2, 0 and 2 with an offset of 0.5 and walk
        // −1 give −1.5, then 0.5, which ends the loop. Stopping there relies on row positions in
        // ascending order; a row exactly on the centre is still drawn.
        const double w = (piles.GetRowPosition(along, row) - offset) * g.walk;
        if (w > 0.0) break;
        const int x = xc + ToCoordinate(w * s);
        for (int j = 0; j < piles.GetRowCount(cross); ++j) {
            // The presence test takes the axis 0 row first, so the indices swap when the span runs
            // along axis 1.
            const int present = along == 0 ? piles.IsPilePresent(row, j) : piles.IsPilePresent(j, row);
            if (present == 0) continue;
            // Cross positions count from the middle of the footing's width, so they start from ym
            // and not from the column's centre.
            const int y = ym + g.crossSign * ToCoordinate(piles.GetRowPosition(cross, j) * s);
            graphics::DrawFigureCircle(surface, x, y, r, 0, kFigureBlack);
        }
    }
}

}  // namespace

void DrawFootingSlabFigure(graphics::DrawingSurface& surface, const graphics::Rect& box, const CTarvoPCalc& model,
                           int slab, int barZone) {
    const CFootingSlabRoot* root = model.GetFootingSlabRoot(slab);
    if (root == nullptr) return;
    const SlabGeometry g = ReadSlab(model, *root, slab);
    // The check section and the entered outline are both drawn, so the wider of the two decides
    // how far the figure extends beyond the column's centre.
    const double reach = g.length + std::max(g.columnAlong, g.outlineAlong) / 2.0;
    // The negated comparisons also turn away NaN. Both values divide in the scale below, and
    // returning here leaves the surface untouched.
    if (!(g.width > 0.0) || !(reach > 0.0)) return;

    const graphics::SurfaceStateKeeper keep(surface);
    LoadFigureModel(model);
    const graphics::Size size = BeginMemberFigure(surface, box);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const int lh = c.lineHeight;
    const int a = ToCoordinate(1.5 * lh), gap3 = Mm(3.0), f = Mm(0.8);
    // The amounts taken off make room for the dimensions, and the smaller ratio keeps both extents
    // in the box: with 80 taken off a 400 by 300 box, a width of 5 and a reach of 4, the ratios
    // are 44 and 80, and 44 is used.
    c.scale = std::min((size.height - 3 * a - gap3 - f) / g.width, (size.width - 3 * a - gap3 - f) / reach);
    const double s = c.scale;
    // A box smaller than the room for the dimensions gives a scale that is not positive, and
    // nothing more is drawn.
    if (!(s > 0.0)) return;
    // Two dimension lines stand below the plan, hence 2 * a; the height left over after scaling is
    // shared equally between bottom and top.
    const int yb = 2 * a + (size.height - ToCoordinate(g.width * s) - gap3 - f - 3 * a) / 2 + f;
    const int yt = yb + ToCoordinate(g.width * s), ym = yb + ToCoordinate(g.width * s / 2.0);
    const int xl = a + (size.width - ToCoordinate(reach * s) - gap3 - f - 3 * a) / 2 + gap3;
    const int xc = xl + ToCoordinate(g.length * s);
    const int yc = yb + ToCoordinate(g.A * s);
    const int colLeft = xc - ToCoordinate(g.columnAlong * s / 2.0), colRight = xc + ToCoordinate(g.columnAlong * s / 2.0);
    const int colBottom = yc - ToCoordinate(g.columnAcross * s / 2.0), colTop = yc + ToCoordinate(g.columnAcross * s / 2.0);

    surface.SetPen(OutlinePen());
    // The right side stays open because the slab is cut at the column's centre, where the thin
    // line below runs over the full height.
    FigurePath outline(surface, xc, yb);
    outline.LineTo(xl, yb);
    outline.LineTo(xl, yt);
    outline.LineTo(xc, yt);
    surface.SetPen(ThinPen());
    DrawFigureLine(surface, xc, 0, xc, size.height);
    DrawFigureRectangle(surface, colLeft, colBottom, colRight, colTop);
    // This adds the column's entered outline to the check section's rectangle. Shape 1 uses only
    // the radius and other shapes only the widths, so all three are filled.
    ColumnPlanMark mark;
    mark.shape = GetPierFigureModel().bodyOption.m_nColumnShape;
    mark.centreX = xc;
    mark.centreY = yc;
    mark.widthX = g.outlineAlong;
    mark.widthY = g.outlineAcross;
    mark.radius = model.GetStructPier().m_dB3 / 2.0;
    DrawColumnPlanMark(surface, mark, s);

    int P = 0, low = 0, high = 0;
    double zoneLength = 0.0;
    if (barZone != 0) {
        zoneLength = g.columnAlong / 2.0 + g.barFront;
        P = xc - ToCoordinate(zoneLength * s);
        // With A = 3.0, a column 1.0 across and 0.5 of bar range on each side, the strip runs from
        // 2.0 to 4.0 above the slab's lower edge.
        low = yb + ToCoordinate((g.A - g.columnAcross / 2.0 - g.barLower) * s);
        high = low + ToCoordinate((g.columnAcross + g.barLower + g.barUpper) * s);
        // The corners follow the boundary in order: down the centre line to the strip, around it,
        // on to the lower edge and back along the outer edge. Another order would make the polygon
        // cross itself.
        const std::array<graphics::Point, 8> zone{
            {{xc, yt}, {xc, high}, {P, high}, {P, low}, {xc, low}, {xc, yb}, {xl, yb}, {xl, yt}}};
        graphics::FillFigurePolygon(surface, zone, kFigureGrey);
    } else {
        zoneLength = g.checkDistance + g.columnAlong / 2.0;
        P = xc - ToCoordinate(zoneLength * s);
        low = yb + ToCoordinate((g.A - g.columnAcross / 2.0 - g.checkLower) * s);
        high = low + ToCoordinate((g.checkUpper + g.columnAcross + g.checkLower) * s);
        // The boundary steps around the left half of the column's check section, so the column
        // itself stays unshaded.
        const std::array<graphics::Point, 8> zone{{{xc, high},
                                                   {xc, colTop},
                                                   {colLeft, colTop},
                                                   {colLeft, colBottom},
                                                   {xc, colBottom},
                                                   {xc, low},
                                                   {P, low},
                                                   {P, high}}};
        graphics::FillFigurePolygon(surface, zone, kFigureGrey);
    }
    DrawSlabPiles(surface, model, g, xc, ym);

    // Dimensions, each with its extension lines 0.8 mm off the drawing.
    const int yLength = yt + gap3;
    DrawFigureLine(surface, xl, yt + f, xl, yLength + f);
    DrawFigureLine(surface, xc, yt + f, xc, yLength + f);
    DrawFigureDimension(surface, {xl, yLength}, xc - xl, MillimetreText(g.length), 1, kBothHeads);
    const int xWidth = xl - gap3;
    DrawFigureLine(surface, xl - f, yb, xWidth - f, yb);
    DrawFigureLine(surface, xl - f, yt, xWidth - f, yt);
    DrawFigureDimension(surface, {xWidth, yb}, yt - yb, MillimetreText(g.width), 0, kBothHeads);
    DrawFigureLine(surface, colLeft, colBottom - f, colLeft, yb - a - f);
    // This dimension spans only from the column's face to its centre, so the factor 500 gives half
    // the width in millimetres: 1.2 m is shown as 600.
    DrawFigureDimension(surface, {colLeft, yb - a}, xc - colLeft, FormatNumberTrimmed("%10.0f", g.columnAlong * 500.0), 1,
                        kBothHeads);
    // The zone can reach below the footing's edge, so the extension line starts under the lower of
    // the two.
    DrawFigureLine(surface, P, std::min(low, yb) - f, P, yb - 2 * a - f);
    DrawFigureDimension(surface, {P, yb - 2 * a}, xc - P, MillimetreText(zoneLength), 1, kBothHeads);
    DrawFigureLine(surface, colRight + f, colBottom, colRight + a + f, colBottom);
    DrawFigureLine(surface, colRight + f, colTop, colRight + a + f, colTop);
    DrawFigureDimension(surface, {colRight + a, colBottom}, colTop - colBottom, MillimetreText(g.columnAcross), 0,
                        kBothHeads);
    // The label's width is summed in metres from the same parts as low and high, which keeps the
    // rounding of the coordinates out of the printed value.
    const double zoneWidth = barZone != 0 ? g.columnAcross + g.barLower + g.barUpper
                                          : g.checkUpper + g.columnAcross + g.checkLower;
    DrawFigureLine(surface, colRight + f, low, colRight + 2 * a + f, low);
    DrawFigureLine(surface, colRight + f, high, colRight + 2 * a + f, high);
    DrawFigureDimension(surface, {colRight + 2 * a, low}, high - low, MillimetreText(zoneWidth), 0, kBothHeads);

    if (barZone != 0) {
        graphics::DrawFigureTextInBox(surface, {P, yc + lh / 2}, {100, lh}, "(C)", 3);
        graphics::DrawFigureTextInBox(surface, {P, low + lh}, {xc - P, lh}, "(L)", 1);
        graphics::DrawFigureTextInBox(surface, {P, high}, {xc - P, lh}, "(R)", 1);
    }
}

}  // namespace pier::figures
