/*
 * Builds the shared parapet drawings by turning metres into figure coordinates and issuing lines,
 * arcs and filled polygons on the surface. Lengths go through the current figure context's scale,
 * so that scale and the two anchors used by the outline must be set before a call.
 * ReadParapetFigureData supplies the plain values that the outline and the anchor view draw from,
 * while wall sizes and the backfill slope come from the loaded figure model. The slab edges, the
 * ground line and the surcharge line share one clipping routine, whose returned end x tells the
 * caller whether the line was cut short.
 */
#include "abutment/figures/parapet/parapet_parts.h"

#include "abutment/figures/figure_model.h"
#include "abutment/figures/structure/structure_geometry.h"
#include "abutment/model/parapet/parapet_info.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/load_drawing.h"
#include "common/graphics/surface/coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace abutment::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::FigureSum;
using graphics::ToCoordinate;

constexpr graphics::Colour kPartsBlack{0, 0, 0};
constexpr double kPartsDegree = 3.14159265358979323846 / 180.0;

int PartsAt(double metres) { return ToCoordinate(graphics::GetFigureContext().scale * metres); }

}  // namespace

ParapetFigureData ReadParapetFigureData(const CParapetInfo& parapet) {
    ParapetFigureData d;
    d.slab = parapet.m_nApproachSlab != 0 ? 1 : 0;
    d.slabReactions = parapet.m_nApproachSlabForces != 0 ? 1 : 0;
    // Only shape 1 counts as rectangular; any other value is drawn as a circular plate, whose
    // diameter is then taken from plateSize.
    d.rectangularPlate = parapet.m_nBufferShape == 1 ? 1 : 0;
    d.bracketTop = parapet.m_dHR1;
    d.bracketFace = parapet.m_dHR2;
    d.bracketUnder = parapet.m_dHR3;
    d.bracketWidth = parapet.m_dBR;
    d.loadedLength = parapet.m_tLoad.m_dA;
    d.slabLength = parapet.m_dLo;
    d.supportOffset = parapet.m_dL;
    d.deviceHeight = parapet.m_dY;
    d.anchorSpacing = parapet.m_dLs;
    d.plateSize = parapet.m_dBufferH;
    d.plateWidth = parapet.m_dBufferB;
    return d;
}

int DrawClippedSlopeLine(graphics::DrawingSurface& surface, int x1, int y1, int x2, int yl, double k) {
    double y2 = y1 + (double(x2) - x1) * k;
    double xEnd = x2;
    // The test on k keeps the divisions below from dividing by zero, so a horizontal line is never
    // clipped, even above yl.
    if (k != 0.0 && y2 > yl) {
        xEnd = x1 + (double(yl) - y1) / k;
        y2 = yl;
    } else if (k != 0.0 && y2 < 0.0) {
        xEnd = x1 - double(y1) / k;
        y2 = 0.0;
    }
    const int xe = ToCoordinate(xEnd);
    DrawFigureLine(surface, x1, y1, xe, ToCoordinate(y2));
    return xe;
}

int DrawParapetOutline(graphics::DrawingSurface& surface, const ParapetFigureData& data, int ys, int yl, int slabFlag,
                       int skipWhenReactions) {
    const AbutmentFigureGeometry w = ReadFigureGeometry();
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const graphics::Pen previous = graphics::SelectFigurePen(surface, 0, 0, kPartsBlack);
    const int xF = c.anchors.firstViewCentre;
    const int xS = FigureSum(xF, PartsAt(w.BS));
    // The back face is scaled from BS + BP in one go instead of being added to xS, so it does not
    // gather two conversions' rounding.
    const int xB = FigureSum(xF, PartsAt(w.BS + w.BP));
    const int y0 = c.anchors.lowerRowBase;
    const int yT = FigureSum(ys, PartsAt(w.HP));

    // The wall stub broken off below the seat.
    const int u = c.Mm(1.0), middle = (xF + xB) / 2;
    // The zigzag steps up and then down by 1 mm about the wall's middle, and the line overshoots
    // both faces by 1 mm.
    DrawFigureLine(surface, xF - u, y0, middle - u, y0);
    DrawFigureLine(surface, middle - u, y0, middle - u, y0 + u);
    DrawFigureLine(surface, middle - u, y0 + u, middle + u, y0 - u);
    DrawFigureLine(surface, middle + u, y0 - u, middle + u, y0);
    DrawFigureLine(surface, middle + u, y0, xB + u, y0);

    DrawFigureLine(surface, xF, y0, xF, ys);
    DrawFigureLine(surface, xF, ys, xS, ys);
    DrawFigureLine(surface, xS, ys, xS, yT);
    DrawFigureLine(surface, xS, yT, xB, yT);
    // Both the caller's flag and the data must ask for a slab. This early exit has to put the pen
    // back itself.
    if (slabFlag == 0 || data.slab == 0) {
        DrawFigureLine(surface, xB, yT, xB, y0);
        surface.SetPen(previous);
        return 1;
    }
    // The bracket is worked out downward from the parapet top, each level from the one before.
    // Widening to 64 bits before negating keeps the sign change from overflowing.
    const int yb = FigureSum(yT, -std::int64_t{PartsAt(data.bracketTop)});
    const int xR = FigureSum(xB, PartsAt(data.bracketWidth));
    const int yFace = FigureSum(yb, -std::int64_t{PartsAt(data.bracketFace)});
    const int yUnder = FigureSum(yFace, -std::int64_t{PartsAt(data.bracketUnder)});
    DrawFigureLine(surface, xB, yT, xB, yb);
    DrawFigureLine(surface, xB, yb, xR, yb);
    DrawFigureLine(surface, xR, yb, xR, yFace);
    DrawFigureLine(surface, xR, yFace, xB, yUnder);
    DrawFigureLine(surface, xB, yUnder, xB, y0);
    // The slab is left out only when the caller asks for that and reactions are entered; the
    // bracket above is drawn either way.
    if (!(skipWhenReactions != 0 && data.slabReactions != 0)) {
        const double k = std::tan(GetAbutmentFigureModel().soil.m_dThetaD * kPartsDegree);
        const int xEnd = FigureSum(xB, PartsAt(data.DrawnSlabLength()));
        // The slab's upper edge starts halfway between parapet top and bracket top, its lower edge
        // 0.5 mm above the bracket. If HR1 spans 100 units and 0.5 mm is 5, the slab is drawn 45
        // units thick.
        const int yUpper = (yT + yb) / 2, yLower = FigureSum(yb, c.Mm(0.5));
        const int upperEnd = DrawClippedSlopeLine(surface, xB, yUpper, xEnd, yl, k);
        const int lowerEnd = DrawClippedSlopeLine(surface, xB, yLower, xEnd, yl, k);
        DrawFigureLine(surface, xB, yUpper, xB, yLower);
        // An edge clipped at the box's top or bottom returns a shorter x, and the slab then stays
        // open, as its real end lies outside the box.
        if (upperEnd == xEnd && lowerEnd == xEnd) {
            const double rise = (double(xEnd) - xB) * k;
            DrawFigureLine(surface, xEnd, ToCoordinate(yUpper + rise), xEnd, ToCoordinate(yLower + rise));
        }
    }
    surface.SetPen(previous);
    return 1;
}

void DrawGroundHatchMarks(graphics::DrawingSurface& surface, int x, int y0, int x0, int slopeFlag, int yLimit) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    // The slope is measured from x0, where the ground line starts, not from x, where the hatch
    // starts; mixing them up would lift the strokes off the line.
    const double k = slopeFlag != 0 ? std::tan(GetAbutmentFigureModel().soil.m_dThetaD * kPartsDegree) : 0.0;
    const int leg = c.Mm(1.6 * std::sqrt(0.5));
    const auto stroke = [&](double startMm, int direction) {
        const int xs = FigureSum(x, c.Mm(startMm));
        const int ys = ToCoordinate(y0 + (double(xs) - x0) * k);
        // Strokes run downward from their start, so testing the start alone is enough to keep them
        // below the limit.
        if (ys > yLimit) return;
        DrawFigureLine(surface, xs, ys, FigureSum(xs, std::int64_t{direction} * leg), FigureSum(ys, -std::int64_t{leg}));
    };
    for (const double at : {0.0, 0.8, 1.6, 3.2, 4.0, 4.8}) stroke(at, -1);
    for (const double at : {0.8, 1.6, 2.4, 3.2}) stroke(at, 1);
}

void DrawBackfillSurface(graphics::DrawingSurface& surface, int x0, int y0, int x1, int yl, int xa, int xb,
                         double angleDegrees, double arrowMm, int markFlag) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const double k = std::tan(angleDegrees * kPartsDegree);
    const int xe = DrawClippedSlopeLine(surface, x0, y0, x1, yl, k);
    // The hatch starts at the middle of the part actually drawn, hence xe and not x1.
    DrawGroundHatchMarks(surface, x0 + (xe - x0) / 2, y0, x0, angleDegrees != 0.0 ? 1 : 0, yl);
    if (markFlag != 0 && angleDegrees != 0.0) {
        DrawFigureLine(surface, x0, y0, x1, y0);
        const int r = ToCoordinate((double(xe) - x0) * 4.0 / 5.0);
        // The arc is given its smaller angle first, so a falling slope swaps the two ends.
        if (angleDegrees > 0.0) graphics::DrawFigureArc(surface, x0, y0, r, 0.0, angleDegrees, 3);
        else graphics::DrawFigureArc(surface, x0, y0, r, angleDegrees, 0.0, 3);
        const int ty = angleDegrees > 0.0 ? ToCoordinate(y0 + 1.2 * c.lineHeight) : FigureSum(y0, -std::int64_t{c.Mm(0.5)});
        graphics::DrawFigureText(surface, FigureSum(x0, r, c.Mm(0.5)), ty, "α");
    }
    if (!(arrowMm > 0.0)) return;
    const int a = c.Mm(arrowMm);
    const auto ground = [&](int x) { return ToCoordinate(y0 + (double(x) - x0) * k); };
    const int loadEnd = DrawClippedSlopeLine(surface, xa, FigureSum(ground(xa), a), xb, yl, k);
    // Arrows stand two thirds of their length apart, for example 4 mm for 6 mm arrows. The minimum
    // of 1 keeps the loop below advancing when the pitch rounds to zero.
    const int pitch = std::max(1, c.Mm(arrowMm * 2.0 / 3.0));
    for (int x = xa; x < xb && FigureSum(ground(x), a) < yl; x = FigureSum(x, pitch))
        graphics::DrawFigureArrowLine(surface, x, FigureSum(ground(x), a), x, ground(x), 2);
    // The loop stops short of xb, so the closing arrow is added here, and only if the surcharge
    // line was not clipped before it.
    if (loadEnd >= xb) graphics::DrawFigureArrowLine(surface, xb, FigureSum(ground(xb), a), xb, ground(xb), 2);
}

int FillFigurePie(graphics::DrawingSurface& surface, int x, int y, int radius, double startDegrees, double endDegrees,
                  graphics::Colour colour) {
    while (endDegrees <= startDegrees) endDegrees += 360.0;
    // The arc is split into chords of at most 5 degrees: a quarter pie gets 18 steps, which makes
    // 20 points with the centre. Equal start and end angles have become a full turn by now.
    const int steps = std::max(2, static_cast<int>(std::ceil((endDegrees - startDegrees) / 5.0)));
    std::vector<graphics::Point> points{{x, y}};
    for (int i = 0; i <= steps; ++i) {
        const double a = (startDegrees + (endDegrees - startDegrees) * i / steps) * kPartsDegree;
        points.push_back({FigureSum(x, ToCoordinate(radius * std::cos(a))), FigureSum(y, ToCoordinate(radius * std::sin(a)))});
    }
    graphics::FillFigurePolygon(surface, points, colour);
    return 1;
}

int FillFigureRectangle(graphics::DrawingSurface& surface, int x1, int y1, int x2, int y2, graphics::Colour colour) {
    const graphics::Point corners[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    graphics::FillFigurePolygon(surface, corners, colour);
    return 1;
}

// Expects y1 as the upper end and y2 as the lower: the line then sticks out 1 mm beyond each.
int DrawVerticalBreakLine(graphics::DrawingSurface& surface, int x, int y1, int y2) {
    const int m = graphics::GetFigureContext().Mm(1.0);
    const int ym = y1 + (y2 - y1) / 2;
    DrawFigureLine(surface, x, FigureSum(y1, m), x, FigureSum(ym, m));
    DrawFigureLine(surface, x, FigureSum(ym, m), FigureSum(x, -std::int64_t{m}), FigureSum(ym, m));
    DrawFigureLine(surface, FigureSum(x, -std::int64_t{m}), FigureSum(ym, m), FigureSum(x, m), FigureSum(ym, -std::int64_t{m}));
    DrawFigureLine(surface, FigureSum(x, m), FigureSum(ym, -std::int64_t{m}), x, FigureSum(ym, -std::int64_t{m}));
    DrawFigureLine(surface, x, FigureSum(ym, -std::int64_t{m}), x, FigureSum(y2, -std::int64_t{m}));
    return 1;
}

void DrawDeviceAnchorView(graphics::DrawingSurface& surface, const ParapetFigureData& data, double BP, int x, int y,
                          int boltDiameter, int breakX, int leftHalf) {
    const int r = PartsAt(BP);
    const int hh = PartsAt(data.plateSize / 2.0);
    const int side = leftHalf != 0 ? -1 : 1;
    if (data.rectangularPlate != 0) {
        const int hw = PartsAt(data.plateWidth / 2.0);
        // The rounded corners are centred on the plate's own corners, on the side away from the
        // break.
        const int xo = FigureSum(x, std::int64_t{side} * hw);  // the plate's outer side
        if (leftHalf != 0) {
            FillFigurePie(surface, xo, y + hh, r, 90.0, 180.0, kParapetGrey);
            FillFigurePie(surface, xo, y - hh, r, 180.0, 270.0, kParapetGrey);
        } else {
            FillFigurePie(surface, xo, y + hh, r, 0.0, 90.0, kParapetGrey);
            FillFigurePie(surface, xo, y - hh, r, -90.0, 0.0, kParapetGrey);
        }
        FillFigureRectangle(surface, FigureSum(xo, std::int64_t{side} * r), y + hh, xo, y - hh, kParapetGrey);
        FillFigureRectangle(surface, xo, FigureSum(y, hh, r), breakX, y + hh, kParapetGrey);
        FillFigureRectangle(surface, xo, y - hh, breakX, FigureSum(y, -std::int64_t{hh}, -std::int64_t{r}), kParapetGrey);
        // The plate is filled after the grey; painted earlier, it could be covered where shapes
        // meet.
        FillFigureRectangle(surface, xo, y + hh, breakX, y - hh, kParapetWhite);
    } else {
        // A circular plate's punching area is a half disc of radius BP + D/2: with BP = 0.5 and D
        // = 0.4 it is 0.7 m. The strips below carry its full height on to the break.
        const int outer = PartsAt(BP + data.plateSize / 2.0);
        if (leftHalf != 0) FillFigurePie(surface, x, y, outer, 90.0, 270.0, kParapetGrey);
        else FillFigurePie(surface, x, y, outer, -90.0, 90.0, kParapetGrey);
        FillFigureRectangle(surface, x, FigureSum(y, hh, r), breakX, y + hh, kParapetGrey);
        FillFigureRectangle(surface, x, y - hh, breakX, FigureSum(y, -std::int64_t{hh}, -std::int64_t{r}), kParapetGrey);
        // The white disc must follow the grey half disc, which also covers the plate's own area.
        graphics::FillFigureCircle(surface, x, y, hh, kParapetWhite);
    }
    DrawVerticalBreakLine(surface, breakX, FigureSum(y, hh, r), FigureSum(y, -std::int64_t{hh}, -std::int64_t{r}));
    // The bolt comes last, since the white plate fill would otherwise hide it.
    graphics::DrawFigureCircle(surface, x, y, boltDiameter / 2, 0, kPartsBlack);
}

}  // namespace abutment::figures
