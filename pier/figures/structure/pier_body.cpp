/*
 * Draws the cap beam and the column of the structure figure in the elevations that the flags
 * select. DrawPierBody turns the dimensions into the levels of the row and draws the beam outlines
 * by view number. The column below them is drawn by the footing's direction instead: the view
 * along the step gets its two faces and roundness lines, the other view goes through
 * DrawColumnAcrossStep. Both ask the model for the footing top at distances from the footing's
 * thin end. Scale and view centres come from the shared figure context, so it must be set up
 * before any call.
 */
#include "pier/figures/structure/pier_body.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/structure/hollow_part.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_flags.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::ToCoordinate;

// Lengths equal within this are the same (a wall-type pier's beam as long as its column is wide).
constexpr double kSameLength = 1e-6;
// The roundness lines of a circular column, as fractions of its diameter from its axis.
constexpr std::array<double, 3> kRoundLineFractions{0.25, 0.375, 0.4375};

bool Same(double a, double b) { return std::fabs(a - b) < kSameLength; }

// Figure y values that already include the row's base. y grows upward, and without a protrusion
// height the last two levels coincide.
struct BodyLevels {
    int columnTop, beamEndBottom, beamTop, protrusionTop;
};

// Each level converts its whole height above the base at once instead of adding converted parts,
// so truncation cannot build up. With Hb = 8, H1 = 1, H2 = 0.5, HT = 0.5 and a scale of 20 the
// levels are b + 130, b + 140, b + 160 and b + 170.
BodyLevels LevelsOf(const StructureDims& d, int b) {
    return {b + ToFigure(d.Hb - d.H1 - d.H2), b + ToFigure(d.Hb - d.H1), b + ToFigure(d.Hb), b + ToFigure(d.HT + d.Hb)};
}

// The outline of one elevation from the beam top at its left end round the beam's underside and the
// column's top to the beam top at its right end; the caller closes the top.
void BeamAndColumnTop(const BodyLevels& v, int xl, int xr, int haunchHalf, int faceHalf, int centre,
                      bool skipColumnTop, FigurePath& path) {
    path.MoveTo(xl, v.beamTop);
    path.LineTo(xl, v.beamEndBottom);
    path.LineTo(centre - haunchHalf, v.columnTop);
    path.LineTo(centre - faceHalf, v.columnTop);
    // Moving without drawing leaves a gap between the column's faces, so a wall shows beam and
    // column as one surface, while the path continues to the haunch as usual.
    if (skipColumnTop) path.MoveTo(centre + faceHalf, v.columnTop);
    else path.LineTo(centre + faceHalf, v.columnTop);
    path.LineTo(centre + haunchHalf, v.columnTop);
    path.LineTo(xr, v.beamEndBottom);
    path.LineTo(xr, v.beamTop);
}

// The path arrives at the right end of the beam top, and each top shape must lead it from there
// back to the left end, otherwise the outline stays open.
void View1Body(graphics::DrawingSurface& surface, const StructureDims& d, const BodyLevels& v, int c1) {
    const int half = ToCoordinate(d.B1 * graphics::GetFigureContext().scale / 2.0);
    const int xl = c1 - half, xr = c1 + half;
    const double s = graphics::GetFigureContext().scale;
    // In this view the column's top line disappears only if beam, haunch end and column are
    // equally long in the other direction, since their faces then lie in one plane. A round column
    // never qualifies.
    const bool wall = !d.circular && Same(d.L2, d.L3) && Same(d.L3, d.L1L + d.L1R);
    FigurePath path(surface, xl, v.beamTop);
    BeamAndColumnTop(v, xl, xr, ToCoordinate(d.B2 * s / 2.0), ToCoordinate(d.B3 * s / 2.0), c1, wall, path);
    switch (d.topShape) {
    case 1: {
        // The protrusion covers BT from the left end. With B1 = 3 and BT = 0.5 its inner edge lies
        // 0.5 − 1.5 = −1.0 m from the centre.
        const int edge = c1 + ToFigure(d.BT - d.B1 / 2.0);
        path.LineTo(edge, v.beamTop);
        path.LineTo(edge, v.protrusionTop);
        path.LineTo(xl, v.protrusionTop);
        path.LineTo(xl, v.beamTop);
        break;
    }
    case 2: {
        // Mirror image of shape 1: the same numbers give an inner edge at +1.0 m, and the path
        // rises at the right end first.
        const int edge = c1 + ToFigure(d.B1 / 2.0 - d.BT);
        path.LineTo(xr, v.protrusionTop);
        path.LineTo(edge, v.protrusionTop);
        path.LineTo(edge, v.beamTop);
        path.LineTo(xl, v.beamTop);
        break;
    }
    default: path.LineTo(xl, v.beamTop); break;
    }
    // The haunch's end seen from the side.
    if (d.H2 > 0.0 && d.L2 < d.L1L + d.L1R) DrawFigureLine(surface, xl, v.beamEndBottom, xr, v.beamEndBottom);
}

void View2Body(graphics::DrawingSurface& surface, const StructureDims& d, const BodyLevels& v, int c2) {
    const double s = graphics::GetFigureContext().scale;
    // The two overhangs are converted separately because the beam may reach further on one side of
    // the column than on the other.
    const int xl = c2 - ToFigure(d.L1L), xr = c2 + ToFigure(d.L1R);
    const bool wall = !d.circular && Same(d.B2, d.B3) && Same(d.B3, d.B1);
    FigurePath path(surface, xl, v.beamTop);
    BeamAndColumnTop(v, xl, xr, ToCoordinate(d.L2 * s / 2.0), ToCoordinate(d.L3 * s / 2.0), c2, wall, path);
    if (d.topShape == 0) {
        path.LineTo(xl, v.beamTop);
    } else {
        // The protrusion runs the beam's whole length; the unraised top behind it is hidden when it
        // protrudes on the start side.
        path.LineTo(xr, v.protrusionTop);
        path.LineTo(xl, v.protrusionTop);
        path.LineTo(xl, v.beamTop);
        const graphics::Pen solid = surface.GetPen();
        // With HT = 0 the protrusion's top coincides with the beam top, so the line has to stay
        // solid.
        if (d.topShape == 1 && d.HT > 0.0) surface.SetPen(DottedPen());
        DrawFigureLine(surface, xl, v.beamTop, xr, v.beamTop);
        // The haunch line below must be solid again.
        surface.SetPen(solid);
    }
    // Without a haunch this level is the column top, and with B2 equal to B1 the haunch has no end
    // face to show, so the line is drawn in neither case.
    if (d.H2 > 0.0 && d.B2 < d.B1) DrawFigureLine(surface, xl, v.beamEndBottom, xr, v.beamEndBottom);
}

// The angle on the column's plan circle (0 on the far side from the thin end, π on the near side)
// where a boundary at distance z from the thin end crosses it.
double CircleAngle(double z, double p, double R) {
    // A boundary beyond the circle is clamped to its nearest or farthest point, which also keeps
    // acos within its domain. With p = 3 and R = 1, z = 2.5 gives q = −0.5 and 2π/3, while z = 1.5
    // gives π. R must be positive.
    const double q = (z - p) / R;
    if (q <= -1.0) return std::numbers::pi;
    if (q >= 1.0) return 0.0;
    return std::acos(q);
}

// Works on the column's plan circle: at angle a the surface lies R·sin(a) to each side of the axis
// and R·cos(a) + p from the thin end, and the footing top at that distance gives the height. The
// intersection curves come first, then the vertical lines.
void CircularColumnAcrossStep(const CTarvoPCalc& model, graphics::DrawingSurface& surface, const StructureDims& d,
                              int x, int b, int yc, int ym, int yLow, const graphics::Pen& hidden) {
    const double s = graphics::GetFigureContext().scale;
    const double R = d.B3 / 2.0;
    const double p = d.ColumnFromThinEnd();
    const auto levelAt = [&](double z) { return b + ToFigure(model.GetFootingDepthAt(z, 0)); };
    const graphics::Pen outline = OutlinePen(), thin = ThinPen(), dotted = DottedPen();

    // The parts of the top from the thin end: level, slope, level (, slope, level).
    struct Part {
        double from, to;
        bool slope;
    };
    std::vector<Part> parts;
    double z = 0.0;
    const auto add = [&](double length, bool slope) {
        parts.push_back({z, z + length, slope});
        z += length;
    };
    add(d.fL1, false);
    add(d.fs1, true);
    add(d.fL2, false);
    if (d.twoSteps) {
        add(d.fs2, true);
        add(d.fL3, false);
    }
    const double halfPi = std::numbers::pi / 2.0;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        const double farAngle = CircleAngle(part->to, p, R);
        const double nearAngle = CircleAngle(part->from, p, R);
        if (part->slope) {
            // Both ends of a slope that misses the circle clamp to the same angle, which leaves no
            // curve to draw.
            if (!(nearAngle - farAngle > 1e-12)) continue;
            for (int i = 0; i < 4; ++i) {
                const double a0 = farAngle + (nearAngle - farAngle) * i / 4.0;
                const double a1 = farAngle + (nearAngle - farAngle) * (i + 1) / 4.0;
                // The middle of a piece decides its pen: below π/2 it lies on the column's far
                // half. For p = 3, R = 1 and a slope from 2.5 to 3.5 the pieces run from 60° to
                // 120° in steps of 15°, the first two dotted and the last two in the hidden pen.
                surface.SetPen((a0 + a1) / 2.0 < halfPi ? dotted : hidden);
                for (int side : {-1, 1}) {
                    DrawFigureLine(surface, x + side * ToCoordinate(std::sin(a0) * s * R), levelAt(R * std::cos(a0) + p),
                                   x + side * ToCoordinate(std::sin(a1) * s * R), levelAt(R * std::cos(a1) + p));
                }
            }
        } else if (nearAngle > halfPi && nearAngle < std::numbers::pi) {
            surface.SetPen(hidden);
            // A level part whose near boundary crosses the front half shows as a short line from
            // the column's side inward to where the slope's curve ends. With R = 1 and an angle of
            // 120° it runs from 1 m to 0.866 m off the axis.
            const int y = levelAt(R * std::cos(nearAngle) + p);
            for (int side : {-1, 1})
                DrawFigureLine(surface, x + side * ToCoordinate(R * s), y, x + side * ToCoordinate(std::sin(nearAngle) * R * s), y);
        }
    }
    // The sides and the roundness lines, down to the footing top in front of them.
    const bool hiddenDotted = d.stepPosition == 1 || d.stepPosition == 2;
    for (double fraction : {0.5, kRoundLineFractions[0], kRoundLineFractions[1], kRoundLineFractions[2]}) {
        const double lateral = d.B3 * fraction;
        const int dx = ToCoordinate(lateral * s);
        // The footing top is taken at the front of the column's surface for this lateral distance.
        // With R = 1 and lateral = 0.5 that is 0.866 m before the axis. The lower bound of 0
        // guards the root against rounding at the side itself.
        const int yFront = levelAt(p - std::sqrt(std::max(R * R - lateral * lateral, 0.0)));
        const bool side = fraction == 0.5;
        surface.SetPen(side ? outline : thin);
        // Above the footing's full thickness the line is visible. It stops earlier if the footing
        // top in front is higher.
        for (int sign : {-1, 1}) DrawFigureLine(surface, x + sign * dx, yc, x + sign * dx, std::max(ym, yFront));
        const int lower = std::max(yFront, yLow);
        if (lower >= ym) continue;
        surface.SetPen(side ? (hiddenDotted ? dotted : outline) : hidden);
        for (int sign : {-1, 1}) DrawFigureLine(surface, x + sign * dx, ym, x + sign * dx, lower);
    }
}

}  // namespace

void DrawPierBody(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY, int flags) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const graphics::FigureAnchors& a = c.anchors;
    const StructureDims d = ReadStructureDims();
    const BodyLevels v = LevelsOf(d, baseY);
    surface.SetPen(OutlinePen());
    if (flags & kStructureView1Body) View1Body(surface, d, v, a.firstViewCentre);
    if (flags & kStructureView2Body) View2Body(surface, d, v, a.secondViewCentre);

    // View 2 looks along the step when the step is perpendicular, view 1 otherwise. Flags and
    // centres must be swapped together, or a column would land in the wrong elevation.
    const int alongFlag = d.stepAcross ? kStructureView2Body : kStructureView1Body;
    const int otherFlag = d.stepAcross ? kStructureView1Body : kStructureView2Body;
    const int alongX = d.stepAcross ? a.secondViewCentre : a.firstViewCentre;
    const int otherX = d.stepAcross ? a.firstViewCentre : a.secondViewCentre;
    if (flags & alongFlag) {
        const int half = ToCoordinate(d.ColumnAlongStep() * c.scale / 2.0);
        const ColumnFaceLevels depths = FootingTopUnderColumnFaces(model, d);
        surface.SetPen(OutlinePen());
        // Each face has its own end level, because the footing top can differ between the two
        // sides of the column.
        DrawFigureLine(surface, alongX - half, v.columnTop, alongX - half, baseY + ToFigure(depths.left));
        DrawFigureLine(surface, alongX + half, v.columnTop, alongX + half, baseY + ToFigure(depths.right));
        DrawRoundColumnLines(model, surface, alongX, baseY);
        DrawHollowPart(surface, alongX, baseY, alongFlag);
    }
    if (flags & otherFlag) {
        DrawColumnAcrossStep(model, surface, otherX, baseY);
        DrawHollowPart(surface, otherX, baseY, otherFlag);
    }
    if (flags & kStructureFullDimensions) {
        const int acrossLeft = d.stepAcross ? a.firstViewLeft : a.secondViewLeft;
        // Half the column width is added to the view's left edge so that the dotted column outline
        // around the hollow starts at that edge. This figure stands on the lower row's base, not
        // on baseY.
        DrawHollowPart(surface, acrossLeft + ToCoordinate(d.B3 * c.scale / 2.0), a.lowerRowBase,
                       kStructureFullDimensions);
    }
}

void DrawColumnAcrossStep(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int columnX, int baseY) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const StructureDims d = ReadStructureDims();
    const double w = d.ColumnAcrossStep();
    const double extent = d.ColumnAlongStep();
    const double p = d.ColumnFromThinEnd();
    // The last argument, 0 at the near face and 1 at the far one, picks the level on the column's
    // side where a face stands exactly on a boundary.
    const int near = baseY + ToFigure(model.GetFootingDepthAt(p - extent / 2.0, 0));
    const int far = baseY + ToFigure(model.GetFootingDepthAt(p + extent / 2.0, 1));
    const int yLow = std::min(near, far), yHigh = std::max(near, far);
    const graphics::Pen hidden = d.stepPosition == 1 || d.stepPosition == 2 ? DottedPen() : ThinPen();
    const int yc = baseY + ToFigure(d.Hb - d.H1 - d.H2);
    // Limiting this to the column top keeps the visible part from running upward when the footing
    // is thicker than the column top is high.
    const int ym = std::min(yc, baseY + ToFigure(d.T));

    if (d.circular) {
        // The circle calculation divides by the radius, so a column without a diameter is left
        // out.
        if (w > 0.0 && d.B3 > 0.0) CircularColumnAcrossStep(model, surface, d, columnX, baseY, yc, ym, yLow, hidden);
        return;
    }
    const int half = ToCoordinate(w * c.scale / 2.0);
    const int left = columnX - half, right = columnX + half;
    surface.SetPen(OutlinePen());
    DrawFigureLine(surface, left, yc, left, ym);
    DrawFigureLine(surface, right, yc, right, ym);
    surface.SetPen(hidden);
    DrawFigureLine(surface, left, ym, left, yLow);
    DrawFigureLine(surface, right, ym, right, yLow);
    // The footing already draws its step lines at h1 and h1 + h2.
    const int step1 = baseY + ToFigure(d.fh1);
    const int step2 = baseY + ToFigure(d.fh1 + d.fh2);
    // Both sides of the comparison went through the same conversion to whole units, so equality is
    // exact. A face on a level part at height h1 adds no line; one on a slope does.
    if (yLow != step1 && yLow != step2) DrawFigureLine(surface, left, yLow, right, yLow);
    if (yHigh != step1 && yHigh != step2) {
        surface.SetPen(DottedPen());
        DrawFigureLine(surface, left, yHigh, right, yHigh);
    }
}

void DrawRoundColumnLines(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int columnX, int baseY) {
    const StructureDims d = ReadStructureDims();
    const double D = d.B3;
    if (!d.circular || !(D > 0.0)) return;
    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen(ThinPen());
    const double s = graphics::GetFigureContext().scale;
    const int k = d.Direction();
    const double p = d.ColumnFromThinEnd();
    const int yc = baseY + ToFigure(d.Hb - d.H1 - d.H2);
    for (double f : kRoundLineFractions) {
        // The sign of the direction keeps columnX − r on the thin end's side, matching p − D·f.
        // With D = 2, f = 0.25 and direction −1, that line lies 0.5 m to the right of the axis.
        const int r = ToCoordinate(k * D * s * f);
        DrawFigureLine(surface, columnX - r, yc, columnX - r, baseY + ToFigure(model.GetFootingDepthAt(p - D * f, 0)));
        DrawFigureLine(surface, columnX + r, yc, columnX + r, baseY + ToFigure(model.GetFootingDepthAt(p + D * f, 0)));
    }
}

}  // namespace pier::figures
