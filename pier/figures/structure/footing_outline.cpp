/*
 * Draws the pier footing of the structure figure, with heights added upwards from a base y.
 * DrawStructureFooting is the way in: the step's direction decides which view gets the stepped
 * profile and which the footing seen across the step, and piles and ground are added around them.
 * The profile's top and underside are two open paths from the same startX, drawn with the pen set
 * beforehand. The view across the step sets its own pens to tell hidden step lines from visible
 * ones.
 */
#include "pier/figures/structure/footing_outline.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/structure/ground_water.h"
#include "pier/figures/structure/pile_drawing.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_flags.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;

// Levels that differ by no more than this count as one, so a second step that ends at the full
// height T does not get a line of its own.
constexpr double kLevelTolerance = 0.0001;

void Across(graphics::DrawingSurface& surface, int y, int x1, int x2) { DrawFigureLine(surface, x1, y, x2, y); }

}  // namespace

// In the single view the profile runs to the right whatever the step's direction, so it starts at
// a fixed left anchor. Otherwise the thin end is the left footing end for a positive Direction()
// and the right one if not.
int FootingProfileStartX(int flags) {
    if (flags & kStructureSingleView) return graphics::GetFigureContext().anchors.firstViewLeft;
    const StructureDims d = ReadStructureDims();
    const FootingEnds ends = FootingEndsInView(d, ViewAlongStep(d));
    return d.Direction() > 0 ? ends.left : ends.right;
}

void DrawStructureFooting(CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY, int flags, int row) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen(OutlinePen());
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const graphics::FigureAnchors& a = c.anchors;
    const StructureDims d = ReadStructureDims();
    const PierFigureModel& figure = GetPierFigureModel();
    const int shift = row == 1 ? a.upperRowBase - a.lowerRowBase : 0;
    const bool piles = (flags & kStructurePiles) && model.GetFoundationType() == 1;
    // With stepAcross set, the stepped profile belongs to view 2 and the view across the step to
    // view 1. The pile drawings follow the same choice: index 1 goes with the profile then, and 1
    // - steppedList = 0 with the other view.
    const int steppedFlag = d.stepAcross ? kStructureView2Footing : kStructureView1Footing;
    const int otherFlag = d.stepAcross ? kStructureView1Footing : kStructureView2Footing;
    const std::size_t steppedList = d.stepAcross ? 1 : 0;

    bool stepped = false;
    int startX = 0;
    if (flags & steppedFlag) {
        stepped = true;
        startX = FootingProfileStartX(flags);
        // Just the low eight flag bits are passed on. The profile functions test
        // kStructureSingleView, so that flag has to lie within these bits to reach them.
        DrawFootingTopProfile(model, surface, startX, baseY, flags & 0xFF, 1);
        DrawFootingUnderside(surface, startX, baseY, flags & 0xFF);
    }
    if (piles) DrawPileDrawing(surface, figure.pileDrawings[steppedList], c.scale, shift);
    if (flags & otherFlag) {
        DrawFootingAcrossStep(model, surface, d.stepAcross ? a.firstViewCentre : a.secondViewCentre, baseY);
        if (piles) DrawPileDrawing(surface, figure.pileDrawings[1 - steppedList], c.scale, shift);
    }
    // startX is set only when the profile has been drawn, so the ground, which starts from it,
    // depends on stepped too.
    if (!(flags & kStructureSingleView) && stepped) DrawGroundAboveFooting(model, surface, startX, baseY, flags);
}

void DrawFootingTopProfile(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int startX, int baseY,
                           int flags, int fromBase) {
    const StructureDims d = ReadStructureDims();
    const int dir = (flags & kStructureSingleView) ? 1 : d.Direction();
    // Raising the base here lifts the whole line by the ground height, since the levels below are
    // computed from baseY. The path then starts at y1, which makes its first stroke zero length
    // and leaves out the end edge.
    if (!fromBase) baseY += ToFigure(model.GetSoilData().m_dHd);
    // Distances are summed from the thin end before conversion and mirrored by dir. With fL1 =
    // 1.0, fs1 = 0.5 and fL2 = 2.0 the corners lie 1.0, 1.5 and 3.5 from startX.
    const auto x = [&](double fromThinEnd) { return startX + dir * ToFigure(fromThinEnd); };
    const int y1 = baseY + ToFigure(d.fh1);
    const int y2 = baseY + ToFigure(d.fh1 + d.fh2);
    FigurePath path(surface, startX, fromBase ? baseY : y1);
    path.LineTo(startX, y1);
    path.LineTo(x(d.fL1), y1);
    path.LineTo(x(d.fL1 + d.fs1), y2);
    path.LineTo(x(d.fL1 + d.fs1 + d.fL2), y2);
    if (d.twoSteps) {
        const int y3 = baseY + ToFigure(d.fh1 + d.fh2 + d.fh3);
        path.LineTo(x(d.fL1 + d.fs1 + d.fL2 + d.fs2), y3);
        path.LineTo(x(d.fL1 + d.fs1 + d.fL2 + d.fs2 + d.fL3), y3);
    }
}

void DrawFootingUnderside(graphics::DrawingSurface& surface, int startX, int baseY, int flags) {
    const StructureDims d = ReadStructureDims();
    // The condition covers both tests, so either one gives 1. The top profile takes its side from
    // d.Direction(); the two must agree, or top and underside would run apart from startX.
    const int dir = (flags & kStructureSingleView) || IsFigureStepStartOrLeft() ? 1 : -1;
    const auto x = [&](double fromThinEnd) { return startX + dir * ToFigure(fromThinEnd); };
    // A running distance from the thin end: with a level part of 3.0, t1 = 0.5 and U1 = 1.5 the
    // corners lie at 3.0, 3.5 and 5.0, and the far edge then rises at 5.0.
    double along = d.UndersideLevelPart();
    FigurePath path(surface, startX, baseY);
    path.LineTo(x(along), baseY);
    along += d.t1;
    path.LineTo(x(along), baseY + ToFigure(d.u1));
    along += d.U1;
    path.LineTo(x(along), baseY + ToFigure(d.u1));
    if (d.twoSteps) {
        along += d.t2;
        path.LineTo(x(along), baseY + ToFigure(d.u1 + d.u2));
        along += d.U2;
        path.LineTo(x(along), baseY + ToFigure(d.u1 + d.u2));
    }
    path.LineTo(path.X(), baseY + ToFigure(d.T));
}

void DrawFootingAcrossStep(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int columnX, int baseY) {
    const graphics::SurfaceStateKeeper keep(surface);
    const StructureDims d = ReadStructureDims();
    const graphics::Pen solid = OutlinePen();
    surface.SetPen(solid);
    // Already multiplied by the scale, so it goes through ToCoordinate below; ToFigure is for
    // lengths in model units.
    const double halfWidth = d.ColumnAcrossStep() * graphics::GetFigureContext().scale / 2.0;
    const FootingEnds ends = FootingEndsInView(d, ViewAcrossStep(d));
    const int left = ends.left, right = ends.right;
    const int faceLeft = columnX - graphics::ToCoordinate(halfWidth);
    const int faceRight = columnX + graphics::ToCoordinate(halfWidth);
    const int yT = baseY + ToFigure(d.T);
    const int y1 = baseY + ToFigure(d.fh1);
    const int y2 = baseY + ToFigure(d.fh1 + d.fh2);
    const int w1 = baseY + ToFigure(d.u1);
    const int w2 = baseY + ToFigure(d.u1 + d.u2);

    // Three sides only: the top line is left open because its pen and its break at the column
    // depend on the step position.
    FigurePath outline(surface, left, yT);
    outline.LineTo(left, baseY);
    outline.LineTo(right, baseY);
    outline.LineTo(right, yT);

    const int option = d.stepPosition;
    // For positions 0 and 3 the top's steps are the visible ones, so the underside's levels are
    // dotted here. The other positions swap this and draw the underside's levels and the full
    // height solid.
    if (option == 0 || option == 3) {
        surface.SetPen(DottedPen());
        Across(surface, w1, left, right);
        if (d.twoSteps) Across(surface, w2, left, right);
    } else {
        surface.SetPen(DottedPen());
        Across(surface, y1, left, right);
        if (d.twoSteps) Across(surface, y2, left, right);
        surface.SetPen(solid);
        Across(surface, w1, left, right);
        if (d.twoSteps) Across(surface, w2, left, right);
        Across(surface, yT, left, right);
    }
    surface.SetPen(solid);
    if (option == 0) {
        const int beamTop = baseY + ToFigure(d.Hb);
        // Below the beam top the column hides the middle of this line. It is first dotted over the
        // full width, then drawn over in solid on both sides, which leaves dots just between the
        // column's faces.
        if (yT < beamTop) surface.SetPen(DottedPen());
        Across(surface, yT, left, right);
        surface.SetPen(solid);
        Across(surface, yT, left, faceLeft);
        Across(surface, yT, faceRight, right);
        Across(surface, y1, left, right);
        if (d.twoSteps) {
            // The footing depth at the column's edge decides whether the second level passes
            // behind the column. With a depth of 1.0 and a level of 1.5 the line is dotted between
            // the faces; with a depth of 1.5 it is solid throughout.
            const double depth = model.GetFootingDepthAt(model.GetEdgeDistance(option, 0), 0);
            if (baseY + ToFigure(depth) < y2) {
                surface.SetPen(DottedPen());
                Across(surface, y2, faceLeft, faceRight);
                surface.SetPen(solid);
                Across(surface, y2, left, faceLeft);
                Across(surface, y2, faceRight, right);
            } else {
                Across(surface, y2, left, right);
            }
        }
    } else if (option == 3) {
        Across(surface, y1, left, right);
        DrawLevelLineAroundColumn(surface, columnX, baseY, faceLeft, faceRight, d.T);
        if (d.twoSteps && std::fabs(d.fh1 + d.fh2 - d.T) > kLevelTolerance)
            DrawLevelLineAroundColumn(surface, columnX, baseY, faceLeft, faceRight, d.fh1 + d.fh2);
    }
}

void DrawLevelLineAroundColumn(graphics::DrawingSurface& surface, int columnX, int baseY, int columnLeftX,
                               int columnRightX, double level) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen(OutlinePen());
    const StructureDims d = ReadStructureDims();
    const int y = baseY + ToFigure(level);
    // Both ends are measured from the column's centre, which Cx shifts off the footing's middle.
    // F2 = 4.0 and Cx = 0.5 give 2.5 to the left and 1.5 to the right, still 4.0 in all.
    const int left = columnX - ToFigure(d.F2 / 2.0 + d.Cx);
    const int right = columnX + ToFigure(d.F2 / 2.0 - d.Cx);
    // Below the beam top nothing is drawn between the faces; at or above it the column no longer
    // interrupts the line.
    if (y < baseY + ToFigure(d.Hb)) {
        Across(surface, y, left, columnLeftX);
        Across(surface, y, columnRightX, right);
    } else {
        Across(surface, y, left, right);
    }
}

}  // namespace pier::figures
