/*
 * Fits a pier elevation into a frame and paints it. The layout step turns the pier's dimensions
 * into one scale and a few anchor coordinates. The drawing step takes that layout, loads the model
 * into the shared figure model and paints from the copy, from the column up to the beam and then
 * the lines. Both steps must get the same frame size, and a layout without a positive scale leaves
 * the frame white.
 */
#include "pier/ui/dialogs/column/column_elevation_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/lines/dimension_line.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/members/column/column_figure.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace pier {

namespace {

using graphics::Point;

constexpr graphics::Colour kGrey{192, 192, 192};
constexpr graphics::Colour kWhite{255, 255, 255};
constexpr graphics::Colour kBlack{0, 0, 0};
constexpr graphics::Colour kRed{255, 0, 0};
constexpr double kBarInset = 0.1;  // m inside each face of the column

// Truncated toward zero (and saturated), as every length of the figure.
int Trunc(double value) { return graphics::ToCoordinate(value); }

double BeamDepth(const CTarvoStructPier& p) { return p.m_dH1 + p.m_dH2; }

// Metres in, whole millimetres out: 7.5 gives 7500.
std::string MillimetreLabel(double metres) { return FormatNumberTrimmed("%10.0f", metres * 1000.0); }

}  // namespace

ColumnElevationLayout LayOutMomentCheckElevation(const CTarvoStructPier& pier, int width, int height, double unitsPerMm,
                                                 int lineHeight) {
    ColumnElevationLayout layout;
    layout.unitsPerMm = unitsPerMm;
    layout.lineHeight = lineHeight;
    const int m0 = Trunc(unitsPerMm), m1 = Trunc(1.5 * unitsPerMm), m2 = Trunc(2.5 * unitsPerMm);
    const double H = pier.m_dColumnHeight + pier.m_dHT;
    const double W = pier.m_dL3;
    const int w = std::abs(width), h = std::abs(height);
    // Written as negated comparisons so that NaN is turned away too; the scale stays at -1, which
    // the drawing takes as nothing to draw.
    if (!(H > 0.0) || !(W > 0.0)) return layout;
    const double vertical = (h - m0 - m1) / H;
    // The width left for the column is what remains after two dimension text lines and the paper
    // margins.
    const double horizontal = (w - 3 * m1 - 2 * lineHeight - m2) / W;
    const double scale = std::min(vertical, horizontal);
    // Centres the column in the space right of the dimensions. With 10 units per mm, text 30 high,
    // a 1000 × 800 frame, H = 10 and W = 2, the scales are 77.5 and 435, so 77.5 is taken; leftX =
    // 25 + 90 + (870 - 155) / 2 = 472 and centreX = 472 + 77 = 549.
    layout.leftX = m2 + 2 * (lineHeight + m1) + (w - 3 * m1 - 2 * lineHeight - m2 - Trunc(W * scale)) / 2;
    layout.centreX = layout.leftX + Trunc(W * scale / 2.0);
    layout.baseY = m0;
    layout.scale = scale;
    return layout;
}

void DrawMomentCheckElevation(graphics::DrawingSurface& surface, const CTarvoPCalc& model, int width, int height,
                              const ColumnElevationLayout& layout) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.FillRectangle(graphics::Rect{0, height, width, 0}, kWhite);
    if (!(layout.scale > 0.0)) return;
    // Must come before the structure is read below; the hollow part is drawn from the same copy.
    figures::LoadFigureModel(model);
    const CTarvoStructPier& p = figures::GetPierFigureModel().structure;
    const double s = layout.scale;
    const auto L = [s](double metres) { return Trunc(metres * s); };
    const int cx = layout.centreX, y0 = layout.baseY;
    // Heights above the base: with hp = 10, m_dH1 = 1 and m_dH2 = 1.5 the column ends at 7.5 and
    // the beam's underside rises to 9 at its ends.
    const double hp = p.m_dColumnHeight, top = hp - BeamDepth(p), beamEnd = hp - p.m_dH1;
    const int half = L(p.m_dL3 / 2.0);
    const int faceL = cx - half, faceR = cx + half;
    const int yTop = y0 + L(hp), yColumn = y0 + L(top);

    surface.SetPen(graphics::Pen{kBlack});
    surface.SetBrush(graphics::Brush{kGrey, graphics::FillStyle::Solid});
    surface.SetFillMode(graphics::FillMode::Winding);
    // 1. The column.
    surface.DrawRectangle(graphics::Rect{faceL, yColumn, faceR, y0});
    // 2. Its hollow part, cut at the base (the figure routine of the column chapters).
    if (p.m_bHollow != 0 && p.m_dHollowBottom + p.m_dHV > 0.0) {
        // The hollow routine takes its scale from the shared figure context, so the elevation's
        // scale is lent to it and the old one put back for later figures.
        graphics::FigureContext& context = graphics::GetFigureContext();
        const double savedScale = context.scale;
        context.scale = s;
        figures::DrawColumnHollowPart(surface, cx, y0);
        context.scale = savedScale;
        // The beam needs the grey brush again, whatever brush the hollow routine left selected.
        surface.SetBrush(graphics::Brush{kGrey, graphics::FillStyle::Solid});
    }
    // 3. The cap beam, with the raised step of its top at the left end (step side 1) or the right one.
    std::vector<Point> beam = {{cx - L(p.m_dL2 / 2.0), yColumn}, {cx + L(p.m_dL2 / 2.0), yColumn},
                               {cx + L(p.m_dL1R), y0 + L(beamEnd)}};
    const int xLeft = cx - L(p.m_dL1L), xRight = cx + L(p.m_dL1R);
    if (p.m_dHT > 0.0) {
        const int yStep = y0 + L(hp + p.m_dHT);
        if (p.m_nTopShape == 1) {
            // The step's width m_dBT is measured from the left end: 3 m of step on a 5 m overhang
            // puts its edge 2 m left of the centre.
            const int xStep = cx + L(p.m_dBT - p.m_dL1L);
            beam.insert(beam.end(), {{xRight, yTop}, {xStep, yTop}, {xStep, yStep}, {xLeft, yStep}});
        } else {
            // Mirror case, with the step measured back from the right end; the top edge still runs
            // from right to left so that the outline does not cross itself.
            const int xStep = cx + L(p.m_dL1R - p.m_dBT);
            beam.insert(beam.end(), {{xRight, yStep}, {xStep, yStep}, {xStep, yTop}, {xLeft, yTop}});
        }
    } else {
        beam.insert(beam.end(), {{xRight, yTop}, {xLeft, yTop}});
    }
    // The lower corner of the left end closes the outline back to the first point on the
    // underside.
    beam.push_back({xLeft, y0 + L(beamEnd)});
    surface.DrawPolygon(beam);
    surface.SetFillMode(graphics::FillMode::Alternate);

    // 4. The base line.
    const int m1 = Trunc(1.5 * layout.unitsPerMm), m2 = Trunc(2.5 * layout.unitsPerMm);
    const int lh = layout.lineHeight;
    surface.DrawLine({layout.leftX - 3 * lh, y0}, {faceR + m1, y0});
    // 5. The beam top and the column top above the base, with their extension lines.
    const int outerX = layout.leftX - m2 - lh - m1, innerX = layout.leftX - m2;
    Point outer{outerX, y0}, inner{innerX, y0};
    // The drawn length is in frame units, while the label carries the true height in mm.
    graphics::DrawDimensionLine(&surface, outer, yTop - y0, MillimetreLabel(hp), lh, 1, 0, 3);
    graphics::DrawDimensionLine(&surface, inner, yColumn - y0, MillimetreLabel(top), lh, 1, 0, 3);
    const int e = Trunc(0.8 * layout.unitsPerMm);
    // Both ends are shifted left by 0.8 mm of paper, so the line passes the dimension line a
    // little and stops just short of the pier's outline.
    surface.DrawLine({outerX - e, y0}, {faceL - e, y0});
    surface.DrawLine({outerX - e, yTop}, {xLeft - e, yTop});
    surface.DrawLine({innerX - e, yColumn}, {faceL - e, yColumn});
    // 6. The main bars.
    surface.SetPen(graphics::Pen{kRed});
    // The bars stop 0.8 mm of paper below the column top; the inset follows the scale, 0.1 m at
    // 77.5 units per metre being 7 units.
    const int inset = L(kBarInset), barTop = yColumn - Trunc(0.8 * layout.unitsPerMm);
    surface.DrawLine({faceL + inset, y0}, {faceL + inset, barTop});
    surface.DrawLine({faceR - inset, y0}, {faceR - inset, barTop});
}

}  // namespace pier
