/*
 * Draws a footing in plan with its piles, spacing chains and overall dimensions, and the section
 * marks of such plans. DrawPilePlan leads: it turns metres into figure coordinates about the
 * centre, draws the axes, the body's mark and the outline, then has the piles and one chain for
 * each direction drawn. A chain takes the footing's edges and rows as points, and GroupSpacings
 * turns them into links, each drawn as one dimension. Row coordinates across the bridge are
 * subtracted from the centre's y, so positive ones lie lower in the figure; the marks and the
 * vertical chain must agree on this.
 */
#include "common/graphics/figure/pile_plan.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/lines/device_lines.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace graphics {

namespace {

constexpr double kSameSpacing = 0.0001;
constexpr Colour kPlanBlack{0, 0, 0};
constexpr int kPlanHeads = kFigureDimensionHeadAtStart | kFigureDimensionHeadAtEnd;

int PlanMm(double mm) { return GetFigureContext().Mm(mm); }
Pen PlanOutlinePen() { return MakeLinePen(0, PlanMm(0.2), kPlanBlack); }
Pen PlanThinPen() { return MakeLinePen(0, 0, kPlanBlack); }
std::string PlanMillimetres(double metres) { return FormatNumberTrimmed("%10.0f", metres * 1000.0); }

void DrawPlanRectangle(DrawingSurface& surface, int x1, int y1, int x2, int y2) {
    DrawFigureLine(surface, x1, y1, x2, y1);
    DrawFigureLine(surface, x2, y1, x2, y2);
    DrawFigureLine(surface, x2, y2, x1, y2);
    DrawFigureLine(surface, x1, y2, x1, y1);
}

// Puts the footing's edges around the rows: rows -3, 0, 3 in an extent of 10 give -5, -3, 0, 3, 5.
// The rows must already be in rising order; without rows the two edges remain and make a single
// link.
std::vector<double> PlanRowPoints(const std::vector<double>& rows, double extent) {
    std::vector<double> points{-extent / 2.0};
    points.insert(points.end(), rows.begin(), rows.end());
    points.push_back(extent / 2.0);
    return points;
}

}  // namespace

// Crossings without a pile are skipped, so the row lists may describe a full grid that is only
// partly filled. The pen changes twice for each pile, and the caller's pen comes back only after
// the last one.
void DrawPilePlanMarks(DrawingSurface& surface, const PilePlan& piles, int centreX, int centreY, double scale) {
    const Pen previous = surface.GetPen();
    const int r = ToCoordinate(piles.diameter * scale / 2.0);
    const int arm = PlanMm(0.75);
    for (std::size_t i = 0; i < piles.rowsX.size(); ++i) {
        const int x = centreX + ToCoordinate(scale * piles.rowsX[i]);
        for (std::size_t j = 0; j < piles.rowsY.size(); ++j) {
            if (!piles.IsPresent(i, j)) continue;
            const int y = centreY - ToCoordinate(scale * piles.rowsY[j]);
            surface.SetPen(PlanOutlinePen());
            DrawFigureCircle(surface, x, y, r, 0, kPlanBlack);
            surface.SetPen(PlanThinPen());
            DrawFigureLine(surface, x - arm, y, x + arm, y);
            DrawFigureLine(surface, x, y - arm, x, y + arm);
        }
    }
    surface.SetPen(previous);
}

// Points 0, 1, 3, 5, 7, 8 give the spacings 1, 2, 2, 2, 1 and so the links (first 0, count 1),
// (first 1, count 3), (first 4, count 1). Fewer than two points give no links.
std::vector<SpacingLink> GroupSpacings(std::span<const double> points) {
    std::vector<SpacingLink> links;
    const std::size_t n = points.size();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double spacing = points[k + 1] - points[k];
        const bool edge = k == 0 || k + 2 == n;
        if (!edge && !links.empty()) {
            SpacingLink& last = links.back();
            // Only the first link starts at point 0, so this keeps the second spacing from joining
            // the edge distance even when both are equal.
            const bool lastIsEdge = last.first == 0;
            // The comparison is with the spacing that opened the link, not with the one just
            // before, so small differences cannot add up unnoticed along a long run.
            if (!lastIsEdge && std::fabs(last.spacing - spacing) <= kSameSpacing) {
                ++last.count;
                continue;
            }
        }
        links.push_back({k, 1, spacing});
    }
    return links;
}

void DrawPileRowChain(DrawingSurface& surface, std::span<const double> points, int centre, int at, int horizontal,
                      int extensionFrom) {
    const double s = GetFigureContext().scale;
    const int gap = PlanMm(0.8);
    // Set once before the loop, so the calls for all links of the chain work on the same two
    // variables.
    int free = kFigureChainStartRoom, side = 0;
    for (const SpacingLink& link : GroupSpacings(points)) {
        const double start = points[link.first];
        const double end = start + link.Length();
        // A row on the footing's edge gives a zero spacing: it gets no dimension, but its
        // extension line is still drawn below.
        if (link.spacing > 0.0) {
            std::string text = PlanMillimetres(link.spacing);
            // Three spacings of 2 m read "3 @ 2000=6000".
            if (link.count > 1) text = std::to_string(link.count) + " @ " + text + "=" + PlanMillimetres(link.Length());
            if (horizontal != 0) {
                DrawFigureDimensionValue(surface, free, side, centre + ToCoordinate(s * start), at, link.Length(), 1,
                                         text, 1, kPlanHeads);
            } else {
                // The vertical dimension starts from the link's end, because subtracting from the
                // centre gives the end the smaller y.
                DrawFigureDimensionValue(surface, free, side, at, centre - ToCoordinate(s * end), link.Length(), 0,
                                         text, 1, kPlanHeads);
            }
        }
        // Only link ends get a line here. In DrawPilePlan the chain's first point is covered by
        // the extension lines of the overall dimensions at xl and yt, which run past the chain's
        // level.
        if (horizontal != 0) {
            const int x = centre + ToCoordinate(s * end);
            DrawFigureLine(surface, x, extensionFrom - gap, x, at - gap);
        } else {
            const int y = centre - ToCoordinate(s * end);
            DrawFigureLine(surface, extensionFrom + gap, y, at + gap, y);
        }
    }
}

void DrawPilePlan(DrawingSurface& surface, int centreX, int centreY, const PilePlan& piles, int pileFoundation,
                  const std::function<void(DrawingSurface&)>& drawBodyMark, int topLimit) {
    // Holds the surface's state for the whole function, so the pens set below need no restoring
    // one by one.
    const SurfaceStateKeeper keep(surface);
    const FigureContext& c = GetFigureContext();
    const double s = c.scale;
    const int lh = c.lineHeight;
    const double Ex = piles.spanX, Ey = piles.spanY;
    const int xl = centreX - ToCoordinate(Ex * s / 2.0), xr = centreX + ToCoordinate(Ex * s / 2.0);
    const int yt = centreY + ToCoordinate(Ey * s / 2.0), yb = centreY - ToCoordinate(Ey * s / 2.0);

    surface.SetPen(MakeLinePen(1, 0, kPlanBlack));
    // The axis is cut off at x = 0: with xl = 100 and a line height of 30 it would otherwise start
    // at -20.
    const int axisStart = std::max(0, xl - 4 * lh);
    DrawFigureLine(surface, axisStart, centreY, xr + 4 * lh, centreY);
    DrawFigureLine(surface, centreX, std::min(yt + PlanMm(3.0), topLimit), centreX, yb - 4 * lh);
    DrawFigureTextRotated(surface, {axisStart, centreY - 50}, {lh, 100}, "橋軸", 4);

    surface.SetPen(MakeLinePen(3, 0, kPlanBlack));
    // An empty hook is allowed; calling an empty std::function would throw. The outline pen is set
    // after the hook, which may have changed the pen.
    if (drawBodyMark) drawBodyMark(surface);
    surface.SetPen(PlanOutlinePen());
    DrawPlanRectangle(surface, xl, yt, xr, yb);

    if (pileFoundation != 0) {
        DrawPilePlanMarks(surface, piles, centreX, centreY, s);
        // DrawPilePlanMarks puts back the outline pen it found, so the thin pen has to be chosen
        // again for the chains.
        surface.SetPen(PlanThinPen());
        DrawPileRowChain(surface, PlanRowPoints(piles.rowsX, Ex), centreX, yb - 2 * lh, 1, yb);
        DrawPileRowChain(surface, PlanRowPoints(piles.rowsY, Ey), centreY, xr + 2 * lh, 0, xr);
    }
    const int gap = PlanMm(0.8);
    const int x = xr + ToCoordinate(4.5 * lh), y = yb - ToCoordinate(4.5 * lh);
    DrawFigureLine(surface, xr + gap, yt, x + gap, yt);
    DrawFigureLine(surface, xr + gap, yb, x + gap, yb);
    DrawFigureDimension(surface, {x, yb}, yt - yb, PlanMillimetres(Ey), 0, kPlanHeads);
    DrawFigureLine(surface, xl, yb - gap, xl, y - gap);
    DrawFigureLine(surface, xr, yb - gap, xr, y - gap);
    DrawFigureDimension(surface, {xl, y}, xr - xl, PlanMillimetres(Ex), 1, kPlanHeads);
}

void DrawPlanSectionMarks(DrawingSurface& surface, int count, int xc, int yc, std::span<const int, 4> halfWidths,
                          int xL, int xR, int yT, int yB) {
    const FigureContext& c = GetFigureContext();
    const int lh = c.lineHeight;
    const int u = PlanMm(1.0), arrow = PlanMm(5.0);
    const char* const letters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ"};
    // The letters and half widths have four entries each, so a larger count is cut to 4; zero or
    // less draws nothing.
    for (int section = 0; section < std::min(count, 4); ++section) {
        const int half = halfWidths[static_cast<std::size_t>(section)];
        const Size text = surface.GetTextExtent(letters[section]);
        if (section < 2) {
            // The sign points away from the body: with xc = 500 and half widths of 100 the first
            // line lies at 400 and the second at 600, and the arrows' outer ends lie 5 mm further
            // out.
            const int sign = section == 0 ? -1 : 1;
            const int x = xc + sign * half;
            DrawFigureLine(surface, x, yT, x, yB);
            for (const int y : {yT, yB}) DrawFigureArrowLine(surface, x + sign * arrow, y, x, y, 1);
            const int tx = section == 0 ? x - text.width - u : x + u;
            DrawFigureText(surface, tx, yT - u, letters[section]);
            DrawFigureText(surface, tx, yB + lh + u, letters[section]);
        } else {
            const int sign = section == 2 ? 1 : -1;
            const int y = yc + sign * half;
            DrawFigureLine(surface, xL, y, xR, y);
            for (const int x : {xL, xR}) DrawFigureArrowLine(surface, x, y + sign * arrow, x, y, 1);
            const int ty = section == 2 ? y + text.height + u : y - u;
            DrawFigureText(surface, xL + u, ty, letters[section]);
            DrawFigureText(surface, xR - text.width - u, ty, letters[section]);
        }
    }
}

}  // namespace graphics
