/*
 * Draws an elevation of the footing under the column for one check section, then ticks and numbers
 * that section's check positions across it. The footing sketch layout supplies the scale and
 * levels; they are turned once into a Sketch with y upward, which the drawing helpers then read.
 * One of two routines draws the footing, depending on whether the section runs along the step
 * direction or across it. Piles come after the footing and before the ticks, because the depth
 * they reach decides how far down the ticks extend.
 */
#include "pier/figures/members/footing/footing_section_sketch.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/sketch/footing_sketch.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/footing_outline.h"
#include "pier/figures/structure/pile_drawing.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;

// Step levels are sums of floating-point heights, so they are compared with this tolerance instead
// of for equality.
constexpr double kSameLevel = 0.0001;

// The sketch in figure coordinates (y upward from the box's bottom).
struct Sketch {
    int columnX = 0;
    int baseY = 0;
    int topY = 0;      // the footing's full height
    int stubY = 0;     // where the column stub is broken off
    int faceLeft = 0;  // the column's faces
    int faceRight = 0;
};

// Along the steps: the column's sides down to the footing top at each face, and the closed outline
// of the stepped profile (the structure figure's).
void DrawAlongSteps(const CTarvoPCalc& model, graphics::DrawingSurface& surface, const Sketch& k,
                    const StructureDims& d) {
    // The two faces can stand on different steps, so each side line ends at its own level. The
    // levels count from the footing's underside, hence baseY is added after conversion.
    const ColumnFaceLevels levels = FootingTopUnderColumnFaces(model, d);
    DrawFigureLine(surface, k.faceLeft, k.stubY, k.faceLeft, k.baseY + ToFigure(levels.left));
    DrawFigureLine(surface, k.faceRight, k.stubY, k.faceRight, k.baseY + ToFigure(levels.right));
    const int startX = FootingProfileStartX(0);
    DrawFootingTopProfile(model, surface, startX, k.baseY, 0, 1);
    DrawFootingUnderside(surface, startX, k.baseY, 0);
}

void Level(graphics::DrawingSurface& surface, int y, int x1, int x2, const graphics::Pen& pen) {
    surface.SetPen(pen);
    DrawFigureLine(surface, x1, y, x2, y);
}

// Across the steps: the footing's cross-section with its step levels over the whole width; what
// the column hides of the levels between its two feet is dotted.
void DrawAcrossSteps(const CTarvoPCalc& model, graphics::DrawingSurface& surface, const Sketch& k,
                     const StructureDims& d) {
    const graphics::Pen solid = OutlinePen(), dotted = DottedPen();
    const FootingEnds ends = FootingEndsInView(d, ViewAcrossStep(d));
    const int xl = ends.left, xr = ends.right;
    const ColumnFaceLevels feet = FootingTopUnderColumnFaces(model, d);
    // In this view both feet lie between the same two faces, so only low and high matter: feet at
    // 1.2 and 0.8 give yLow from 0.8 and yHigh from 1.2, whichever side is higher.
    const double lowFoot = std::min(feet.left, feet.right), highFoot = std::max(feet.left, feet.right);
    const int yLow = k.baseY + ToFigure(lowFoot), yHigh = k.baseY + ToFigure(highFoot);
    const double top[] = {d.fh1, d.fh1 + d.fh2};
    const double under[] = {d.u1, d.u1 + d.u2};
    // Levels on the underside or the top would only retrace the outline. With T = 2.0 a level of
    // 1.2 passes, while 0 (a step height of zero) and 2.0 (the steps add up to the full height)
    // drop out.
    const auto inside = [&](double level) { return level > kSameLevel && level < d.T - kSameLevel; };

    // For these two step positions the column's sides stay solid down to the lower foot and
    // interrupt the footing's top edge; for the others the column disappears behind that edge.
    if (d.stepPosition == 2 || d.stepPosition == 3) {
        surface.SetPen(solid);
        DrawFigureLine(surface, k.faceLeft, k.stubY, k.faceLeft, yLow);
        DrawFigureLine(surface, k.faceRight, k.stubY, k.faceRight, yLow);
        Level(surface, yHigh, k.faceLeft, k.faceRight, dotted);
        Level(surface, yLow, k.faceLeft, k.faceRight, solid);
        // One path walks the whole outline, and the pen changes around a single stretch so that
        // only the top edge between the column faces is dotted.
        FigurePath outline(surface, xl, k.baseY);
        outline.LineTo(xl, k.topY);
        outline.LineTo(k.faceLeft, k.topY);
        surface.SetPen(dotted);
        outline.LineTo(k.faceRight, k.topY);
        surface.SetPen(solid);
        outline.LineTo(xr, k.topY);
        outline.LineTo(xr, k.baseY);
        outline.LineTo(xl, k.baseY);
        for (const double level : {top[1], top[0]}) {
            if (!inside(level)) continue;
            const int y = k.baseY + ToFigure(level);
            // A step above the lower foot is hidden by the column and is split in three; one at or
            // below it is a single solid line. With the lower foot at 0.8, the level 1.2 is split
            // and 0.8 is not.
            if (yLow < y) {
                Level(surface, y, xl, k.faceLeft, solid);
                Level(surface, y, k.faceLeft, k.faceRight, dotted);
                Level(surface, y, k.faceRight, xr, solid);
            } else {
                Level(surface, y, xl, xr, solid);
            }
        }
        for (const double level : under) {
            // An underside level equal to a step level is skipped, since a dotted line would fall
            // on the line already drawn there.
            if (!inside(level) || std::fabs(level - top[0]) < kSameLevel || std::fabs(level - top[1]) < kSameLevel)
                continue;
            Level(surface, k.baseY + ToFigure(level), xl, xr, dotted);
        }
        return;
    }
    // The line styles swap against the branch above: the column is dotted below the footing's top,
    // the top's steps are dotted and the underside's steps are solid.
    surface.SetPen(solid);
    DrawFigureLine(surface, k.faceLeft, k.stubY, k.faceLeft, k.topY);
    DrawFigureLine(surface, k.faceRight, k.stubY, k.faceRight, k.topY);
    surface.SetPen(dotted);
    DrawFigureLine(surface, k.faceLeft, k.topY, k.faceLeft, yLow);
    DrawFigureLine(surface, k.faceRight, k.topY, k.faceRight, yLow);
    Level(surface, yHigh, k.faceLeft, k.faceRight, dotted);
    Level(surface, yLow, k.faceLeft, k.faceRight, dotted);
    surface.SetPen(solid);
    DrawFigureRectangle(surface, xl, k.baseY, xr, k.topY);
    for (const double level : top)
        if (inside(level)) Level(surface, k.baseY + ToFigure(level), xl, xr, dotted);
    for (const double level : under)
        if (inside(level)) Level(surface, k.baseY + ToFigure(level), xl, xr, solid);
}

void DrawCheckPositions(const CTarvoPCalc& model, graphics::DrawingSurface& surface, const Sketch& k,
                        const CCalcPosDrawingData& layout, int level1, int pileDepth) {
    const int kind = layout.m_nCheckKind, section = layout.m_nSection, side = layout.m_nSide;
    const int n = calc::GetFootingCheckRootCount(model, kind, section, side, level1);
    const int walk = section == 0 || section == 2 ? -1 : 1;
    const double s = graphics::GetFigureContext().scale;
    const int lh = graphics::GetFigureContext().lineHeight;
    const int tickTop = k.topY + Mm(6.0);
    // The pile depth is subtracted without scaling, so it must already be in figure units. It is 0
    // without piles, and the ticks then end 3 mm below the footing.
    const int tickLow = k.baseY - Mm(3.0) - pileDepth;
    std::vector<int> ticks, widths;
    std::vector<std::string> numbers;
    surface.SetPen(ThinPen());
    for (int i = 0; i < n; ++i) {
        double reference = 0.0, overhang = 0.0;
        const double distance =
            calc::GetFootingCheckPositionValue(model, kind, section, side, i, reference, overhang, level1);
        // Distances run from the column's centre line, and the sign is applied after conversion so
        // that both sides mirror each other: a distance that converts to 30 gives columnX − 30 for
        // sections 0 and 2, and columnX + 30 otherwise.
        const int x = k.columnX + graphics::ToCoordinate(distance * s) * walk;
        DrawFigureLine(surface, x, tickTop, x, tickLow);
        ticks.push_back(x);
        numbers.push_back(std::to_string(i + 1));
        widths.push_back(surface.GetTextExtent(numbers.back()).width);
    }
    // Only the numbers move when positions crowd; the ticks already drawn keep their true x. The
    // three lists were filled together, so index i means the same check position in each.
    const std::vector<int> centres = PlaceCheckNumbers(ticks, widths, walk);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const int left = centres[i] - widths[i] / 2;
        graphics::DrawFigureText(surface, left, tickTop + lh, numbers[i]);
        graphics::DrawFigureText(surface, left, tickLow, numbers[i]);
    }
}

}  // namespace

std::vector<int> PlaceCheckNumbers(const std::vector<int>& tickX, const std::vector<int>& widths, int walk) {
    std::vector<int> centres;
    for (std::size_t i = 0; i < tickX.size(); ++i) {
        int x = tickX[i];
        // The comparison is with the previous number's placed centre, not its tick, so shifts
        // carry on through a crowd: ticks 100, 105, 110 with widths 12 and walk 1 give 100, 112,
        // 124. The widths list needs an entry for each tick.
        if (i > 0 && std::abs(x - centres.back()) < widths[i]) x = centres.back() + walk * widths[i];
        centres.push_back(x);
    }
    return centres;
}

void DrawFootingSectionSketch(const CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                              CCalcPosDrawingData& layout, int level1) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginPierFigure(model, surface, box);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const calc::SketchBox sketchBox{size.width, size.height, c.lineHeight, Mm(2.0)};
    const calc::FootingSketchLayout sk = calc::LayoutFootingSketch(model, layout, sketchBox, 0);
    if (!sk.valid) return;
    // The scale has to be in the shared context before the drawing helpers run, because
    // DrawCheckPositions takes it from there.
    c.scale = sk.scale;
    const StructureDims d = ReadStructureDims();
    const int direction = sk.direction;

    // The layout counts y downward from the box's top.
    Sketch k;
    // The layout's centreX is the footing's centre; the column's axis stands off it by the column
    // offset in this direction.
    k.columnX = sk.centreX + graphics::ToCoordinate(sk.scale * model.GetColumnOffset(direction));
    // In a box 400 high, a layout baseY of 300 becomes 100 and a topY of 220 becomes 180, so the
    // top lies above the base again.
    k.baseY = size.height - sk.baseY;
    k.topY = size.height - sk.topY;
    k.stubY = k.topY + Mm(4.0);
    k.faceLeft = sk.faceLeftX;
    k.faceRight = sk.faceRightX;
    c.anchors.firstViewCentre = c.anchors.secondViewCentre = k.columnX;

    surface.SetPen(CentreLinePen());
    DrawFigureLine(surface, k.columnX, size.height, k.columnX, 0);
    surface.SetPen(OutlinePen());
    DrawBreakLine(surface, k.faceLeft, k.faceRight, k.columnX, k.stubY, 2 * Mm(1.0));
    if (direction == model.GetStepDirection()) DrawAlongSteps(model, surface, k, d);
    else DrawAcrossSteps(model, surface, k, d);

    int pileDepth = 0;
    if (model.GetFoundationType() == 1) {
        FigurePileDrawing piles;
        model.CopyPileDrawElements(direction, piles.list);
        // Piles are placed about the footing's centre, not the column's, so a column offset does
        // not move them.
        PlacePileDrawing(piles, sk.scale, sk.centreX, k.baseY);
        pileDepth = DrawPileDrawing(surface, piles, sk.scale, 0);
    }
    DrawCheckPositions(model, surface, k, layout, level1, pileDepth);
}

}  // namespace pier::figures
