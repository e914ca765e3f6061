#include "abutment/figures/structure/structure_fit.h"

#include "abutment/figures/figure_model.h"
#include "abutment/figures/structure/structure_flags.h"
#include "abutment/figures/structure/structure_geometry.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/pile/pile_draw_elements.h"

#include <algorithm>
#include <cstdint>

namespace abutment::figures {

namespace {

using graphics::ToCoordinate;

// A wall not taller than its footing gets up to this many more line heights above the rows.
constexpr double kMostLowWallLines = 3.0;

// The list's points grow downward from the underside; the figure's y grows upward from the base.
void PlaceFigurePiles(CPileDrawElementRoot& list, double s, int centreX, int baseY) {
    TransformPileDrawElements(list, s, centreX, 0);
    const auto up = [baseY](std::int32_t depth) { return graphics::SaturateCoordinate(std::int64_t{baseY} - depth); };
    for (std::size_t i = 0; i < list.GetElementCount(); ++i) {
        CPileDrawElement& element = *list.GetElement(static_cast<std::ptrdiff_t>(i));
        for (std::size_t k = 0; k < element.GetPointCount(); ++k) element.GetPoint(k).m_nY = up(element.GetPoint(k).m_nY);
    }
    list.m_nTopY = up(list.m_nTopY);
}

int FitTwoRows(const AbutmentFigureGeometry& g, const FigureExtents& e, int W, int Hgt) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    const double u = c.lineHeight;
    const double m = (e.xmax - e.xmin) + (e.ymax - e.ymin);
    const int f = ToCoordinate(23.5 * u);
    const double sh = m > 0.0 ? (W - f) / m : -1.0;
    const double Hm = std::max(g.H, g.T);
    const double P = FigurePileDepth();
    const double tallest = g.H > g.T ? g.H : g.T;

    // The loop ends by the bound when the line height is 0 (a surface without a font).
    double z = 0.0;
    int w = 0;
    double s = 0.0;
    for (;;) {
        w = ToCoordinate((z + 15.7) * u);
        const double sv = Hm > 0.0 ? (Hgt - w) / (2.0 * (Hm + P)) : -1.0;
        s = std::min(sh, sv);
        if (!(s > 0.0)) return 0;
        if (std::int64_t{ToCoordinate(tallest * s)} + ToCoordinate(z * u) >=
            std::int64_t{ToCoordinate(g.T * s)} + 3 * std::int64_t{c.lineHeight})
            break;
        if (z >= kMostLowWallLines) break;
        z += 0.5;
    }
    c.scale = s;
    const double gap = ((Hgt - w) - 2.0 * (Hm + P) * s) / 3.0;
    const double k = ((W - f) - m * s) / 3.0;
    graphics::FigureAnchors& a = c.anchors;
    a.upperRowBase = Hgt - ToCoordinate(Hm * s + 6.7 * u + gap);
    a.upperRowTop = a.upperRowBase + ToCoordinate(Hm * s);
    a.lowerRowBase = ToCoordinate(P * s + 4.5 * u + gap);
    a.lowerRowTop = a.lowerRowBase + ToCoordinate(Hm * s);
    const double n = g.stepAcross ? 4.5 : 8.0;
    a.firstViewCentre = ToCoordinate(k + 5.5 * u + (g.xOffset - e.xmin) * s);
    a.secondViewCentre = W - ToCoordinate(k + n * u + (g.yOffset + e.ymax) * s);
    a.firstViewLeft = a.firstViewCentre + ToCoordinate((e.xmin - g.xOffset) * s);
    a.firstViewRight = a.firstViewCentre + ToCoordinate((e.xmax - g.xOffset) * s);
    a.secondViewLeft = a.secondViewCentre + ToCoordinate((g.yOffset + e.ymin) * s);
    a.secondViewRight = a.secondViewCentre + ToCoordinate((g.yOffset + e.ymax) * s);

    AbutmentFigureModel& figure = GetAbutmentFigureModel();
    if (figure.foundationType == 1) {
        PlaceFigurePiles(figure.pileDrawings[0], s, a.firstViewCentre - ToCoordinate(g.xOffset * s), a.upperRowBase);
        PlaceFigurePiles(figure.pileDrawings[1], s, a.secondViewCentre + ToCoordinate(g.yOffset * s), a.upperRowBase);
    }
    return 1;
}

}  // namespace

int FitStructureFigure(const CTarvoACalc&, graphics::DrawingSurface& surface, int width, int height, int flags) {
    graphics::SetFigureScale(surface);
    graphics::SetFigureLineHeight(surface);
    if (flags & (kFigureAbutmentBack | kFigureStepBack)) return 0;
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    const FigureExtents e = MeasureFigureExtents(g, (flags & kFigureWallAlone) != 0);
    return FitTwoRows(g, e, width, height);
}

}  // namespace abutment::figures
