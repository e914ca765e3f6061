/*
 * Draws the pier in elevation with its height dimensions, fitted to the given box.
 * DrawColumnFigure gathers the height labels first, because their number and heights decide how
 * much room is left for the pier and so the scale. It stores that scale in the figure context, and
 * the elevation and the void then convert their lengths with it. The two drawing helpers can be
 * called on their own, but the scale and the structure data must already be in place.
 */
#include "pier/figures/members/column/column_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::ToCoordinate;

// One height label of the figure: its height above the column base and its text.
struct HeightLabel {
    double height = 0.0;
    std::string text;
};

// Gives two labels, one per direction, or four at level 2 when g_CodeEdition is 3 or more, one for
// each direction and motion type. The caller reserves width by this count.
std::vector<HeightLabel> HeightLabels(const CTarvoPCalc& model, double body, int level2) {
    const CPierColumnInfo& column = model.GetColumnInfo();
    std::vector<HeightLabel> labels;
    for (int d = 0; d < 2; ++d) {
        const std::string name = GetDirectionName(d, 1);
        // Dereferenced for level 1 as well, so the model must hold the level 2 data of both
        // directions in either case.
        const CColumnEqDirectionInfo& eq = *column.GetLevel2Direction(d);
        if (level2 == 0) {
            // The level 1 height is the body height plus an extra of this direction, while the
            // level 2 heights below are used as stored.
            labels.push_back({body + column.m_dExtraHeight[static_cast<std::size_t>(d)], name + "のﾓｰﾒﾝﾄ０位置"});
        } else if (g_CodeEdition >= 3) {
            for (int t = 0; t < 2; ++t)
                labels.push_back({eq.m_dHeight[static_cast<std::size_t>(t)],
                                  name + "の上部構造慣性力作用位置(" + GetSeismicTypeName(t, 0) + ")"});
        } else {
            labels.push_back({eq.m_dHeight[0], name + "の上部構造慣性力作用位置"});
        }
    }
    return labels;
}

}  // namespace

void DrawColumnHollowPart(graphics::DrawingSurface& surface, int centreX, int baseY) {
    const StructureDims d = ReadStructureDims();
    const CTarvoStructPier& pier = GetPierFigureModel().structure;
    // c and t are the bottom and top of the void above the column base, and c is negative when the
    // void starts below it. a1 and a2 are the heights over which the width changes at the bottom
    // and at the top.
    const double c = pier.m_dHollowBottom, t = c + d.HV, a1 = d.HVB, a2 = d.HVA;
    const double wb = d.circular ? d.BVB : d.LVB, wm = d.circular ? d.BV : d.LV, wt = d.circular ? d.BVA : d.LVA;
    // Left side from the bottom up, as (full width, height above the base).
    std::vector<std::pair<double, double>> left;
    if (c >= 0.0) {
        left = {{wb, c}, {wm, c + a1}, {wm, t - a2}, {wt, t}};
    } else if (c + a1 >= 0.0 && a1 > 0.0) {
        // The base cuts the lower taper, so the width there is interpolated. With wb 1, wm 2, c
        // -0.2 and a1 0.5 it is 1 + 1 * 0.2 / 0.5 = 1.4. The test on a1 also protects the
        // division.
        left = {{wb + (wm - wb) * (-c) / a1, 0.0}, {wm, c + a1}, {wm, t - a2}, {wt, t}};
    } else if (t - a2 >= 0.0 || a1 <= 0.0) {
        left = {{wm, 0.0}, {wm, t - a2}, {wt, t}};
    } else {
        if (a2 <= 0.0) return;
        // Only the upper taper reaches above the base. With wt 1, wm 2, t 0.1 and a2 0.4 the width
        // at the base is 1 + 1 * 0.1 / 0.4 = 1.25.
        left = {{wt + (wm - wt) * t / a2, 0.0}, {wt, t}};
    }
    std::vector<graphics::Point> outline;
    for (const auto& [w, h] : left) outline.push_back({centreX - ToFigure(w / 2.0), baseY + ToFigure(h)});
    // Walking the same points backwards on the right side closes the outline without crossing it.
    for (auto it = left.rbegin(); it != left.rend(); ++it)
        outline.push_back({centreX + ToFigure(it->first / 2.0), baseY + ToFigure(it->second)});
    graphics::FillFigurePolygon(surface, outline, kFigureWhite);
}

void DrawColumnElevation(graphics::DrawingSurface& surface, int centreX, int baseY) {
    const StructureDims d = ReadStructureDims();
    const graphics::Pen dotted = DottedPen(), solid = OutlinePen();
    surface.SetPen(solid);
    const double body = d.Hb - d.columnBase;
    // The levels of the beam underside, the outer end of its haunch and the beam top. A body of 10
    // with H1 1.5 and H2 1 puts them at 7.5, 8.5 and 10 above the base.
    const int yC = baseY + ToFigure(body - d.H1 - d.H2), yE = baseY + ToFigure(body - d.H1), yB = baseY + ToFigure(body);
    const int xL = centreX - ToFigure(d.L1L), xR = centreX + ToFigure(d.L1R);
    const int faceL = centreX - ToFigure(d.L3 / 2.0), faceR = centreX + ToFigure(d.L3 / 2.0);
    FigurePath path(surface, xL, yB);
    path.LineTo(xL, yE);
    path.LineTo(centreX - ToFigure(d.L2 / 2.0), yC);
    path.LineTo(faceL, yC);
    // The joint between beam and column is drawn only where their depths differ or the column is
    // circular. Otherwise the path jumps over it and the two read as one face.
    if (d.B2 != d.B3 || d.B3 != d.B1 || d.circular) path.LineTo(faceR, yC);
    else path.MoveTo(faceR, yC);
    path.LineTo(centreX + ToFigure(d.L2 / 2.0), yC);
    path.LineTo(xR, yE);
    path.LineTo(xR, yB);
    if (d.topShape == 1 || d.topShape == 2) {
        const int yP = yB + ToFigure(d.HT);
        path.LineTo(xR, yP);
        path.LineTo(xL, yP);
        path.LineTo(xL, yB);
        // The old beam top becomes an inner line below the protrusion: dotted for shape 1 with a
        // real height, solid otherwise.
        surface.SetPen(d.topShape == 1 && d.HT > 0.0 ? dotted : solid);
        DrawFigureLine(surface, xL, yB, xR, yB);
        surface.SetPen(solid);
    } else {
        path.LineTo(xL, yB);
    }
    if (d.H2 > 0.0 && d.B2 < d.B1) DrawFigureLine(surface, xL, yE, xR, yE);
    DrawFigureLine(surface, faceL, yC, faceL, baseY);
    DrawFigureLine(surface, faceR, yC, faceR, baseY);
    if (d.circular && d.B3 > 0.0) {
        surface.SetPen(ThinPen());
        // Each line halves the remaining distance to the edge at 0.5, so the shading grows denser
        // outwards. For B3 = 2 the offsets are 0.5, 0.75 and 0.875.
        for (const double part : {0.25, 0.375, 0.4375}) {
            const int dx = ToFigure(part * d.B3);
            DrawFigureLine(surface, centreX - dx, yC, centreX - dx, baseY);
            DrawFigureLine(surface, centreX + dx, yC, centreX + dx, baseY);
        }
        surface.SetPen(solid);
    }
    // Comes last because the white fill must cover the shading lines. A void whose top is not
    // above the base is left out.
    if (d.hollow && GetPierFigureModel().structure.m_dHollowBottom + d.HV > 0.0) DrawColumnHollowPart(surface, centreX, baseY);
}

void DrawColumnFigure(graphics::DrawingSurface& surface, graphics::Rect& box, const CTarvoPCalc& model, int level2) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginPierFigure(model, surface, box);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const int dd = LineHeights(1.5), e = dd + Mm(3.0), f = Mm(0.8);
    const StructureDims d = ReadStructureDims();
    const double body = d.Hb - d.columnBase;
    const std::vector<HeightLabel> labels = HeightLabels(model, body, level2);
    const int n = static_cast<int>(labels.size());
    // The tallest of the structure and the labelled points sets the vertical extent, since a label
    // may lie above the beam.
    double T = body + d.HT;
    for (const HeightLabel& label : labels) T = std::max(T, label.height);
    // An extent of zero yields a huge scale, so the minimum below picks the other direction.
    const double vertical = T > 0.0 ? (size.height - dd - f) / T : 1e20;
    const double left = std::max(d.L3 / 2.0, d.L1L), right = std::max(d.L3 / 2.0, d.L1R);
    // Each label takes 2 * dd of width. With a width of 400, dd 15, two labels, e 27 and f 3, 310
    // remain, so a pier 10 wide allows a scale of 31.
    const double horizontal = left + right > 0.0 ? (size.width - 2 * dd * n - e - f) / (left + right) : 1e20;
    // Must be set before the first ToFigure call and before DrawColumnElevation, which use this
    // scale.
    c.scale = std::min(vertical, horizontal);
    const double s = c.scale;
    // Spare width is split evenly. Continuing the numbers above with a scale of 20 and 5 on each
    // side, 110 is left over and the centre is at 3 + 100 + 55 = 158.
    const int xc = f + ToCoordinate(left * s) + (size.width - 2 * dd * n - ToCoordinate((left + right) * s) - e - f) / 2;
    const int xr = xc + ToCoordinate(right * s);

    DrawColumnElevation(surface, xc, dd);
    surface.SetPen(CentreLinePen());
    DrawFigureLine(surface, xc, size.height - 2, xc, dd - f);
    surface.SetPen(OutlinePen());
    DrawFigureLine(surface, 0, dd, size.width - 2, dd);
    surface.SetPen(ThinPen());
    graphics::DrawFigureTextInBox(surface, {xc - 20, dd}, {40, dd}, "柱基部", 1);

    // Measured to the beam underside, so beam and haunch heights are taken off.
    const double columnHeight = body - (d.H1 + d.H2);
    const int yTop = dd + ToFigure(columnHeight);
    DrawFigureLine(surface, xc + ToFigure(d.L3 / 2.0) + f, yTop, xr + e + f, yTop);
    graphics::DrawFigureDimension(surface, {xr + e, dd}, yTop - dd, MillimetreText(columnHeight), 0, kBothHeads);
    for (int i = 0; i < n; ++i) {
        // The dimension lines stand 2 * dd apart, the width reserved per label above: with xr 258,
        // e 27 and dd 15 they are at 300 and 330.
        const int x = xr + e + dd + 2 * dd * i;
        const int y = dd + ToFigure(labels[static_cast<std::size_t>(i)].height);
        DrawFigureLine(surface, xc, y, x + f, y);
        graphics::DrawFigureDimension(surface, {x, dd}, y - dd, MillimetreText(labels[static_cast<std::size_t>(i)].height),
                                      0, kBothHeads);
        graphics::DrawFigureTextOriented(surface, {x, dd}, {dd, y - dd}, labels[static_cast<std::size_t>(i)].text, 0, 4);
    }
}

}  // namespace pier::figures
