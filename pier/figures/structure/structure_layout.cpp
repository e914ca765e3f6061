/*
 * Finds the largest scale at which the pier fits an area and sets the anchors that the drawing
 * code starts from. LayoutStructureFigure prepares line height, dimensions and pile lists, then
 * hands over to one of three layouts. Each takes margins in line heights off the area, divides the
 * rest by the extents in metres and keeps the smaller of the horizontal and vertical scale. Scale
 * and anchors are written to the shared figure context only after that scale has proved positive,
 * so a refusal leaves them untouched.
 */
#include "pier/figures/structure/structure_layout.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/geometry/angles.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/structure/pile_drawing.h"
#include "pier/figures/structure/step_earth_extent.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_flags.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>

namespace pier::figures {

namespace {

using graphics::ToCoordinate;

// The largest scale the column figure keeps.
constexpr double kLargestColumnScale = 1e10;
// The two-view layout reserves at most this many more line heights for a flat pier.
constexpr double kMostFlatPierLines = 3.0;

// Extents of the two elevations about the footing centre, metres.
struct ViewExtents {
    // The column centre lies at Cx in these coordinates, so the layouts subtract Cx to measure an
    // edge from the column.
    double xmin = 0.0, xmax = 0.0;  // view 1
    // Here the column centre lies at -Cy, so the layouts add Cy instead.
    double ymin = 0.0, ymax = 0.0;  // view 2
};

// Takes the wider of body and footing on each side. With B1 3, B3 2, Cx 0.5 and a footing 6 long,
// the body spans -1 to 2 and the footing -3 to 3, so xmin is -3 and xmax 3.
ViewExtents MeasureViews(const StructureDims& d, int flags) {
    const double hb = std::max(d.B1, d.B3) / 2.0;
    // F1 always runs along the step, so a step across the bridge axis swaps which view shows it.
    const double A = d.stepAcross ? d.F2 : d.F1;
    const double B = d.stepAcross ? d.F1 : d.F2;
    ViewExtents e;
    e.xmin = std::min(d.Cx - hb, -A / 2.0);
    e.xmax = std::max(d.Cx + hb, A / 2.0);
    // The beam's arms may differ, so each side has its own length. With Cy 1, L1L and L1R 5, L3 2
    // and B 8, the view spans -6 to 4.
    e.ymin = std::min(-d.Cy - std::max(d.L1L, d.L3 / 2.0), -B / 2.0);
    e.ymax = std::max(std::max(d.L1R, d.L3 / 2.0) - d.Cy, B / 2.0);
    if (d.hollow && !(flags & kStructureSingleView)) {
        // The lower row shows the hollow part's own figures in the view across the step.
        const double half = (d.B1 + d.L3) / 2.0;
        // References, so that the widening below lands in the extents of the view across the step.
        double& low = d.stepAcross ? e.xmin : e.ymin;
        double& high = d.stepAcross ? e.xmax : e.ymax;
        low = std::min(low, -half);
        high = std::max(high, half);
    }
    return e;
}

// The number runs against the flag: 1 selects the first data set, 0 the second.
int EarthLevel(int flags) { return (flags & kStructureSecondEarthPressure) ? 0 : 1; }

// Fits the column's width along the step and its height, together with the earth beside it, and
// sets only the view-1 anchors and the upper base.
int LayoutColumnFigure(CTarvoPCalc& model, const StructureDims& d, int W, int Hgt, int flags) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    const double lh = c.lineHeight;
    const int member = calc::StepPressureMember::Column;
    const StepEarthExtent ep = ReadStepEarthExtent(model, member, EarthLevel(flags));
    const double w = d.stepAcross ? d.L3 : d.B3;
    double Hn = d.Hb - d.columnBase;
    double X = w;
    int mx = 0;
    if (!ep.pressuresEntered) {
        const double soil = ep.earthHeight - d.columnBase;
        Hn = std::max(Hn, soil);
        // Three tenths of the soil height are kept beside the column, and a slope rises over the
        // whole width. With soil 5 and w 2, X is 3.5, and a 45 degree slope adds 3.5 to the
        // height.
        X = 0.3 * soil + w;
        if (ep.slopeAngle > 0.0) Hn += std::tan(ep.slopeAngle * kRadiansPerDegree) * X;
        mx = ToCoordinate(2.5 * lh) + ((flags & kStructureWideMargin) ? ToCoordinate(1.5 * lh) : 0);
    } else {
        mx = ToCoordinate(6.0 * lh + 0.5);
        Hn = std::max(Hn, calc::GetStepEarthPressMaxHeight(model, member, EarthLevel(flags)));
    }
    const int my = ToCoordinate(3.0 * lh);
    // A missing extent gives -1 rather than a division by zero, and the test on s then refuses the
    // figure.
    const double sx = X > 0.0 ? std::min((W - mx) / X, kLargestColumnScale) : -1.0;
    const double sy = Hn > 0.0 ? (Hgt - my) / Hn : -1.0;
    const double s = std::min(sx, sy);
    // Written as a negation so that a scale that is not a number is refused too.
    if (!(s > 0.0)) return 0;
    c.scale = s;
    c.anchors.upperRowBase = ToCoordinate(1.5 * lh);
    c.anchors.firstViewLeft = ToCoordinate(0.5 * lh);
    c.anchors.firstViewRight = c.anchors.firstViewLeft + ToCoordinate(w * s);
    c.anchors.firstViewCentre = c.anchors.firstViewLeft + ToCoordinate(0.5 * w * s);
    return 1;
}

// Fits the extents of the view along the step, body included, although only the footing is drawn
// in it.
int LayoutSingleView(CTarvoPCalc& model, const StructureDims& d, const ViewExtents& e, int W, int Hgt, int flags) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    const double lh = c.lineHeight;
    const int member = calc::StepPressureMember::Footing;
    const StepEarthExtent ep = ReadStepEarthExtent(model, member, EarthLevel(flags));
    double Wv = d.stepAcross ? e.ymax - e.ymin : e.xmax - e.xmin;
    double Hn = 0.0;
    int mx = 0, leftMargin = 0;
    if (!ep.pressuresEntered) {
        Hn = std::max(d.T, ep.earthHeight + ep.additionalHeight);
        // The slope rises over a third of the view's width, and must be added before Wv is widened
        // for the earth. With Wv 9, earthHeight 5 and 45 degrees, Hn grows by 3 and Wv then
        // becomes 10.5.
        if (ep.slopeAngle > 0.0) Hn += std::tan(ep.slopeAngle * kRadiansPerDegree) * Wv / 3.0;
        Wv += 0.3 * ep.earthHeight;
        mx = ToCoordinate(2.0 * lh) + ((flags & kStructureWideMargin) ? ToCoordinate(1.5 * lh) : 0);
        leftMargin = ToCoordinate(0.5 * lh);
    } else {
        mx = ToCoordinate(6.0 * lh);
        Hn = std::max(d.T, calc::GetStepEarthPressMaxHeight(model, member, EarthLevel(flags)));
    }
    const int my = ToCoordinate(2.0 * lh);
    const double sx = Wv > 0.0 ? (W - mx) / Wv : -1.0;
    Hn = std::max(Hn, d.T);
    const double sy = Hn > 0.0 ? (Hgt - my) / Hn : -1.0;
    const double s = std::min(sx, sy);
    if (!(s > 0.0)) return 0;
    c.scale = s;
    graphics::FigureAnchors& a = c.anchors;
    a.upperRowBase = ToCoordinate(1.5 * lh);
    int footingCentre = 0;
    if (!d.stepAcross) {
        // With xmin -3, xmax 3, Cx 0.5, a scale of 100 and a left margin of 10, the column centre
        // falls at 360, the edges at 10 and 610 and the footing centre at 310.
        a.firstViewCentre = ToCoordinate((d.Cx - e.xmin) * s) + leftMargin;
        a.firstViewLeft = a.firstViewCentre + ToCoordinate((e.xmin - d.Cx) * s);
        a.firstViewRight = a.firstViewCentre + ToCoordinate((e.xmax - d.Cx) * s);
        footingCentre = a.firstViewCentre - ToCoordinate(d.Cx * s);
    } else {
        // The same steps with the sign of Cy reversed, since view 2 shows the column to the left
        // of the footing centre.
        a.firstViewCentre = ToCoordinate((-e.ymin - d.Cy) * s) + leftMargin;
        a.firstViewLeft = a.firstViewCentre + ToCoordinate((e.ymin + d.Cy) * s);
        a.firstViewRight = a.firstViewCentre + ToCoordinate((e.ymax + d.Cy) * s);
        footingCentre = a.firstViewCentre + ToCoordinate(d.Cy * s);
    }
    // The piles of the view along the step stand under the one view drawn.
    FigurePileDrawing& piles = GetPierFigureModel().pileDrawings[d.stepAcross ? 1 : 0];
    PlacePileDrawing(piles, s, footingCentre, a.upperRowBase);
    return 1;
}

// Both views share the width and both rows the height, so one scale serves all four places.
int LayoutTwoViews(CTarvoPCalc& model, const StructureDims& d, const ViewExtents& e, int W, int Hgt) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    const double lh = c.lineHeight;
    const double Wt = (e.xmax - e.xmin) + (e.ymax - e.ymin);
    const int mx = ToCoordinate(23.5 * lh);
    const double sx = Wt > 0.0 ? (W - mx) / Wt : -1.0;
    const double Htot = d.T + d.H + (d.topShape != 0 ? d.HT : 0.0);
    PierFigureModel& figure = GetPierFigureModel();
    // Reads the list that CopyPileDrawings filled, so the copy must come first. Other foundation
    // types reserve no depth.
    const double P = model.GetFoundationType() == 1 ? PileDrawingDepth(figure.pileDrawings[0].list) : 0.0;
    const double Z = d.stepAcross ? 4.5 : 8.0;

    // A flat pier gets up to three more line heights above its footing, in half lines; a pier drawn
    // lower than its footing cannot be drawn (without the bound, a line height of 0 would never end
    // the search).
    double k = 0.0;
    int J = 0;
    double s = 0.0;
    for (;;) {
        // The line heights in J go 6.7 above the upper row, 4.5 below the lower row's piles and
        // 4.5 + k between the rows, so a growing k only parts the rows.
        J = ToCoordinate((k + 15.7) * lh);
        const double sy = Htot > 0.0 ? (Hgt - J) / (2.0 * (P + Htot)) : -1.0;
        s = std::min(sx, sy);
        if (!(s > 0.0)) return 0;
        // The pier's height above the footing plus k lines must reach three line heights. With a
        // line height of 20, Htot 3, T 2 and the width holding s at 50, k = 0 gives 150 against
        // 160 and k = 0.5 just passes. The 64-bit sums cannot overflow.
        if (std::int64_t{ToCoordinate(Htot * s)} + ToCoordinate(k * lh) >=
            std::int64_t{ToCoordinate(d.T * s)} + 3 * std::int64_t{c.lineHeight})
            break;
        if (k >= kMostFlatPierLines) return 0;
        k += 0.5;
    }
    c.scale = s;
    // Height left over when the width sets the scale, shared equally above, between and below the
    // rows.
    const double vpad = (Hgt - J - 2.0 * (P + Htot) * s) / 3.0;
    graphics::FigureAnchors& a = c.anchors;
    a.upperRowBase = Hgt - ToCoordinate(6.7 * lh + vpad + Htot * s);
    a.upperRowTop = a.upperRowBase + ToCoordinate(Htot * s);
    a.lowerRowBase = ToCoordinate(P * s + 4.5 * lh + vpad);
    a.lowerRowTop = a.lowerRowBase + ToCoordinate(Htot * s);

    // Spare width is shared the same way: 5.5 lines plus a share on the left, Z lines plus a share
    // on the right, and the remainder between the views.
    const double hpad = (W - mx - Wt * s) / 3.0;
    a.firstViewCentre = ToCoordinate((d.Cx - e.xmin) * s + 5.5 * lh + hpad);
    // View 2 is placed from the right edge, so its distance to the column centre is ymax + Cy.
    a.secondViewCentre = W - ToCoordinate(Z * lh + hpad + (e.ymax + d.Cy) * s);
    a.firstViewLeft = a.firstViewCentre + ToCoordinate((e.xmin - d.Cx) * s);
    a.firstViewRight = a.firstViewCentre + ToCoordinate((e.xmax - d.Cx) * s);
    a.secondViewLeft = a.secondViewCentre + ToCoordinate((e.ymin + d.Cy) * s);
    a.secondViewRight = a.secondViewCentre + ToCoordinate((e.ymax + d.Cy) * s);

    // View 2 shows the column centre Cy to the left of the footing centre.
    PlacePileDrawing(figure.pileDrawings[0], s, a.firstViewCentre - ToCoordinate(d.Cx * s), a.upperRowBase);
    PlacePileDrawing(figure.pileDrawings[1], s, a.secondViewCentre + ToCoordinate(d.Cy * s), a.upperRowBase);
    return 1;
}

}  // namespace

// Needs the copies that LoadFigureModel takes. The line height must be set before any layout runs,
// as all margins are multiples of it.
int LayoutStructureFigure(CTarvoPCalc& model, graphics::DrawingSurface& surface, int width, int height, int flags) {
    graphics::SetFigureScale(surface);
    graphics::SetFigureLineHeight(surface);
    const StructureDims d = ReadStructureDims();
    CopyPileDrawings(model);
    if (flags & kStructureColumnFigure) return LayoutColumnFigure(model, d, width, height, flags);
    const ViewExtents e = MeasureViews(d, flags);
    if (flags & kStructureSingleView) return LayoutSingleView(model, d, e, width, height, flags);
    return LayoutTwoViews(model, d, e, width, height);
}

}  // namespace pier::figures
