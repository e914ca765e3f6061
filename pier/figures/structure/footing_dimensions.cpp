// The width and length dimensions of the structure figure: under the footing and the cap beam in the
// upper row, the footing's whole length and its profile in the lower row.

#include "pier/figures/structure/structure_dimensions.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/structure/pile_drawing.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_flags.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <vector>

namespace pier::figures {

namespace {

using graphics::ToCoordinate;

// The underside's height at the ends of an elevation's footing: the base at both ends seen across
// the step; along it, the base at the thin end and the underside's full rise at the other.
struct EndLevels {
    // Figure y coordinates, already scaled and offset from the base.
    int left, right;
};

EndLevels UndersideAtEnds(const StructureDims& d, int view, int baseY) {
    if (view != ViewAlongStep(d)) return {baseY, baseY};
    // The second rise counts only for a two-step footing. A positive direction puts the thin end
    // at the left, so the raised end is then the right one.
    const int rise = baseY + ToFigure(d.u1 + (d.twoSteps ? d.u2 : 0.0));
    return d.Direction() > 0 ? EndLevels{baseY, rise} : EndLevels{rise, baseY};
}

// A chain of lengths (metres) laid from x to the right along y, each link where the lengths before
// it end.
void ChainFrom(graphics::DrawingSurface& surface, int x, int y, const std::vector<double>& lengths) {
    // Positions are scaled from the running sum in metres, so rounding does not build up along the
    // chain. A negative length is handed to Link as it is but does not move the next link back:
    // {1.5, -0.2, 2.0} starts its links at 0, 1.5 and 1.5.
    DimensionChain chain(surface);
    double along = 0.0;
    for (double length : lengths) {
        chain.Link(x + ToFigure(along), y, length);
        along += std::max(length, 0.0);
    }
}

// Parts of a profile from the thin end, ordered from left to right.
std::vector<double> LeftToRight(const StructureDims& d, std::vector<double> fromThinEnd) {
    // The lists are written from the thin end, so they are turned round when that end is at the
    // right.
    if (d.Direction() < 0) std::reverse(fromThinEnd.begin(), fromThinEnd.end());
    return fromThinEnd;
}

}  // namespace

void DrawBodyWidthDimensions(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY, int /*topY*/) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen(ThinPen());
    const double s = graphics::GetFigureContext().scale;
    const StructureDims d = ReadStructureDims();
    const int g = ExtensionGap();
    // The row moves down by the pile allowance to clear the piles drawn under the footing.
    const int yd = baseY - LineHeights(1.5) - PileDrawingAllowance(model);

    // The view along the step: the column's faces over the stepped top.
    const int along = ViewAlongStep(d);
    const int cA = ViewCentreX(along);
    const double wA = d.ColumnAlongStep();
    const double pLeft = d.ColumnFromLeft();
    const ColumnFaceLevels faces = FootingTopUnderColumnFaces(model, d);
    const int halfA = ToCoordinate(wA * s / 2.0);
    // The two faces can stand over different steps of the top, hence a separate level for each
    // extension line.
    ExtensionUp(surface, cA - halfA, baseY + ToFigure(faces.left) - g, yd - g);
    ExtensionUp(surface, cA + halfA, baseY + ToFigure(faces.right) - g, yd - g);
    // The three parts add up to F1: with F1 = 8, the column centre at 3 and a width of 2, they are
    // 2, 2 and 4.
    ChainFrom(surface, FootingEndsInView(d, along).left, yd, {pLeft - wA / 2.0, wA, d.F1 - pLeft - wA / 2.0});

    // The other view: the column's faces over the footing top under it.
    const int across = ViewAcrossStep(d);
    const int cB = ViewCentreX(across);
    const double wB = d.ColumnAcrossStep();
    // The column's shift to the right in this view. Cx and Cy enter with opposite signs, as they
    // do in DrawFootingDimensions. With F2 = 6, a shift of 0.5 and a width of 2, the chain below
    // reads 2.5, 2 and 1.5.
    const double offset = across == 1 ? d.Cx : -d.Cy;
    const double p = d.ColumnFromThinEnd();
    // In this view both faces share one level: the depth at the column centre for a circular
    // column, else the smaller of the depths at its two faces along the step.
    const double level =
        d.circular ? model.GetFootingDepthAt(p, 0)
                   : std::min(model.GetFootingDepthAt(p - wA / 2.0, 0), model.GetFootingDepthAt(p + wA / 2.0, 1));
    const int halfB = ToCoordinate(wB * s / 2.0);
    ExtensionUp(surface, cB - halfB, baseY + ToFigure(level) - g, yd - g);
    ExtensionUp(surface, cB + halfB, baseY + ToFigure(level) - g, yd - g);
    ChainFrom(surface, FootingEndsInView(d, across).left, yd,
              {d.F2 / 2.0 + offset - wB / 2.0, wB, d.F2 / 2.0 - offset - wB / 2.0});

    // Under the cap beam.
    const int yc = baseY + ToFigure(d.Hb - d.H1 - d.H2);
    const int ye = baseY + ToFigure(d.Hb - d.H1);
    const int yb = yc - LineHeights(1.5);
    if (d.H1 + d.H2 > 0.0 && d.L1L + d.L1R > 0.0) {
        const int c2 = ViewCentreX(2);
        const int xl = c2 - ToFigure(d.L1L), xr = c2 + ToFigure(d.L1R);
        const int haunch = ToCoordinate(d.L2 * s / 2.0);
        ExtensionUp(surface, xl, ye - g, yb - g);
        ExtensionUp(surface, xr, ye - g, yb - g);
        ExtensionUp(surface, c2 - haunch, yc - g, yb - g);
        ExtensionUp(surface, c2 + haunch, yc - g, yb - g);
        // The haunch width L2 is taken half from each arm, so the parts add up to L1L + L1R: arms
        // of 4 and 4 with L2 = 3 give 2.5, 3 and 2.5.
        ChainFrom(surface, xl, yb, {d.L1L - d.L2 / 2.0, d.L2, d.L1R - d.L2 / 2.0});
    }
    // The view across the beam gets the haunch width alone, and nothing when the haunch has no
    // height or no width.
    if (d.H2 > 0.0 && d.B2 > 0.0) {
        const int c1 = ViewCentreX(1);
        const int haunch = ToCoordinate(d.B2 * s / 2.0);
        ExtensionUp(surface, c1 - haunch, yc - g, yb - g);
        ExtensionUp(surface, c1 + haunch, yc - g, yb - g);
        ChainFrom(surface, c1 - haunch, yb, {d.B2});
    }
}

void DrawFootingDimensions(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY, int flags) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen(ThinPen());
    const StructureDims d = ReadStructureDims();
    const int g = ExtensionGap();
    const int pile = PileDrawingAllowance(model);
    // At 4 line heights this row lies 2.5 below the one used for the body widths and the underside
    // profile.
    const int yf = baseY - LineHeights(4.0) - pile;
    // Draws the two extension lines of a view and hands back the footing ends, so the chain that
    // follows starts exactly on them.
    const auto ends = [&](int view) {
        const FootingEnds x = FootingEndsInView(d, view);
        const EndLevels y = UndersideAtEnds(d, view, baseY);
        ExtensionUp(surface, x.left, y.left - g, yf - g);
        ExtensionUp(surface, x.right, y.right - g, yf - g);
        return x;
    };
    // Without the full-dimensions flag the view along the step gets the whole length and the step
    // profiles, and the return keeps the centre distances below from being drawn over them.
    if (!(flags & kStructureFullDimensions)) {
        const FootingEnds x = ends(ViewAlongStep(d));
        ChainFrom(surface, x.left, yf, {d.F1});
        DrawFootingTopProfileDimensions(model, surface, baseY);
        DrawFootingUndersideDimensions(model, surface, baseY, pile);
        return;
    }
    // From each footing end to the column centre.
    const double A = d.stepAcross ? d.F2 : d.F1;
    // The lengths of the footing as seen in view 1 (A) and view 2 (B); they swap when the step
    // runs across.
    const double B = d.stepAcross ? d.F1 : d.F2;
    const FootingEnds x1 = ends(1);
    DimensionChain view1(surface);
    // The two links meet at the column centre and add up to the footing length: A = 8 with Cx =
    // 0.5 gives 4.5 and 3.5. In view 2 the sign is reversed, so a positive Cy shortens the left
    // part.
    view1.Link(x1.left, yf, A / 2.0 + d.Cx);
    view1.Link(ViewCentreX(1), yf, A / 2.0 - d.Cx);
    const FootingEnds x2 = ends(2);
    DimensionChain view2(surface);
    view2.Link(x2.left, yf, B / 2.0 - d.Cy);
    view2.Link(ViewCentreX(2), yf, B / 2.0 + d.Cy);
    DrawHeightDimensions(model, surface, d.stepAcross, baseY);
}

void DrawFootingTopProfileDimensions(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen(ThinPen());
    const StructureDims d = ReadStructureDims();
    const int g = ExtensionGap();
    const int view = ViewAlongStep(d);
    const FootingEnds x = FootingEndsInView(d, view);
    const int y = baseY + ToFigure(d.T) + LineHeights(1.5);
    std::vector<double> parts{d.fL1, d.fs1, d.fL2};
    if (d.twoSteps) parts.insert(parts.end(), {d.fs2, d.fL3});
    parts = LeftToRight(d, parts);
    // Extension lines at the ends and between the parts, over the footing top there.
    double along = 0.0;
    // One more extension line than there are parts, so three parts get four lines and five get
    // six. The last pass draws the right end and must not read parts[i]. Negative parts count as
    // zero, as in ChainFrom, which keeps the lines on the ends of the links.
    for (std::size_t i = 0; i <= parts.size(); ++i) {
        const int at = x.left + ToFigure(along);
        ExtensionUp(surface, at, baseY + ToFigure(FootingTopFromLeft(model, d, along, 0)) + g, y + g);
        if (i < parts.size()) along += std::max(parts[i], 0.0);
    }
    ChainFrom(surface, x.left, y, parts);

    // The heights of the steps beside the thin end.
    const int out = d.Direction() > 0 ? -1 : 1;
    const int thinX = d.Direction() > 0 ? x.left : x.right;
    const int lineX = d.Direction() > 0 ? ViewLeftX(view) - LineHeights(1.5) : ViewRightX(view) + LineHeights(1.5);
    // Heights above the base, summed step by step: steps of 0.5, 0.7 and 0.8 give levels 0, 0.5,
    // 1.2 and 2.0. The links of the height chain below start at the same sums.
    std::vector<double> levels{0.0, d.fh1, d.fh1 + d.fh2};
    if (d.twoSteps) levels.push_back(d.fh1 + d.fh2 + d.fh3);
    for (double level : levels)
        ExtensionAcross(surface, baseY + ToFigure(level), thinX + out * g, lineX + out * g);
    DimensionChain heights(surface, DimensionChain::kChainStartRoom, 0);
    heights.Link(lineX, baseY, d.fh1);
    heights.Link(lineX, baseY + ToFigure(d.fh1), d.fh2);
    if (d.twoSteps) heights.Link(lineX, baseY + ToFigure(d.fh1 + d.fh2), d.fh3);
}

void DrawFootingUndersideDimensions(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY,
                                    int pileAllowance) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen(ThinPen());
    const StructureDims d = ReadStructureDims();
    const int g = ExtensionGap();
    const int view = ViewAlongStep(d);
    const FootingEnds x = FootingEndsInView(d, view);
    const int y = baseY - LineHeights(1.5) - pileAllowance;
    std::vector<double> parts{d.UndersideLevelPart(), d.t1, d.U1};
    if (d.twoSteps) parts.insert(parts.end(), {d.t2, d.U2});
    parts = LeftToRight(d, parts);
    double along = 0.0;
    for (std::size_t i = 0; i <= parts.size(); ++i) {
        const int at = x.left + ToFigure(along);
        // The sum runs from the left end, while the underside is looked up by distance from the
        // thin end, so it is converted first.
        const double rise = model.GetFootingUndersideAt(d.FromThinEnd(along));
        ExtensionUp(surface, at, baseY + ToFigure(rise) - g, y - g);
        if (i < parts.size()) along += std::max(parts[i], 0.0);
    }
    ChainFrom(surface, x.left, y, parts);

    // The rises beside the far end.
    const int out = d.Direction() > 0 ? 1 : -1;
    const int farX = d.Direction() > 0 ? x.right : x.left;
    // The base-level extension line starts where the level part of the underside ends, measured
    // from the thin end, because the underside has left the base beyond that point.
    const int riseStart = (d.Direction() > 0 ? x.left : x.right) + d.Direction() * ToFigure(d.UndersideLevelPart());
    const int lineX = d.Direction() > 0 ? ViewRightX(view) + LineHeights(1.5) : ViewLeftX(view) - LineHeights(1.5);
    ExtensionAcross(surface, baseY, riseStart + out * g, lineX + out * g);
    ExtensionAcross(surface, baseY + ToFigure(d.u1), farX + out * g, lineX + out * g);
    if (d.twoSteps) ExtensionAcross(surface, baseY + ToFigure(d.u1 + d.u2), farX + out * g, lineX + out * g);
    DimensionChain rises(surface, DimensionChain::kChainStartRoom, 0);
    // The second rise is stacked on the first, so its link starts at u1 above the base and ends at
    // the height of the far end.
    rises.Link(lineX, baseY, d.u1);
    if (d.twoSteps) rises.Link(lineX, baseY + ToFigure(d.u1), d.u2);
}

}  // namespace pier::figures
