/*
 * Draws two plans about the footing's centre, both scaled through the shared figure context. For
 * the footing plan, LayoutFootingPlanFigure stores scale and centre there and
 * DrawFootingPlanFigure reads them back, so the layout has to follow BeginPierFigure and precede
 * any drawing. DrawPileLayoutFigure sets the context's scale itself and then passes the centre and
 * a column mark to DrawPileLayoutPlan, which takes the scale from the context.
 */
#include "pier/figures/members/footing/footing_plan_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/pile_plan.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/members/footing/plan_marks.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace pier::figures {

namespace {

using graphics::DrawFigureDimension;
using graphics::DrawFigureLine;
using graphics::ToCoordinate;


// The footing's extents along the bridge axis (x) and across it (y).
struct PlanExtents {
    double x = 0.0, y = 0.0;
};
// F1 is the length along the step profile and F2 the one across it, so they change places when the
// steps run across the bridge axis.
PlanExtents FootingExtents(const StructureDims& d) { return d.stepAcross ? PlanExtents{d.F2, d.F1} : PlanExtents{d.F1, d.F2}; }

// The step lines of the plan: at the distances of the profile's step points from the thin end,
// those inside the footing, each once.
std::vector<double> StepLineDistances(const StructureDims& d, double extent) {
    std::vector<double> at;
    double a = 0.0;
    for (const double part : {d.fL1, d.fs1, d.fL2, d.fs2}) {
        a += part;
        if (a > 1e-6 && a < extent - 1e-6 && (at.empty() || a - at.back() > 1e-6)) at.push_back(a);
    }
    return at;
}

void DrawStepLines(graphics::DrawingSurface& surface, const StructureDims& d, double extent, int xl, int xr, int yt,
                   int yb) {
    for (const double a : StepLineDistances(d, extent)) {
        const int shift = ToFigure(a);
        // The step position selects the edge from which distances are measured: 1 from the top
        // downwards, 3 from the bottom upwards, 2 from the right, and any other value from the
        // left.
        switch (d.stepPosition) {
        case 1: DrawFigureLine(surface, xl, yt - shift, xr, yt - shift); break;
        case 3: DrawFigureLine(surface, xl, yb + shift, xr, yb + shift); break;
        case 2: DrawFigureLine(surface, xr - shift, yt, xr - shift, yb); break;
        default: DrawFigureLine(surface, xl + shift, yt, xl + shift, yb); break;
        }
    }
}

}  // namespace

void LayoutFootingPlanFigure(int width, int height) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    const StructureDims d = ReadStructureDims();
    const PlanExtents L = FootingExtents(d);
    // Margin a is kept free on the right and below, where the dimensions stand; the smaller b on
    // the left and above.
    const int a = Mm(4.0) + 2 * c.lineHeight;
    const int b = c.lineHeight + Mm(4.0);
    // With a = 100, b = 60, a box of 960 by 960 and a footing of 8000 by 4000, the width allows
    // 0.1 and the height 0.2, so the scale is 0.1. The centre then lies at x = 0 + 60 + 400 = 460
    // and y = 200 + 100 + 200 = 500.
    c.scale = std::min((width - a - b) / L.x, (height - a - b) / L.y);
    c.anchors.firstViewCentre = (width - ToCoordinate(L.x * c.scale) - a - b) / 2 + b + ToCoordinate(L.x * c.scale / 2.0);
    c.anchors.upperRowBase = (height - ToCoordinate(L.y * c.scale) - a - b) / 2 + a + ToCoordinate(L.y * c.scale / 2.0);
}

void DrawFootingPlanFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& box) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginPierFigure(model, surface, box);
    LayoutFootingPlanFigure(size.width, size.height);
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const double s = c.scale;
    // The layout divides without checking: a footing with no extents gives an infinite or NaN
    // scale, and a box smaller than the margins a negative one. All of them end here.
    if (!(s > 0.0) || !std::isfinite(s)) return;
    const int lh = c.lineHeight;
    const StructureDims d = ReadStructureDims();
    const PlanExtents L = FootingExtents(d);
    const int cx = c.anchors.firstViewCentre, cy = c.anchors.upperRowBase;
    const int xl = cx - ToCoordinate(L.x * s / 2.0), xr = cx + ToCoordinate(L.x * s / 2.0);
    const int yt = cy + ToCoordinate(L.y * s / 2.0), yb = cy - ToCoordinate(L.y * s / 2.0);
    const int two = 2 * Mm(1.0);
    // The section marks reach to these lines, one line height and 2 mm outside the footing; the
    // dimension lines are placed further out from them.
    const int xL = xl - two - lh, xR = xr + two + lh, yT = yt + two + lh, yB = yb - two - lh;

    surface.SetPen(OutlinePen());
    DrawFigureRectangle(surface, xl, yt, xr, yb);
    // Either choice yields F1, the length along which the step distances were added up.
    DrawStepLines(surface, d, d.stepAcross ? L.y : L.x, xl, xr, yt, yb);

    surface.SetPen(ThinPen());
    // The column is offset from the footing's centre, so its marks and the check sections use xc
    // and yc, while outline and piles use cx and cy.
    const int xc = cx + ToCoordinate(d.Cx * s), yc = cy + ToCoordinate(d.Cy * s);
    if (d.circular) {
        graphics::DrawFigureCircle(surface, xc, yc, ToCoordinate(d.B3 * s / 2.0), 1, kFigureGrey);
    } else {
        const int hx = ToCoordinate(d.B3 * s / 2.0), hy = ToCoordinate(d.L3 * s / 2.0);
        const std::array<graphics::Point, 4> corners{{{xc - hx, yc + hy}, {xc + hx, yc + hy}, {xc + hx, yc - hy},
                                                      {xc - hx, yc - hy}}};
        graphics::FillFigurePolygon(surface, corners, kFigureGrey);
    }
    // The cross comes after the grey fill, which would otherwise cover it.
    DrawFigureLine(surface, xc - two, yc, xc + two, yc);
    DrawFigureLine(surface, xc, yc - two, xc, yc + two);
    if (model.GetFoundationType() == 1) DrawPilePlanMarks(surface, cx, cy, s);

    std::array<int, 4> halves{};
    // Half the column width at each of the four check sections, in figure units.
    for (int section = 0; section < 4; ++section)
        halves[static_cast<std::size_t>(section)] = ToCoordinate(calc::GetColumnWidth(model, section) / 2.0 * s);
    graphics::DrawPlanSectionMarks(surface, 4, xc, yc, halves, xL, xR, yT, yB);
    const int gap = Mm(0.8);
    const int xDim = xR + 2 * lh;
    DrawFigureLine(surface, xr + gap, yt, xDim + gap, yt);
    DrawFigureLine(surface, xr + gap, yb, xDim + gap, yb);
    DrawFigureDimension(surface, {xDim, yb}, ToCoordinate(L.y * s), MillimetreText(L.y), 0, kBothHeads);
    const int yDim = yB - 2 * lh;
    DrawFigureLine(surface, xl, yb - gap, xl, yDim - gap);
    DrawFigureLine(surface, xr, yb - gap, xr, yDim - gap);
    DrawFigureDimension(surface, {xl, yDim}, ToCoordinate(L.x * s), MillimetreText(L.x), 1, kBothHeads);

    // The bridge axis runs through the footing's centre and not the column's, and is drawn last
    // with its own pen.
    surface.SetPen(CentreLinePen());
    graphics::DrawFigureArrowLine(surface, xL, cy, xR, cy, 2);
}

void DrawPileLayoutPlan(graphics::DrawingSurface& surface, int centreX, int centreY, const ColumnPlanMark& mark) {
    // Without an arrangement there is no pile plan to build, so this check has to come before
    // PierPilePlan.
    if (GetPierFigureModel().pileArrangement == nullptr) return;
    const double s = graphics::GetFigureContext().scale;
    // The column is passed as a callback, which leaves the moment of drawing it to DrawPilePlan.
    // The mark's centre is already in figure units, while its widths still need the scale.
    graphics::DrawPilePlan(surface, centreX, centreY, PierPilePlan(), mark.foundationType == 1 ? 1 : 0,
                           [&](graphics::DrawingSurface& on) { DrawColumnPlanMark(on, mark, s); });
}

void DrawPileLayoutFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& box) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginPierFigure(model, surface, box);
    graphics::FigureContext& c = graphics::GetFigureContext();
    // t is the room for the chains and overall dimensions, taken from the right and from below; r
    // is a narrow border on every side.
    const int t = ToCoordinate(4.5 * c.lineHeight), r = Mm(0.8);
    const double Lx = model.GetFootingLength(0), Ly = model.GetFootingLength(1);
    // A missing length gets a huge scale so that it never wins the minimum and the other direction
    // decides. With a width of 1000, r = 10, t = 180 and Lx = 8000 the scale across is 800 / 8000
    // = 0.1.
    const double sx = Lx > 0.0 ? (size.width - 2 * r - t) / Lx : 1e20;
    const double sy = Ly > 0.0 ? (size.height - 2 * r - t) / Ly : 1e20;
    // Must be stored before DrawPileLayoutPlan is called, which reads the scale from the context
    // and not from its arguments.
    c.scale = std::min(sx, sy);
    const double s = c.scale;
    const int cx = (size.width - 2 * r - ToCoordinate(Lx * s) - t) / 2 + r + ToCoordinate(Lx * s / 2.0);
    const int cy = t + (size.height - 2 * r - ToCoordinate(Ly * s) - t) / 2 + r + ToCoordinate(Ly * s / 2.0);
    const std::array<double, 2>& offsets = model.GetColumnOffsets();
    ColumnPlanMark mark;
    mark.foundationType = model.GetFoundationType();
    mark.shape = GetPierFigureModel().bodyOption.m_nColumnShape;
    mark.centreX = cx + ToCoordinate(offsets[0] * s);
    mark.centreY = cy + ToCoordinate(offsets[1] * s);
    mark.widthX = model.GetStructPier().m_dB3;
    mark.widthY = model.GetStructPier().m_dL3;
    // For a round column widthX is the diameter, so the radius follows from it and widthY plays no
    // part.
    mark.radius = mark.widthX / 2.0;
    DrawPileLayoutPlan(surface, cx, cy, mark);
}

}  // namespace pier::figures
