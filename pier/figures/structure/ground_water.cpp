/*
 * Draws the ground over the footing in the view along the step and the water levels in the view
 * across it, as two separate entry points that both measure heights from the row's base y. The
 * ground is either the footing's top profile raised by a constant height or a line through the
 * model's soil positions. Both ways leave a near and a far height, from which the shared dimension
 * part is drawn when the flags ask for it.
 */
#include "pier/figures/structure/ground_water.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/geometry/angles.h"
#include "common/model/globals.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "pier/figures/structure/footing_outline.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_flags.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <array>
#include <cmath>
#include <string>

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::ToCoordinate;

// Heights at or below this get no dimension. The slope angle is held against the same number,
// there in degrees.
constexpr double kHeightTolerance = 0.0001;
constexpr int kDegreeUnit = 41;
constexpr int kHeadsBothEnds = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;

// Whole millimetres without padding: 1.25 becomes "1250".
std::string Millimetres(double metres) { return FormatNumberTrimmed("%10.0f", metres * 1000.0); }

// A vertical dimension of a height at x from the base.
void HeightDimension(graphics::DrawingSurface& surface, int x, int baseY, double height) {
    // The arrow's length is scaled to the figure, while the text gives the real height.
    graphics::DrawFigureDimension(surface, {x, baseY}, ToFigure(height), Millimetres(height), 0, kHeadsBothEnds);
}

}  // namespace

void DrawGroundAboveFooting(CTarvoPCalc& model, graphics::DrawingSurface& surface, int startX, int baseY, int flags) {
    const CTarvoSoilData& soil = model.GetSoilData();
    const int option = soil.m_nShape;
    // Other shapes have no ground line, so they leave before pen or model is touched.
    if (option != 1 && option != 2) return;
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const StructureDims d = ReadStructureDims();
    const int dir = d.Direction();
    const double s = c.scale;
    double nearHeight = 0.0, farHeight = 0.0;
    bool hasGround = false;
    surface.SetPen(ThinPen(kFigureGroundRed));
    if (option == 2) {
        if (!(soil.m_dHd > 0.0)) return;
        DrawFootingTopProfile(model, surface, startX, baseY, flags, 0);
        // The near height is the raised top right at the thin end. If the first ledge and its
        // slope have no length, the profile climbs straight to the next level there, so that rise
        // is added too: fh1 = 0.5, fh2 = 0.3 and a ground height of 1.0 give 1.8.
        nearHeight = d.fh1 + soil.m_dHd;
        if (d.fL1 + d.fs1 <= 0.0) {
            nearHeight += d.fh2;
            if (d.fL2 + d.fs2 <= 0.0) nearHeight += d.fh3;
        }
        farHeight = soil.m_dHd + d.T;
        hasGround = true;
    } else {
        // Has to run before the loop below, which reads the positions.
        model.BuildSoilPositions();
        nearHeight = model.GetGroundLevelAt(0.0);
        farHeight = model.GetGroundLevelAt(d.F1);
        // The line starts at the ground height over the thin end and takes in both ends of each
        // stretch, so a gap between two stretches is bridged by a straight stroke.
        FigurePath path(surface, startX, baseY + ToFigure(nearHeight));
        for (std::size_t i = 0; i < soil.GetPositionCount(); ++i) {
            const CTarvoSoilPositionInfo& point = *soil.GetPosition(static_cast<std::ptrdiff_t>(i));
            path.LineTo(startX + dir * ToFigure(point.m_dX1), baseY + ToFigure(point.m_dY1));
            path.LineTo(startX + dir * ToFigure(point.m_dX2), baseY + ToFigure(point.m_dY2));
        }
        // On beyond the far end, 10 mm of paper at the ground's slope.
        const double beyond = c.Mm(10.0) / s + d.F1;
        const double slope = std::tan(soil.m_dThetaD * kRadiansPerDegree);
        // The slope is applied over the whole distance from the thin end, starting at the near
        // height, not from the last stretch. With nearHeight = 1.0, beyond = 6.0 and 10 degrees
        // the end lies at about 2.06.
        path.LineTo(startX + dir * ToFigure(beyond), baseY + ToCoordinate(s * (beyond * slope + nearHeight)));
        // Without positions the line is still drawn, but its heights and angle are left out.
        hasGround = soil.GetPositionCount() != 0;
    }
    if (!(flags & kStructureGroundHeights) || !hasGround) return;

    surface.SetPen(ThinPen());
    const int viewLeft = ViewLeftX(ViewAlongStep(d));
    const int viewRight = ViewRightX(ViewAlongStep(d));
    // Near means the thin end's side, so the two dimension lines change sides with dir. Each
    // stands four line heights outside the view.
    const int outerNear = dir > 0 ? viewLeft - LineHeights(4.0) : viewRight + LineHeights(4.0);
    const int outerFar = dir > 0 ? viewRight + LineHeights(4.0) : viewLeft - LineHeights(4.0);
    // Signed by dir, so the same expressions leave the gap and the overshoot on the outward side
    // in both directions.
    const int g = ExtensionGap() * dir;
    if (nearHeight > kHeightTolerance) {
        DrawFigureLine(surface, startX - g, baseY, outerNear - g, baseY);
        DrawFigureLine(surface, startX - g, baseY + ToFigure(nearHeight), outerNear - g, baseY + ToFigure(nearHeight));
        HeightDimension(surface, outerNear, baseY, nearHeight);
    }
    if (farHeight > kHeightTolerance) {
        // The underside has risen at the far end, so the base line starts where it is last level,
        // while the ground's line starts at the footing's end.
        const int riseStart = startX + dir * ToFigure(d.UndersideLevelPart());
        const int farEnd = startX + dir * ToFigure(d.F1);
        DrawFigureLine(surface, riseStart, baseY, outerFar + g, baseY);
        DrawFigureLine(surface, farEnd, baseY + ToFigure(farHeight), outerFar + g, baseY + ToFigure(farHeight));
        HeightDimension(surface, outerFar, baseY, farHeight);
    }
    const double angle = soil.m_dThetaD;
    if (option == 1 && angle > kHeightTolerance) {
        const int arcX = startX + dir * ToFigure(d.F1);
        const int groundY = baseY + ToFigure(farHeight);
        // The arc opens away from the footing. For 20 degrees it spans 0 to 20 on the right and,
        // mirrored, 160 to 180 on the left.
        if (dir > 0) graphics::DrawFigureArc(surface, arcX, groundY, c.Mm(10.0), 0.0, angle, 3);
        else graphics::DrawFigureArc(surface, arcX, groundY, c.Mm(10.0), 180.0 - angle, 180.0, 3);
        CUnitLabel units(g_UnitSystem, 1);
        const std::string text = FormatNumberTrimmed("%5.2f", angle) + units.GetPlainText(kDegreeUnit);
        const int textY = groundY + LineHeights(1.2);
        if (dir > 0) graphics::DrawFigureTextInBox(surface, {arcX, textY}, {500, c.lineHeight}, text, 3);
        else graphics::DrawFigureTextInBox(surface, {arcX - 500, textY}, {500, c.lineHeight}, text, 5);
    }
}

void DrawWaterLevels(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const StructureDims d = ReadStructureDims();
    const int lh = c.lineHeight;
    const FootingEnds ends = FootingEndsInView(d, ViewAcrossStep(d));
    const int left = ends.left, right = ends.right;
    static constexpr std::array<const char*, 2> kNames{"常時", "地震時"};
    for (int i = 0; i < 2; ++i) {
        // Sets the second level's dimension two line heights further out, at 6.5 instead of 4.5,
        // so the two do not coincide.
        const int k = 2 * i;
        CWaterLevelInfo water;
        model.GetWaterLevel(water, i);
        if (water.m_nBuoyancy == 0 || water.m_dHw < 0.0) continue;
        const int y = baseY + ToFigure(water.m_dHw);
        const int dimensionX = right + LineHeights(k + 4.5);
        if (water.m_dHw > 0.0) {
            // Blue is for the water line alone. The earlier pen is put back before the dimension,
            // and the rest is drawn with the pen the caller left set.
            const graphics::Pen previous = graphics::SelectFigurePen(surface, 0, 3, kFigureWaterBlue);
            DrawFigureLine(surface, left - LineHeights(2.0), y, dimensionX + lh / 2, y);
            surface.SetPen(previous);
            HeightDimension(surface, dimensionX, baseY, water.m_dHw);
        }
        DrawFigureLine(surface, right + c.Mm(1.0), baseY, dimensionX + c.Mm(3.0), baseY);
        // Places the mark one and a half line heights inside this level's dimension line, so it
        // moves out with k.
        const int markX = right + LineHeights(k + 3.5) - lh / 2;
        DrawWaterLevelMark(surface, markX, y, 2.0);
        graphics::DrawFigureTextRotated(surface, {markX - lh / 2, y + c.Mm(3.5)}, {lh, 1000},
                                        std::string("(") + kNames[static_cast<std::size_t>(i)] + ")", 7);
    }
}

}  // namespace pier::figures
