/*
 * Draws the cap beam in elevation at one scale that fits both its length and its height into the
 * box. DrawBeamFigure lays the beam out first, then hands the levels, the column axis and the
 * scale to the drawers of the check positions and the bearing rows. Model lengths are metres,
 * while margins and line heights are paper sizes taken off before the scale is found. y grows
 * upward, so the underside is the top minus a height. The scale also goes into the shared figure
 * context for the value dimensions.
 */
#include "pier/figures/members/beam/beam_figures.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/calc/beam/bearing_lines.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/members/footing/plan_marks.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/checked_integer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::ToCoordinate;

graphics::Pen DashedPen() { return graphics::Pen{kFigureBlack, 0, graphics::LineStyle::Dash}; }

}  // namespace

// The 0.0001 keeps a product that lands a hair below a whole millimetre from losing one in the
// floor. The total is floored from the full product, not from the floored spacing: 2 links of
// 1.2345 m give "2 @ 1234=2469", not 2468.
std::string BearingGroupText(std::size_t count, double spacing) {
    const long each = platform::FloorToInteger<long>(spacing * 1000.0 + 0.0001);
    const long total = platform::FloorToInteger<long>(spacing * static_cast<double>(count) * 1000.0 + 0.0001);
    return std::to_string(count) + " @ " + std::to_string(each) + "=" + std::to_string(total);
}

void DrawColumnBreakMark(graphics::DrawingSurface& surface, int leftX, int rightX, int y) {
    DrawBreakLine(surface, leftX, rightX, (leftX + rightX) / 2, y, Mm(1.0));
}

// One code path serves both sides: sign mirrors the outward distances about centreX. The pen found
// on entry is put back at the end, but the context scale keeps the value set here.
void DrawBeamMomentCheckPosition(graphics::DrawingSurface& surface, int side, int centreX, int lowerY, int topY,
                                 double distance, double scale) {
    const StructureDims d = ReadStructureDims();
    const int m = LineHeights(1.5), gap = Mm(0.8);
    const int sign = side == 1 ? 1 : -1;
    const double e = side == 1 ? d.L1R : d.L1L;
    const auto X = [&](double along) { return centreX + sign * ToCoordinate(along * scale); };
    const int xe = X(e), xm = X(distance), xf = X(d.L3 / 2.0);
    // At the column face both distances would be equal, so the dashed line and the second row are
    // dropped. The face distance stands at lowerY + 2m in either case.
    const bool atFace = distance == d.L3 / 2.0;
    const graphics::Pen previous = surface.GetPen();
    int working = lowerY + 2 * m;
    if (!atFace) {
        surface.SetPen(DashedPen());
        DrawFigureLine(surface, xm, lowerY + m / 2, xm, topY + m / 2);
        working = lowerY + m;
    }
    surface.SetPen(ThinPen());
    const int endBottom = topY - ToCoordinate((d.HT + d.H1) * scale);
    DrawFigureLine(surface, xe, endBottom - gap, xe, working - gap);
    const int from = std::min(xm, xe);
    graphics::DrawFigureDimension(surface, {from, working}, std::abs(xe - xm), MillimetreText(e - distance), 1, kBothHeads);
    graphics::DrawFigureTextOriented(surface, {from, working}, {std::abs(xe - xm), m}, "ﾓｰﾒﾝﾄ照査位置", 1, 4);
    if (!atFace) {
        graphics::DrawFigureDimension(surface, {std::min(xf, xe), working + m}, std::abs(xe - xf),
                                      MillimetreText(e - d.L3 / 2.0), 1, kBothHeads);
    }

    // The heights beside the end, outward.
    graphics::GetFigureContext().scale = scale;
    const int x = xe + sign * m;
    const int haunch = X(std::max(d.L2 / 2.0, d.L3 / 2.0));
    const int yColumn = topY - ToCoordinate((d.HT + d.H1 + d.H2) * scale);
    const int yP = topY - ToCoordinate(d.HT * scale);
    struct Link {
        double length;
        int bottom;
        int fromX;
    };
    // The links run from the bottom up, each ending where the next begins. With H2 0.8, H1 1.0 and
    // HT 0.5 the bottoms lie 2.3, 1.5 and 0.5 m below the top.
    const Link links[] = {{d.H2, yColumn, haunch}, {d.H1, endBottom, xe}, {d.HT, yP, xe}};
    int free = graphics::kFigureChainStartRoom, textSide = 0;
    bool drawn = false;
    for (const Link& link : links) {
        // Leaving out a zero height opens no gap in the chain, because its bottom then coincides
        // with the level above it.
        if (!(link.length > 0.0)) continue;
        DrawFigureLine(surface, link.fromX + sign * gap, link.bottom, x + sign * gap, link.bottom);
        graphics::DrawFigureDimensionValue(surface, free, textSide, x, link.bottom, link.length, 0, std::nullopt, 1,
                                           kBothHeads);
        drawn = true;
    }
    if (drawn) DrawFigureLine(surface, xe + sign * gap, topY, x + sign * gap, topY);
    surface.SetPen(previous);
}

void DrawBeamLoadPositionRow(graphics::DrawingSurface& surface, const CTarvoPCalc& model, int row, int centreX,
                             int chainY, int baseY, double scale, int numbered) {
    const StructureDims d = ReadStructureDims();
    // Without beam heights to show, the chain ends at the column faces, L3 / 2 either side of the
    // centre.
    const bool beamEnds = d.H1 + d.H2 > 0.0 || (d.HT > 0.0 && d.BT > 0.0);
    const double left = beamEnds ? d.L1L : d.L3 / 2.0, right = beamEnds ? d.L1R : d.L3 / 2.0;
    const CShoeLoadPositionArr& bearings = model.GetShoeLoadPositions(row);
    std::vector<double> positions;
    for (std::size_t i = 0; i < bearings.GetCount(); ++i) {
        CShoeLoadPosition p;
        bearings.GetPosition(static_cast<std::ptrdiff_t>(i), p);
        positions.push_back(p.m_dX);
    }
    // The spacings are taken between neighbours, so the order must ascend. The numbers therefore
    // count from left to right, not in stored order.
    std::sort(positions.begin(), positions.end());
    const int lh = graphics::GetFigureContext().lineHeight;
    const int gap = Mm(0.8), arrow = Mm(4.0);
    const int tip = baseY + gap, tail = tip + arrow;
    const graphics::Pen previous = surface.GetPen();
    const auto X = [&](double along) { return centreX + ToCoordinate(along * scale); };
    surface.SetPen(OutlinePen());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int x = X(positions[i]);
        graphics::DrawFigureArrowLine(surface, x, tail, x, tip, 2);
        if (numbered != 0)
            graphics::DrawFigureTextInBox(surface, {x - 30, baseY - gap}, {60, lh}, std::to_string(i + 1), 1);
    }
    if (positions.empty()) {
        surface.SetPen(previous);
        return;
    }
    surface.SetPen(ThinPen());
    graphics::GetFigureContext().scale = scale;
    // Positions count from the column centre, so the left end is negative. Ends at 5 m and
    // bearings at -3, 0 and 3 give -5, -3, 0, 3, 5; the two equal inner spacings then read "2 @
    // 3000=6000".
    std::vector<double> points{-left};
    points.insert(points.end(), positions.begin(), positions.end());
    points.push_back(right);
    int free = graphics::kFigureChainStartRoom, side = 0;
    const auto extension = [&](double along) { DrawFigureLine(surface, X(along), chainY + gap, X(along), tail + gap); };
    for (const SpacingLink& link : GroupSpacings(points)) {
        const double start = points[link.first];
        const std::string text = link.count > 1 ? BearingGroupText(link.count, link.spacing) : MillimetreText(link.spacing);
        graphics::DrawFigureDimensionValue(surface, free, side, X(start), chainY, link.Length(), 1, text, 1, kBothHeads);
        const std::size_t endPoint = link.first + link.count;
        // The two outer points are skipped because DrawBeamFigure draws the lines at the ends. A
        // bearing inside a group of equal spacings gets no line either.
        if (endPoint > 0 && endPoint + 1 < points.size()) extension(points[endPoint]);
    }
    surface.SetPen(previous);
}

void DrawBeamFigure(graphics::DrawingSurface& surface, graphics::Rect& box, const CTarvoPCalc& model) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginPierFigure(model, surface, box);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const StructureDims d = ReadStructureDims();
    const int m = LineHeights(1.5), mm3 = Mm(3.0), mm4 = Mm(4.0), mm15 = Mm(1.5), gap = Mm(0.8);
    int first = -1, last = -1;
    // Room for one row is kept even when the count is zero; a negative first then stops the
    // drawing loop below.
    const int rows = std::max(1, calc::GetShoeLineDirections(model, first, last));
    const double v = d.H1 + d.H2 + d.HT;
    const double L1 = d.L1L + d.L1R;
    // The paper heights come off before the division. A beam without height gets 1e20, so that the
    // minimum below takes the horizontal scale.
    const double vertical = v > 0.0 ? (size.height - 3 * m - (mm4 + 2 * m) * rows - (m + mm3) - mm15 - gap) / v : 1e20;
    const double horizontal = L1 > 0.0 ? (size.width - 4 * m) / L1 : 1e20;
    c.scale = std::min(vertical, horizontal);
    const double s = c.scale;

    // 2m stays free at either end for the height chains, and the slack is halved. A width of 1000,
    // m of 20 and a beam of 800 give xa = 40 + 40 + 20 / 1 = 100.
    const int xa = 2 * m + (size.width - 4 * m - ToCoordinate(L1 * s)) / 2;
    const int xb = xa + ToCoordinate(L1 * s);
    const int xc = xa + ToCoordinate(d.L1L * s);
    const int R = (2 * m + mm4) * rows;
    // Half of the spare height stays above the figure. The final m and gap leave room for the
    // overall lengths, which stand at yd, R + gap above the beam top.
    const int y0 = size.height - R - (size.height - 3 * m - ToCoordinate(v * s) - R - (m + mm3) - mm15 - gap) / 2 - m - gap;
    const int yP = y0 - ToCoordinate(d.HT * s);
    const int y1 = yP - ToCoordinate(d.H1 * s);
    const int y2 = yP - ToCoordinate((d.H1 + d.H2) * s);
    // The column stub is 3m + mm3 long, so the check distances at yk + m and yk + 2m stay below
    // the beam's underside.
    const int yk = y0 - 2 * m - ToCoordinate(v * s) - (m + mm3);

    surface.SetPen(CentreLinePen());
    DrawFigureLine(surface, xc, 0, xc, size.height);
    surface.SetPen(OutlinePen());
    FigurePath outline(surface, xa, y0);
    outline.LineTo(xb, y0);
    outline.LineTo(xb, y1);
    outline.LineTo(xc + ToCoordinate(d.L2 * s / 2.0), y2);
    outline.LineTo(xc - ToCoordinate(d.L2 * s / 2.0), y2);
    outline.LineTo(xa, y1);
    outline.LineTo(xa, y0);
    if (d.B1 - d.B2 > 0.0001) DrawFigureLine(surface, xa, y1, xb, y1);
    const int faceL = xc - ToCoordinate(d.L3 * s / 2.0), faceR = xc + ToCoordinate(d.L3 * s / 2.0);
    DrawFigureLine(surface, faceL, y2, faceL, yk);
    DrawFigureLine(surface, faceR, y2, faceR, yk);

    const double check = model.GetBeamInfo().m_dSupportOffset;
    DrawBeamMomentCheckPosition(surface, 1, xc, yk, y0, check, s);
    DrawBeamMomentCheckPosition(surface, 0, xc, yk, y0, check, s);
    surface.SetPen(OutlinePen());
    if (d.HT > 0.0) {
        if (d.topShape == 1) surface.SetPen(DashedPen());
        DrawFigureLine(surface, xa, yP, xb, yP);
    }
    surface.SetPen(ThinPen());
    DrawColumnBreakMark(surface, faceL, faceR, yk);

    const int yd = y0 + R + gap;
    // Where the column reaches beyond the beam end, the length runs to the column face: L1R 0 with
    // L3 2.0 gives 1.0 m.
    const double leftLength = std::max(d.L1L, d.L3 / 2.0), rightLength = std::max(d.L1R, d.L3 / 2.0);
    const int xl = xc - ToCoordinate(leftLength * s), xr = xc + ToCoordinate(rightLength * s);
    graphics::DrawFigureDimension(surface, {xl, yd}, xc - xl, MillimetreText(leftLength), 1, kBothHeads);
    graphics::DrawFigureDimension(surface, {xc, yd}, xr - xc, MillimetreText(rightLength), 1, kBothHeads);
    DrawFigureLine(surface, xl, y0 + gap, xl, yd + gap);
    DrawFigureLine(surface, xr, y0 + gap, xr, yd + gap);

    int base = y0 + gap;
    for (const int row : {first, last}) {
        if (row < 0) break;
        // A row takes mm4 + 2m in all, the same share that R counts per row, so both rows end
        // below yd.
        const int chain = base + mm4 + m;
        DrawBeamLoadPositionRow(surface, model, row, xc, chain, base, s, 0);
        base = chain + m;
        // Equal indices mean a single row, which must not be drawn a second time above itself.
        if (first == last) break;
    }
}

}  // namespace pier::figures
