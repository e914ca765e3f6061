/*
 * Draws the footing's figures: the plan with its section marks, the pile arrangement, the overload
 * behind the wall, one check section with its bars, and the numbered check positions. The figures
 * built from the model's dimensions first call LoadFigureModel, because the pile plan and the
 * foundation type are read from the shared copies. They then fit the drawing into the box and
 * store the scale in the shared figure context, where FootingAt and DrawPileArrangement pick it
 * up; a length converted earlier would use the previous figure's scale. Heights grow upwards in
 * these figures. A figure with no usable data or scale returns 0.
 */
#include "abutment/figures/footing/footing_figures.h"

#include "abutment/figures/figure_scale_limits.h"
#include "abutment/model/tolerances.h"
#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/sketch/footing_sketch.h"
#include "abutment/figures/figure_model.h"
#include "abutment/figures/structure/structure_geometry.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/footing_section_figure.h"
#include "common/graphics/figure/load_drawing.h"
#include "common/graphics/figure/pile_plan.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace abutment::figures {

namespace footing_figure_detail {

using graphics::DrawFigureLine;
using graphics::FigureSum;
using graphics::ToCoordinate;

constexpr graphics::Colour kFootingBlack{0, 0, 0};
constexpr graphics::Colour kFootingGrey{192, 192, 192};
constexpr int kFootingHeads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;

bool FootingScaleUsable(double s) { return s > 0.0 && s < kUnboundedScale && std::isfinite(s); }
// Metres become whole millimetres for the dimension texts, so 1.5 is written as 1500.
std::string FootingMillimetres(double metres) { return FormatNumberTrimmed("%10.0f", metres * 1000.0); }
// Reads the scale at the moment of the call, so c.scale must already hold the current figure's
// scale.
int FootingAt(double metres) { return ToCoordinate(graphics::GetFigureContext().scale * metres); }

// The box protocol, the figure's units and its 8-point font.
graphics::Size PlaceFootingFigure(graphics::DrawingSurface& surface, graphics::Rect& box) {
    surface.SetTextBackground(std::nullopt);
    const graphics::Size extent = graphics::PlaceFigureInBox(box);
    graphics::SetFigureScale(surface);
    surface.SetFont(graphics::CreateFigureFont(8.0, 0.0));
    graphics::SetFigureLineHeight(surface);
    return extent;
}

// The plan's lengths along the bridge axis (x) and across it (y).
struct FootingPlanLengths {
    double x = 0.0, y = 0.0;
};
// The two lengths swap with the step direction: B lies along x for direction 0 and along y
// otherwise, LF taking the other axis.
FootingPlanLengths PlanLengths(int stepDirection) {
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    return stepDirection == 0 ? FootingPlanLengths{g.B, g.LF} : FootingPlanLengths{g.LF, g.B};
}

// The copied arrangement as the shared plan reads it, with the pile diameter of the model's drawing.
graphics::PilePlan AbutmentPilePlan() {
    graphics::PilePlan plan;
    const AbutmentFigureModel& m = GetAbutmentFigureModel();
    const CPileArrangement* piles = m.pileArrangement;
    // Without an arrangement the plan stays empty instead of failing; DrawPileArrangement tests
    // the same pointer itself and reports 0.
    if (piles == nullptr) return plan;
    // A negative row count is treated as no rows, which keeps the loops and the presence table
    // consistent.
    const int nx = std::max(0, piles->GetRowCount(0)), ny = std::max(0, piles->GetRowCount(1));
    for (int i = 0; i < nx; ++i) plan.rowsX.push_back(piles->GetRowPosition(0, i));
    for (int j = 0; j < ny; ++j) plan.rowsY.push_back(piles->GetRowPosition(1, j));
    // The presence flags are stored with the y rows running fastest, so pile (i, j) is entry i *
    // ny + j. With 3 rows in x and 2 in y, pile (1, 0) is entry 2. Exchanging the loops would
    // assign flags to the wrong piles.
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) plan.present.push_back(piles->IsPilePresent(i, j) != 0 ? 1 : 0);
    plan.diameter = m.pileDrawings[0].m_dDiameter;
    plan.spanX = piles->GetAxisLength(0);
    plan.spanY = piles->GetAxisLength(1);
    return plan;
}

void DrawFootingRectangle(graphics::DrawingSurface& surface, int x1, int y1, int x2, int y2) {
    DrawFigureLine(surface, x1, y1, x2, y1);
    DrawFigureLine(surface, x2, y1, x2, y2);
    DrawFigureLine(surface, x2, y2, x1, y2);
    DrawFigureLine(surface, x1, y2, x1, y1);
}

}  // namespace footing_figure_detail

using namespace footing_figure_detail;

// Sets the context's scale and the footing's centre in the box. With margins m1 = 100 and m2 = 70,
// a box of 970 by 770 and a footing of 8 by 5 m, the directions allow 100 and 120 per metre; 100
// is taken, and the centre falls at x = 0 + 400 + 70 = 470 and y = 50 + 250 + 100 = 400. The scale
// may come out unusable, so the caller must test it before drawing.
void FitFootingPlan(int stepDirection, int width, int height) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    const FootingPlanLengths L = PlanLengths(stepDirection);
    // The wider margin m1 goes to the right and below, where the plan figure puts its dimension
    // lines beyond the section marks; m2 goes to the left and above, where there are only marks.
    const int m1 = FigureSum(c.Mm(4.0), 2 * std::int64_t{c.lineHeight});
    const int m2 = FigureSum(c.Mm(4.0), c.lineHeight);
    const double sx = L.x > 0.0 ? (double(width) - m1 - m2) / L.x : kUnboundedScale;
    const double sy = L.y > 0.0 ? (double(height) - m1 - m2) / L.y : kUnboundedScale;
    c.scale = std::min(sx, sy);
    const int wx = ToCoordinate(c.scale * L.x), wy = ToCoordinate(c.scale * L.y);
    c.anchors.firstViewCentre = FigureSum((std::int64_t{width} - wx - m1 - m2) / 2, wx / 2, m2);
    c.anchors.upperRowBase = FigureSum((std::int64_t{height} - wy - m1 - m2) / 2, wy / 2, m1);
}

int DrawFootingCheckPlanFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                               int fourSections) {
    LoadFigureModel(model);
    const int direction = model.GetStepDirection();
    const FootingPlanLengths L = PlanLengths(direction);
    // Gives up only when both lengths are missing, since one positive length is enough to set a
    // scale. The negated form also counts NaN as missing.
    if (!(L.x > 0.0) && !(L.y > 0.0)) return 0;
    // Created before PlaceFootingFigure changes the text background, scale and font, so that it
    // spans those changes and the early return below as well.
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = PlaceFootingFigure(surface, box);
    FitFootingPlan(direction, size.width, size.height);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const double s = c.scale;
    if (!FootingScaleUsable(s)) return 0;
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    const int lh = c.lineHeight;
    const int cx = c.anchors.firstViewCentre, cy = c.anchors.upperRowBase;
    const int wx = ToCoordinate(s * L.x), wy = ToCoordinate(s * L.y);
    // The far edges are found by adding the full width to the near edge, not by adding a second
    // half. For wx = 801 the edges are cx - 400 and cx + 401, which keeps the unit that two
    // integer halves would lose.
    const int xL = cx - wx / 2, xR = FigureSum(xL, wx), yB = cy - wy / 2, yT = FigureSum(yB, wy);

    const graphics::Pen previous = graphics::SelectFigurePen(surface, 0, 0, kFootingBlack);
    DrawFootingRectangle(surface, xL, yT, xR, yB);
    // The step lines, from the edge the step direction names; a one-step footing's coincide.
    double P = 0.0;
    // P is the running distance from the edge where the steps start, and the footing's half length
    // turns it into an offset from the centre. On an 8 m length, P = 2 gives 2 m left of the
    // centre by default and 2 m right of it for option 2. Options 1 and 3 count from the upper and
    // the lower edge. BA[2] is left out because the profile in DrawFootingCheckPositionFigure ends
    // with it at the far edge.
    for (const double part : {g.BA[0], g.SA[0], g.BA[1], g.SA[1]}) {
        P += part;
        switch (g.stepOption) {
        case 1: { const int y = ToCoordinate(cy - (P - L.y / 2.0) * s); DrawFigureLine(surface, xL, y, xR, y); break; }
        case 3: { const int y = ToCoordinate(cy + (P - L.y / 2.0) * s); DrawFigureLine(surface, xL, y, xR, y); break; }
        case 2: { const int x = ToCoordinate(cx - (P - L.x / 2.0) * s); DrawFigureLine(surface, x, yT, x, yB); break; }
        default: { const int x = ToCoordinate(cx + (P - L.x / 2.0) * s); DrawFigureLine(surface, x, yT, x, yB); break; }
        }
    }

    // The wall's fill and centre cross are drawn with the pen that was active before the outline,
    // not with the outline's pen.
    surface.SetPen(previous);
    // The wall is placed by its offsets from the footing's centre, so the section marks below
    // follow the wall while the outline stays centred on cx and cy.
    const int xw = FigureSum(cx, ToCoordinate(s * g.xOffset)), yw = FigureSum(cy, ToCoordinate(s * g.yOffset));
    const int hx = ToCoordinate(s * g.BW / 2.0), hy = ToCoordinate(s * g.LW / 2.0);
    const graphics::Point wall[] = {{xw - hx, yw + hy}, {xw + hx, yw + hy}, {xw + hx, yw - hy}, {xw - hx, yw - hy}};
    graphics::FillFigurePolygon(surface, wall, kFootingGrey);
    const int arm = c.Mm(2.0);
    DrawFigureLine(surface, xw - arm, yw, xw + arm, yw);
    DrawFigureLine(surface, xw, yw - arm, xw, yw + arm);
    // Drawn after the grey wall, so the marks of piles under the wall are not covered by its fill.
    if (GetAbutmentFigureModel().foundationType == 1) graphics::DrawPilePlanMarks(surface, AbutmentPilePlan(), cx, cy, s);

    graphics::SelectFigurePen(surface, 0, 1, kFootingBlack);
    const int two = c.Mm(2.0), gap = c.Mm(0.8);
    // The section marks end 2 mm and one text line outside the footing. The dimension lines go a
    // further text line out, which still fits the margins reserved by FitFootingPlan.
    const int X1 = xL - two - lh, X2 = xR + two + lh, Y1 = yT + two + lh, Y2 = yB - two - lh;
    const std::array<int, 4> halves{hx, hx, hy, hy};
    graphics::DrawPlanSectionMarks(surface, fourSections != 0 ? 4 : 2, xw, yw, halves, X1, X2, Y1, Y2);
    const int xDim = X2 + lh;
    DrawFigureLine(surface, xR + gap, yT, xDim + gap, yT);
    DrawFigureLine(surface, xR + gap, yB, xDim + gap, yB);
    graphics::DrawFigureDimension(surface, {xDim, yB}, wy, FootingMillimetres(L.y), 0, kFootingHeads);
    // The length in x gets its own dimension only with four sections; with two, only the length in
    // y is dimensioned.
    if (fourSections != 0) {
        const int yDim = Y2 - lh;
        DrawFigureLine(surface, xL, yB - gap, xL, yDim - gap);
        DrawFigureLine(surface, xR, yB - gap, xR, yDim - gap);
        graphics::DrawFigureDimension(surface, {xL, yDim}, wx, FootingMillimetres(L.x), 1, kFootingHeads);
    }
    graphics::SelectFigurePen(surface, 1, 1, kFootingBlack);
    // This line runs through the footing's centre cy, not through the wall's centre yw, so the two
    // separate when the wall has an offset in y.
    graphics::DrawFigureArrowLine(surface, X1, cy, X2, cy, 2);
    return 1;
}

// Expects the wall's centre in figure coordinates already and scales only its two side lengths.
// The cross arms are a fixed 2 mm on paper, so they stay the same size at any scale.
void DrawWallPlanMark(graphics::DrawingSurface& surface, const WallPlanRecord& wall, double scale) {
    const int hx = ToCoordinate(wall.BW * scale / 2.0), hy = ToCoordinate(wall.LW * scale / 2.0);
    DrawFootingRectangle(surface, wall.centreX - hx, wall.centreY + hy, wall.centreX + hx, wall.centreY - hy);
    const int arm = graphics::GetFigureContext().Mm(2.0);
    DrawFigureLine(surface, wall.centreX - arm, wall.centreY, wall.centreX + arm, wall.centreY);
    DrawFigureLine(surface, wall.centreX, wall.centreY - arm, wall.centreX, wall.centreY + arm);
}

// Needs c.scale and the copied model to be set by the caller, since it takes neither as an
// argument. The wall is handed over as a callback, which leaves the moment of drawing it to the
// shared pile plan; the callback refers to wall and s and is meant for use during this call only.
int DrawPileArrangement(graphics::DrawingSurface& surface, int centreX, int centreY, const WallPlanRecord& wall,
                        int topLimit) {
    if (GetAbutmentFigureModel().pileArrangement == nullptr) return 0;
    const double s = graphics::GetFigureContext().scale;
    graphics::DrawPilePlan(surface, centreX, centreY, AbutmentPilePlan(), wall.foundationType == 1 ? 1 : 0,
                           [&](graphics::DrawingSurface& on) { DrawWallPlanMark(on, wall, s); }, topLimit);
    return 1;
}

// Fits the footing into the box, works out the wall's centre in figure coordinates and leaves the
// drawing itself to DrawPileArrangement, whose result it returns.
int DrawPileArrangementFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box) {
    LoadFigureModel(model);
    const double Lx = model.GetFootingLength(0), Ly = model.GetFootingLength(1);
    if (!(Lx > 0.0) && !(Ly > 0.0)) return 0;
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = PlaceFootingFigure(surface, box);
    graphics::FigureContext& c = graphics::GetFigureContext();
    // A strip of 4.5 text lines is kept free on the right and below, and a gap of 0.8 mm all
    // round. With g = 10, r = 80, a width of 1000 and Lx = 9 m, the scale from the width is (1000
    // - 20 - 80) / 9 = 100 per metre, and the centre lies at 10 + 0 + 450 = 460.
    const int g = c.Mm(0.8), r = ToCoordinate(4.5 * c.lineHeight);
    const double sx = Lx > 0.0 ? (double(size.width) - 2.0 * g - r) / Lx : kUnboundedScale;
    const double sy = Ly > 0.0 ? (double(size.height) - 2.0 * g - r) / Ly : kUnboundedScale;
    const double s = std::min(sx, sy);
    if (!FootingScaleUsable(s)) return 0;
    // Stored only after the test, so a rejected scale never reaches the context here;
    // DrawPileArrangement reads it from there.
    c.scale = s;
    const int wx = ToCoordinate(s * Lx), wy = ToCoordinate(s * Ly);
    const int cx = FigureSum(g, (std::int64_t{size.width} - 2 * g - wx - r) / 2, wx / 2);
    const int cy = FigureSum(std::int64_t{g} + r, (std::int64_t{size.height} - 2 * g - wy - r) / 2, wy / 2);
    const AbutmentFigureGeometry geometry = ReadFigureGeometry();
    WallPlanRecord wall;
    wall.foundationType = GetAbutmentFigureModel().foundationType;
    wall.centreX = FigureSum(cx, ToCoordinate(s * geometry.xOffset));
    wall.centreY = FigureSum(cy, ToCoordinate(s * geometry.yOffset));
    wall.BW = geometry.BW;
    wall.LW = geometry.LW;
    return DrawPileArrangement(surface, cx, cy, wall, size.height);
}

// Draws the wall cut off above the footing, the overload band behind it and, below, the heel with
// the calculation position. The horizontal extent is the wall's width plus Lh, the edge distance
// on the abutment's side.
int DrawFootingOverloadFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                              double position) {
    LoadFigureModel(model);
    const AbutmentFigureGeometry w = ReadFigureGeometry();
    const double Lh = calc::GetFootingEdgeDistance(model, w.abutmentSide != 0 ? 1 : 0);
    // Non-finite input is refused here because it would otherwise pass into coordinates. The sum
    // must be positive as it is the divisor for the horizontal scale.
    if (!std::isfinite(Lh) || !std::isfinite(position) || !(Lh + w.BW > 0.0)) return 0;
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = PlaceFootingFigure(surface, box);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const int W = size.width, H = size.height, lh = c.lineHeight;
    // The wall is shown down to 1 m below its tapered part, or below the seat when there is no
    // taper. The scale uses t + 1.0, which leaves a further metre at scale free above the top.
    const double t = (w.tapered ? w.H1 + w.H2 : w.HP) + 1.0;
    const double room = double(W) - c.Mm(6.0) - lh - c.Mm(1.0);
    const double sx = Lh + w.BW > 0.0 ? room / (Lh + w.BW) : kFreeScale;
    const double sy = t + 1.0 > 0.0 ? (double(H) - c.Mm(5.0) - 3.0 * lh) / (t + 1.0) : kFreeScale;
    const double s = std::min(sx, sy);
    if (!FootingScaleUsable(s) || !(s < kFreeScale)) return 0;
    c.scale = s;
    const int xF = ToCoordinate(c.Mm(1.0) + (room - s * (Lh + w.BW)) / 2.0);
    const int y0 = FigureSum(c.Mm(2.0), 2 * std::int64_t{lh});
    const int yTop = FigureSum(y0, FootingAt(t));
    const int ySeat = FigureSum(yTop, -std::int64_t{FootingAt(w.HP)});
    // The verticals from left to right, measured from the front face xF: the front and back of the
    // parapet, the back face of the wall, and the footing's end. Each is converted from its total
    // distance, so rounding errors do not add up.
    const int xS = FigureSum(xF, FootingAt(w.BS));
    const int xP = FigureSum(xF, FootingAt(w.BS + w.BP));
    const int xK = FigureSum(xF, FootingAt(w.BW));
    const int xE = FigureSum(xF, FootingAt(Lh + w.BW));

    const graphics::Pen previous = graphics::SelectFigurePen(surface, 0, 0, kFootingBlack);
    DrawFigureLine(surface, xF, y0, xF, ySeat);
    DrawFigureLine(surface, xF, ySeat, xS, ySeat);
    DrawFigureLine(surface, xS, ySeat, xS, yTop);
    DrawFigureLine(surface, xS, yTop, xP, yTop);
    // With a taper the back face drops by H1, slants out to xK over H2 and goes on down. Without
    // one it falls straight at xP, so it meets the heel's start xK when BS + BP equals BW.
    if (w.tapered) {
        const int y1 = FigureSum(yTop, -std::int64_t{FootingAt(w.H1)});
        const int y2 = FigureSum(yTop, -std::int64_t{FootingAt(w.H1 + w.H2)});
        DrawFigureLine(surface, xP, yTop, xP, y1);
        DrawFigureLine(surface, xP, y1, xK, y2);
        DrawFigureLine(surface, xK, y2, xK, y0);
    } else {
        DrawFigureLine(surface, xP, yTop, xP, y0);
    }

    graphics::SelectFigurePen(surface, 0, 1, kFootingBlack);
    // The cut through the wall is a horizontal line with a zigzag in its middle, reaching 2 mm
    // past both faces.
    const int one = c.Mm(1.0), two = c.Mm(2.0), middle = xF + (xK - xF) / 2;
    DrawFigureLine(surface, xF - two, y0, middle - one, y0);
    DrawFigureLine(surface, middle - one, y0, middle - one, y0 + two);
    DrawFigureLine(surface, middle - one, y0 + two, middle + one, y0 - two);
    DrawFigureLine(surface, middle + one, y0 - two, middle + one, y0);
    DrawFigureLine(surface, middle + one, y0, xK + two, y0);

    // The overload: a band 3 mm high from the parapet's back face to the footing's far end.
    const int yLoad = FigureSum(yTop, c.Mm(3.0));
    DrawFigureLine(surface, xP, yTop, xE, yTop);
    DrawFigureLine(surface, xP, yLoad, xE, yLoad);
    DrawFigureLine(surface, xE, yTop, xE, y0);
    // At least one unit, because a pitch rounded to zero would keep the arrow loop from ending.
    const int pitch = std::max(1, two);
    for (int x = xP; x <= xE; x = FigureSum(x, pitch)) graphics::DrawFigureArrowLine(surface, x, yLoad, x, yTop, 2);
    const int yMid = yTop + (yLoad - yTop) / 2;
    // A horizontal arrow from 5 mm outside points at the band's mid-height and carries the load's
    // symbol at its tail.
    const int tail = FigureSum(xE, c.Mm(5.0));
    graphics::DrawFigureArrowLine(surface, tail, yMid, xE, yMid, 2);
    graphics::DrawFigureTextInBox(surface, {tail, FigureSum(yMid, lh / 2)}, {100, lh}, "ｑ", 0);
    const double loaded = w.tapered ? Lh - w.taper : Lh;
    DrawFigureLine(surface, xP, FigureSum(yTop, c.Mm(3.8)), xP, FigureSum(yTop, c.Mm(5.8)));
    DrawFigureLine(surface, xE, FigureSum(yTop, c.Mm(3.8)), xE, FigureSum(yTop, c.Mm(5.8)));
    graphics::DrawFigureDimension(surface, {xP, FigureSum(yTop, c.Mm(5.0))}, xE - xP, FootingMillimetres(loaded), 1,
                                  kFootingHeads);

    // The heel below: to the calculation position and on to the footing's end.
    const int gap = c.Mm(0.8);
    const int yD = FigureSum(one, lh);
    DrawFigureLine(surface, xK, y0 - gap, xK, yD - gap);
    DrawFigureLine(surface, xE, y0 - gap, xE, yD - gap);
    // The position is counted from the wall's centre, so half the wall's width is taken off to get
    // the distance behind its back face. With BW = 2.0, position 2.5 and Lh = 4.0, beyond is 1.5
    // and the dimensions read 1500 and 2500. At or in front of the back face no position is
    // marked, and the heel gets the single dimension 4000.
    const double beyond = position - w.BW / 2.0;
    if (beyond >= tolerance::kLength) {
        const int xp = FigureSum(xK, FootingAt(beyond));
        DrawFigureLine(surface, xp, y0 - gap, xp, FigureSum(yD, -std::int64_t{lh}, -std::int64_t{gap}));
        const int yArrow = yD - lh / 2, arrowTail = FigureSum(xp, c.Mm(5.0));
        graphics::DrawFigureArrowLine(surface, arrowTail, yArrow, xp, yArrow, 2);
        graphics::DrawFigureText(surface, FigureSum(arrowTail, gap), yD - gap, "計算位置");
        graphics::DrawFigureDimension(surface, {xK, yD}, xp - xK, FootingMillimetres(beyond), 1, kFootingHeads);
        graphics::DrawFigureDimension(surface, {xp, yD}, xE - xp, FootingMillimetres(Lh - beyond), 1, kFootingHeads);
    } else {
        graphics::DrawFigureDimension(surface, {xK, yD}, xE - xK, FootingMillimetres(Lh), 1, kFootingHeads);
    }
    surface.SetPen(previous);
    return 1;
}

// Takes the section's size from the requested position and its bars from a bending position, which
// for shear is a different record. The figure needs no copied model data, so LoadFigureModel is
// not called.
int DrawFootingCheckSectionFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                                  int shear, int rootIndex, int side, std::ptrdiff_t position, int level1) {
    CRcPosition* record = calc::GetFootingCheckPosition(model, shear != 0 ? 1 : 0, rootIndex, side, position, level1);
    if (record == nullptr) return 0;
    CRcPosition* bending = record;
    // A shear position names the bending position that holds its bars. The index selects it, and
    // the value of GetBarPositionSide goes in as the level1 argument, while root and side stay
    // those of the shear position. A negative index means no such position, and nothing is drawn.
    if (shear != 0) {
        const std::ptrdiff_t index = record->GetBarPositionIndex();
        bending = index >= 0 ? calc::GetFootingCheckPosition(model, 0, rootIndex, side, index, record->GetBarPositionSide())
                             : nullptr;
    }
    if (bending == nullptr) return 0;
    const CRcBentStArrInfo* arrangement = bending->GetBentBarArrangement();
    const CRcBase* bars = arrangement != nullptr ? arrangement->GetSection() : nullptr;
    if (bars == nullptr) return 0;
    const double h = record->m_dH, b = record->m_dB, d = record->m_dD;
    if (!(h > 0.0) || !(b > 0.0) || !std::isfinite(h) || !std::isfinite(b)) return 0;
    std::vector<double> depths;
    for (int k = 0; k < bars->GetLayerCount(0); ++k) {
        const CRcSteelBarInfo* layer = bars->GetBarLayer(0, k);
        // A missing layer still adds an entry of 0.0, so depths keeps one value per layer in layer
        // order.
        depths.push_back(layer != nullptr ? layer->GetCover() : 0.0);
    }
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = PlaceFootingFigure(surface, box);
    return graphics::DrawFootingSectionFigure(surface, size, h, b, d, depths, side, g_UnitSystem != 0 ? 1 : 0, 0.0);
}

// Lets LayoutFootingSketch choose the scale and the main coordinates, then draws the wall, the
// footing, the pile heads and the numbered positions from that record. The footing appears as its
// stepped profile or as a view across the steps, depending on the root's direction.
int DrawFootingCheckPositionFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                                   int shear, int rootIndex, int side, int level1) {
    if (rootIndex < 0 || rootIndex > 3) return 0;
    LoadFigureModel(model);
    graphics::FigureContext& c = graphics::GetFigureContext();
    // The layout is measured before anything is placed, in a box of the same size.
    const int W = box.right - box.left, H = std::abs(box.bottom - box.top);
    graphics::SetFigureScale(surface);
    calc::FootingSketchRecord r;
    r.direction = calc::GetFootingSectionDirection(rootIndex);
    r.margin = c.Mm(2.0);
    {
        // The font is set in this inner block only to obtain the line height that the layout needs
        // as its text height; PlaceFootingFigure sets it again for the drawing.
        const graphics::SurfaceStateKeeper measure(surface);
        surface.SetFont(graphics::CreateFigureFont(8.0, 0.0));
        graphics::SetFigureLineHeight(surface);
    }
    r.textHeight = c.lineHeight;
    calc::LayoutFootingSketch(model, r, W, H, 0);
    // Leaves before the box is placed or a line is drawn.
    if (!r.laidOut || !FootingScaleUsable(r.scale)) return 0;
    const graphics::SurfaceStateKeeper keep(surface);
    PlaceFootingFigure(surface, box);
    const double s = r.scale;
    c.scale = s;
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    // Heights in the sketch record run downwards from the top, those of the figure upwards, so
    // every height taken from the record must pass through Y. With H = 500, a sketch height of 120
    // becomes 380.
    const auto Y = [&](int sketchY) { return H - sketchY; };
    const int u = c.Mm(1.0);
    const int xc = r.wallCentreX, yF = Y(r.footingBottomY), yTop = Y(r.footingTopY);
    // Gives a height in metres above the footing's underside, for which c.scale has to be set
    // first.
    const auto level = [&](double metres) { return FigureSum(yF, FootingAt(metres)); };
    const int xLeft = r.wallFaceX[0], xRight = r.wallFaceX[1];
    const graphics::Pen previous = surface.GetPen();

    graphics::SelectFigurePen(surface, 1, 1, kFootingBlack);
    DrawFigureLine(surface, xc, 0, xc, H);
    graphics::SelectFigurePen(surface, 0, 0, kFootingBlack);
    // The wall is cut 4 mm above the footing's top, with a zigzag on the centre line and 1 mm of
    // overhang at each face.
    const int yb = FigureSum(yTop, 4 * std::int64_t{u});
    DrawFigureLine(surface, xLeft - u, yb, xc - u, yb);
    DrawFigureLine(surface, xc - u, yb, xc - u, yb + 2 * u);
    DrawFigureLine(surface, xc - u, yb + 2 * u, xc + u, yb - 2 * u);
    DrawFigureLine(surface, xc + u, yb - 2 * u, xc + u, yb);
    DrawFigureLine(surface, xc + u, yb, xRight + u, yb);

    // The HA values are added up from the underside: 1.0, 0.5 and 0.5 give levels at 1.0, 1.5 and
    // 2.0 m.
    const int l1 = level(g.HA[0]), l2 = level(g.HA[0] + g.HA[1]), l3 = level(g.HA[0] + g.HA[1] + g.HA[2]);
    const int yW = Y(r.faceTopY[0]), yV = Y(r.faceTopY[1]);
    const int stepDirection = model.GetStepDirection();
    // The section runs along the steps, so the footing shows its true stepped outline; in the
    // other direction the steps appear only as horizontal levels.
    if (r.direction == stepDirection) {
        DrawFigureLine(surface, xLeft, yb, xLeft, yW);
        DrawFigureLine(surface, xRight, yb, xRight, yV);
        const int e = r.sideSign;
        // The sign e mirrors the whole profile, so one set of points serves both viewing sides.
        const auto along = [&](int from, double metres) { return FigureSum(from, std::int64_t{e} * FootingAt(metres)); };
        // The profile starts at profileCentre metres from the wall's centre, against the direction
        // in which it is then built up.
        const int x0 = FigureSum(xc, -std::int64_t{e} * FootingAt(r.profileCentre));
        const int x1 = along(x0, g.BA[0]), x2 = along(x1, g.SA[0]), x3 = along(x2, g.BA[1]);
        const int x4 = along(x3, g.SA[1]), x5 = along(x4, g.BA[2]);
        // The upper outline climbs from the underside at x0, running level over each BA and
        // sloping over each SA, and ends on top at x5.
        const graphics::Point top[] = {{x0, yF}, {x0, l1}, {x1, l1}, {x2, l2}, {x3, l2}, {x4, l3}, {x5, l3}};
        for (std::size_t k = 0; k + 1 < std::size(top); ++k)
            DrawFigureLine(surface, top[k].x, top[k].y, top[k + 1].x, top[k + 1].y);
        // The underside is built backwards from the far end x5, sloping over each SB and level
        // over each BB, and then returns to x0 to close the outline. When both HB are zero, h1 and
        // h2 equal yF and the underside is flat.
        const int f1 = along(x5, -g.BB[1]), f2 = along(f1, -g.SB[1]), f3 = along(f2, -g.BB[0]), f4 = along(f3, -g.SB[0]);
        const int h2 = level(g.HB[0] + g.HB[1]), h1 = level(g.HB[0]);
        const graphics::Point far[] = {{x5, l3}, {x5, h2}, {f1, h2}, {f2, h1}, {f3, h1}, {f4, yF}, {x0, yF}};
        for (std::size_t k = 0; k + 1 < std::size(far); ++k)
            DrawFigureLine(surface, far[k].x, far[k].y, far[k + 1].x, far[k + 1].y);
    } else {
        const double Wc = model.GetFootingLength(stepDirection == 0 ? 1 : 0);
        const int xI = FigureSum(xc, -std::int64_t{FootingAt(r.profileCentre)});
        const int xE = FigureSum(xc, FootingAt(Wc - r.profileCentre));
        // Decides which end of the steps faces the viewer. For options 2 and 3 it is the low end,
        // so the lower levels are solid and the underside's steps dotted; otherwise it is the high
        // end and the two change places.
        const bool fromEnd = g.stepOption == 2 || g.stepOption == 3;
        const auto dotted = [&] { graphics::SelectFigurePen(surface, 3, 1, kFootingBlack); };
        const auto solid = [&] { graphics::SelectFigurePen(surface, 0, 0, kFootingBlack); };
        // A level across the footing, its part between the wall faces in the pen asked.
        const auto across = [&](int y, bool dottedInside) {
            DrawFigureLine(surface, xI, y, xLeft, y);
            DrawFigureLine(surface, xRight, y, xE, y);
            if (dottedInside) dotted();
            DrawFigureLine(surface, xLeft, y, xRight, y);
            // Returns to the solid pen each time, so the next call's outer parts are not drawn
            // dotted.
            solid();
        };
        solid();
        DrawFigureLine(surface, xI, yF, xE, yF);
        DrawFigureLine(surface, xI, yF, xI, l3);
        DrawFigureLine(surface, xE, yF, xE, l3);
        if (fromEnd) {
            DrawFigureLine(surface, xLeft, yb, xLeft, yW);
            DrawFigureLine(surface, xRight, yb, xRight, yW);
            dotted();
            DrawFigureLine(surface, xLeft, yV, xRight, yV);
            solid();
            DrawFigureLine(surface, xLeft, yW, xRight, yW);
            across(l3, true);
            // A level is dotted between the faces only where the wall's foot yW lies below it,
            // because there the wall stands in front of it.
            across(l2, yW < l2);
            across(l1, yW < l1);
            dotted();
            // Levels that coincide with l1 or l2 are skipped, as those are already drawn across
            // the footing.
            for (const int y : {level(g.HB[0]), level(g.HB[0] + g.HB[1])})
                if (y != l1 && y != l2) DrawFigureLine(surface, xI, y, xE, y);
            solid();
        } else {
            // Seen from the high end, the wall is solid only down to l3; whatever lies between l3
            // and its foot is behind the footing and therefore dotted.
            DrawFigureLine(surface, xLeft, yb, xLeft, l3);
            DrawFigureLine(surface, xRight, yb, xRight, l3);
            DrawFigureLine(surface, xI, l3, xE, l3);
            dotted();
            DrawFigureLine(surface, xLeft, l3, xLeft, yW);
            DrawFigureLine(surface, xRight, l3, xRight, yW);
            DrawFigureLine(surface, xLeft, yV, xRight, yV);
            DrawFigureLine(surface, xLeft, yW, xRight, yW);
            // A level equal to l3 is left out because the solid top line is already there.
            for (const int y : {l1, l2})
                if (y < l3) DrawFigureLine(surface, xI, y, xE, y);
            solid();
            for (const int y : {level(g.HB[0]), level(g.HB[0] + g.HB[1])}) DrawFigureLine(surface, xI, y, xE, y);
        }
    }

    // The piles' heads under the underside, as far down as the sketch's stub; the numbers' lower line
    // moves below them.
    int pileDepth = 0;
    if (GetAbutmentFigureModel().foundationType == 1 && r.stubLength > 0.0) {
        pileDepth = FootingAt(r.stubLength);
        const int foot = FigureSum(yF, -std::int64_t{pileDepth});
        for (std::size_t i = 0; i < r.piles.GetElementCount(); ++i) {
            const CPileDrawElement& element = *r.piles.GetElement(static_cast<std::ptrdiff_t>(i));
            for (std::size_t k = 0; k < element.GetPointCount(); ++k) {
                const CPileDrawPosition& point = element.GetPoint(k);
                const int y = Y(point.m_nY);
                // Only points above the stub's lower end give a line, which keeps the stubs from
                // running upwards.
                if (y > foot) DrawFigureLine(surface, point.m_nX, y, point.m_nX, foot);
            }
        }
    }

    // The positions, numbered from 1; a number that would overlap the one before steps aside.
    graphics::SelectFigurePen(surface, 0, 1, kFootingBlack);
    // Roots 1 and 3 measure their distances to the right of the wall's centre, roots 0 and 2 to
    // the left.
    const int sign = rootIndex == 1 || rootIndex == 3 ? 1 : -1;
    const std::size_t count = shear != 0 ? calc::GetShearCheckPositionCount(model, rootIndex, side, level1, 0)
                                         : calc::GetMomentCheckPositionCount(model, rootIndex, side, level1, 0);
    const int lineTop = FigureSum(yTop, 6 * std::int64_t{u});
    const int lineBottom = FigureSum(yF, -3 * std::int64_t{u}, -std::int64_t{pileDepth});
    bool first = true;
    int previousLabel = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const CRcPosition* p = calc::GetFootingCheckPosition(model, shear != 0 ? 1 : 0, rootIndex, side,
                                                             static_cast<std::ptrdiff_t>(k), level1);
        // A skipped position leaves a gap in the numbers, because the label comes from k and not
        // from the count of drawn lines. If the second of three is missing, the labels are 1 and
        // 3.
        if (p == nullptr || !std::isfinite(p->m_dDistance)) continue;
        const int x = FigureSum(xc, std::int64_t{sign} * FootingAt(p->m_dDistance));
        DrawFigureLine(surface, x, lineTop, x, lineBottom);
        const std::string label = std::to_string(k + 1);
        const graphics::Size text = surface.GetTextExtent(label);
        int labelX = x;
        // Only the number moves, its line stays at x. With a text width of 20, sign 1 and lines at
        // 100, 108 and 150, the numbers stand at 100, 120 and 150. The comparison uses the shifted
        // place of the previous number, so a dense group spreads outwards step by step.
        if (!first && std::abs(labelX - previousLabel) < text.width) labelX = previousLabel + sign * text.width;
        graphics::DrawFigureText(surface, labelX - text.width / 2, FigureSum(lineTop, text.height), label);
        graphics::DrawFigureText(surface, labelX - text.width / 2, lineBottom, label);
        previousLabel = labelX;
        first = false;
    }
    surface.SetPen(previous);
    return 1;
}

}  // namespace abutment::figures
