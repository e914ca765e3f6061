#include "pier/figures/members/footing/footing_plan_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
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
        switch (d.stepPosition) {
        case 1: DrawFigureLine(surface, xl, yt - shift, xr, yt - shift); break;
        case 3: DrawFigureLine(surface, xl, yb + shift, xr, yb + shift); break;
        case 2: DrawFigureLine(surface, xr - shift, yt, xr - shift, yb); break;
        default: DrawFigureLine(surface, xl + shift, yt, xl + shift, yb); break;
        }
    }
}

// The arrow and the letter of a check section at one end of its line.
void DrawSectionEnds(graphics::DrawingSurface& surface, const CTarvoPCalc& model, int xc, int yc, int xL, int xR,
                     int yT, int yB) {
    const double s = graphics::GetFigureContext().scale;
    const int lh = graphics::GetFigureContext().lineHeight;
    const int u = Mm(1.0), arrow = Mm(5.0);
    const char* const letters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ"};
    for (int section = 0; section < 4; ++section) {
        const int half = ToCoordinate(calc::GetColumnWidth(model, section) / 2.0 * s);
        const graphics::Size text = surface.GetTextExtent(letters[section]);
        if (section < 2) {
            const int sign = section == 0 ? -1 : 1;
            const int x = xc + sign * half;
            DrawFigureLine(surface, x, yT, x, yB);
            for (const int y : {yT, yB}) graphics::DrawFigureArrowLine(surface, x + sign * arrow, y, x, y, 1);
            const int tx = section == 0 ? x - text.width - u : x + u;
            graphics::DrawFigureText(surface, tx, yT - u, letters[section]);
            graphics::DrawFigureText(surface, tx, yB + lh + u, letters[section]);
        } else {
            const int sign = section == 2 ? 1 : -1;
            const int y = yc + sign * half;
            DrawFigureLine(surface, xL, y, xR, y);
            for (const int x : {xL, xR}) graphics::DrawFigureArrowLine(surface, x, y + sign * arrow, x, y, 1);
            const int ty = section == 2 ? y + text.height + u : y - u;
            graphics::DrawFigureText(surface, xL + u, ty, letters[section]);
            graphics::DrawFigureText(surface, xR - text.width - u, ty, letters[section]);
        }
    }
}

// A chain of the pile rows between the two edges (coordinates from the footing centre, in order):
// along (horizontal) at level `at`, or across (vertical, the coordinates drawn downward) at x `at`.
void DrawRowChain(graphics::DrawingSurface& surface, const std::vector<double>& points, int centre, int at,
                  int horizontal, int extensionFrom) {
    const double s = graphics::GetFigureContext().scale;
    const int gap = Mm(0.8);
    int free = graphics::kFigureChainStartRoom, side = 0;
    for (const SpacingLink& link : GroupSpacings(points)) {
        const double start = points[link.first];
        const double end = start + link.Length();
        if (link.spacing > 0.0) {
            std::string text = MillimetreText(link.spacing);
            if (link.count > 1)
                text = std::to_string(link.count) + " @ " + text + "=" + MillimetreText(link.Length());
            if (horizontal != 0) {
                graphics::DrawFigureDimensionValue(surface, free, side, centre + ToCoordinate(s * start), at,
                                                   link.Length(), 1, text, 1, kBothHeads);
            } else {
                graphics::DrawFigureDimensionValue(surface, free, side, at, centre - ToCoordinate(s * end),
                                                   link.Length(), 0, text, 1, kBothHeads);
            }
        }
        if (horizontal != 0) {
            const int x = centre + ToCoordinate(s * end);
            DrawFigureLine(surface, x, extensionFrom - gap, x, at - gap);
        } else {
            const int y = centre - ToCoordinate(s * end);
            DrawFigureLine(surface, extensionFrom + gap, y, at + gap, y);
        }
    }
}

std::vector<double> RowPoints(const CTarvoPileArrangement& piles, int axis, double extent) {
    std::vector<double> points{-extent / 2.0};
    for (int i = 0; i < piles.GetRowCount(axis); ++i) points.push_back(piles.GetRowPosition(axis, i));
    points.push_back(extent / 2.0);
    return points;
}

}  // namespace

void LayoutFootingPlanFigure(int width, int height) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    const StructureDims d = ReadStructureDims();
    const PlanExtents L = FootingExtents(d);
    const int a = Mm(4.0) + 2 * c.lineHeight;
    const int b = c.lineHeight + Mm(4.0);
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
    if (!(s > 0.0) || !std::isfinite(s)) return;
    const int lh = c.lineHeight;
    const StructureDims d = ReadStructureDims();
    const PlanExtents L = FootingExtents(d);
    const int cx = c.anchors.firstViewCentre, cy = c.anchors.upperRowBase;
    const int xl = cx - ToCoordinate(L.x * s / 2.0), xr = cx + ToCoordinate(L.x * s / 2.0);
    const int yt = cy + ToCoordinate(L.y * s / 2.0), yb = cy - ToCoordinate(L.y * s / 2.0);
    const int two = 2 * Mm(1.0);
    const int xL = xl - two - lh, xR = xr + two + lh, yT = yt + two + lh, yB = yb - two - lh;

    surface.SetPen(OutlinePen());
    DrawFigureRectangle(surface, xl, yt, xr, yb);
    DrawStepLines(surface, d, d.stepAcross ? L.y : L.x, xl, xr, yt, yb);

    surface.SetPen(ThinPen());
    const int xc = cx + ToCoordinate(d.Cx * s), yc = cy + ToCoordinate(d.Cy * s);
    if (d.circular) {
        graphics::DrawFigureCircle(surface, xc, yc, ToCoordinate(d.B3 * s / 2.0), 1, kFigureGrey);
    } else {
        const int hx = ToCoordinate(d.B3 * s / 2.0), hy = ToCoordinate(d.L3 * s / 2.0);
        const std::array<graphics::Point, 4> corners{{{xc - hx, yc + hy}, {xc + hx, yc + hy}, {xc + hx, yc - hy},
                                                      {xc - hx, yc - hy}}};
        graphics::FillFigurePolygon(surface, corners, kFigureGrey);
    }
    DrawFigureLine(surface, xc - two, yc, xc + two, yc);
    DrawFigureLine(surface, xc, yc - two, xc, yc + two);
    if (model.GetFoundationType() == 1) DrawPilePlanMarks(surface, cx, cy, s);

    DrawSectionEnds(surface, model, xc, yc, xL, xR, yT, yB);
    const int gap = Mm(0.8);
    const int xDim = xR + 2 * lh;
    DrawFigureLine(surface, xr + gap, yt, xDim + gap, yt);
    DrawFigureLine(surface, xr + gap, yb, xDim + gap, yb);
    DrawFigureDimension(surface, {xDim, yb}, ToCoordinate(L.y * s), MillimetreText(L.y), 0, kBothHeads);
    const int yDim = yB - 2 * lh;
    DrawFigureLine(surface, xl, yb - gap, xl, yDim - gap);
    DrawFigureLine(surface, xr, yb - gap, xr, yDim - gap);
    DrawFigureDimension(surface, {xl, yDim}, ToCoordinate(L.x * s), MillimetreText(L.x), 1, kBothHeads);

    surface.SetPen(CentreLinePen());
    graphics::DrawFigureArrowLine(surface, xL, cy, xR, cy, 2);
}

void DrawPileLayoutPlan(graphics::DrawingSurface& surface, int centreX, int centreY, const ColumnPlanMark& mark) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const CTarvoPileArrangement* piles = GetPierFigureModel().pileArrangement;
    if (piles == nullptr) return;
    const double s = c.scale;
    const int lh = c.lineHeight;
    const double Ex = piles->GetSpan(0), Ey = piles->GetSpan(1);
    const int xl = centreX - ToCoordinate(Ex * s / 2.0), xr = centreX + ToCoordinate(Ex * s / 2.0);
    const int yt = centreY + ToCoordinate(Ey * s / 2.0), yb = centreY - ToCoordinate(Ey * s / 2.0);

    surface.SetPen(CentreLinePen());
    const int axisStart = std::max(0, xl - 4 * lh);
    DrawFigureLine(surface, axisStart, centreY, xr + 4 * lh, centreY);
    DrawFigureLine(surface, centreX, yt + Mm(3.0), centreX, yb - 4 * lh);
    graphics::DrawFigureTextRotated(surface, {axisStart, centreY - 50}, {lh, 100}, "橋軸", 4);

    surface.SetPen(DottedPen());
    DrawColumnPlanMark(surface, mark, s);
    surface.SetPen(OutlinePen());
    DrawFigureRectangle(surface, xl, yt, xr, yb);

    if (mark.foundationType == 1) {
        DrawPilePlanMarks(surface, centreX, centreY, s);
        surface.SetPen(ThinPen());
        DrawRowChain(surface, RowPoints(*piles, 0, Ex), centreX, yb - 2 * lh, 1, yb);
        DrawRowChain(surface, RowPoints(*piles, 1, Ey), centreY, xr + 2 * lh, 0, xr);
    }
    const int gap = Mm(0.8);
    const int x = xr + ToCoordinate(4.5 * lh), y = yb - ToCoordinate(4.5 * lh);
    DrawFigureLine(surface, xr + gap, yt, x + gap, yt);
    DrawFigureLine(surface, xr + gap, yb, x + gap, yb);
    DrawFigureDimension(surface, {x, yb}, yt - yb, MillimetreText(Ey), 0, kBothHeads);
    DrawFigureLine(surface, xl, yb - gap, xl, y - gap);
    DrawFigureLine(surface, xr, yb - gap, xr, y - gap);
    DrawFigureDimension(surface, {xl, y}, xr - xl, MillimetreText(Ex), 1, kBothHeads);
}

void DrawPileLayoutFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& box) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginPierFigure(model, surface, box);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const int t = ToCoordinate(4.5 * c.lineHeight), r = Mm(0.8);
    const double Lx = model.GetFootingLength(0), Ly = model.GetFootingLength(1);
    const double sx = Lx > 0.0 ? (size.width - 2 * r - t) / Lx : 1e20;
    const double sy = Ly > 0.0 ? (size.height - 2 * r - t) / Ly : 1e20;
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
    mark.radius = mark.widthX / 2.0;
    DrawPileLayoutPlan(surface, cx, cy, mark);
}

}  // namespace pier::figures
