#include "abutment/figures/structure/structure_fit.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/figures/figure_model.h"
#include "abutment/figures/structure/structure_flags.h"
#include "abutment/figures/structure/structure_geometry.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/geometry/angles.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/pile/pile_draw_elements.h"

#include <algorithm>
#include <cmath>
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

// The earth-pressure figure of the abutment back: one row, the pressure diagram beside the back.
int FitAbutmentBack(const CTarvoACalc& model, const AbutmentFigureGeometry& g, const FigureExtents& x, int W, int Hgt,
                    int flags) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    const double u = c.lineHeight;
    const bool wall = (flags & kFigureWallAlone) != 0;
    const bool force = (flags & kFigureForceSection) != 0;
    const bool startSide = g.abutmentSide == 0;
    const int member = wall ? 1 : 3;
    const int footing = (flags & kFigureFootingFlag) ? 1 : 0;
    const double Ht = wall ? g.wallHeight : g.H;
    double m = 0.0, f = 0.0, cy = 0.0, rise = 0.0, e = 0.0, R = 0.0, J = 0.0, K = 0.0;
    if (calc::GetEarthPressMode(model, member, 1, footing) == 1) {
        m = x.xmax - x.xmin;
        double top = 0.0;
        for (int seismic = 0; seismic < 2; ++seismic)
            top = std::max(top, calc::GetEarthPressInputMax(model, seismic, member, footing, nullptr));
        R = std::max(Ht, top);
        f = 9.5 * u;
        e = startSide ? f : 0.0;
        cy = 2.0 * u;
    } else {
        const CEarthPressInfo& record = calc::GetEarthPressInfo(model, member, 1, footing);
        const double beta = record.m_dAlpha;
        const double tanBeta = beta > 0.0 ? std::tan(beta * kRadiansPerDegree) : 0.0;
        if (beta > 0.0) rise = tanBeta * 10.0 * c.unitsPerMm;
        // The face from the underside: the record's height is the wall's face; the whole
        // structure's face runs up the wall's full height H, as the calculation and the diagram
        // take it (its record's height is not that face and is mostly 0).
        const double face = wall ? record.m_dH : g.H;
        const double V = calc::GetBackfillSlopeRise(model, 0) + face - calc::GetStepBackHeight(model, member, footing);
        (wall || !startSide ? J : K) = 0.3 * V;
        R = calc::GetBackfillSlopeRise(model, 1) + tanBeta * V * 0.3 + Ht;
        m = (x.xmax - x.xmin) + J + K;
        if (force) {
            if (!wall) {
                m += x.ymax - x.ymin;
                if (startSide) e = 3.0 * u;
            }
            f = 4.0 * u;
            cy = 4.5 * u;
        } else {
            cy = 1.5 * u;
        }
        if (!wall && startSide) e += 10.0 * c.unitsPerMm;
        f += 10.0 * c.unitsPerMm;
    }
    const double sh = m > 0.0 ? (W - f) / m : -1.0;
    if (!wall) R = std::max(R, g.T);
    const double sv = R > 0.0 ? (Hgt - cy - rise) / R : -1.0;
    const double s = std::min(sh, sv);
    if (!(s > 0.0)) return 0;
    c.scale = s;
    graphics::FigureAnchors& a = c.anchors;
    a.upperRowBase = ToCoordinate((force ? 3.0 : 0.5) * u);
    if (wall) {
        a.firstViewCentre = ToCoordinate((W - m * s - f) / 2.0 - x.xmin * s + e);
        a.firstViewLeft = a.firstViewCentre + ToCoordinate(x.xmin * s);
        a.firstViewRight = a.firstViewCentre + ToCoordinate(x.xmax * s);
    } else {
        a.firstViewCentre = ToCoordinate((g.xOffset + K - x.xmin) * s + e);
        a.firstViewLeft = a.firstViewCentre + ToCoordinate((x.xmin - g.xOffset) * s);
        a.firstViewRight = a.firstViewCentre + ToCoordinate((x.xmax - g.xOffset) * s);
    }
    a.upperRowTop = a.upperRowBase + ToCoordinate(Ht * s);
    if (force) {
        // The second view follows the first view's far end (the footing's, not the wall centre's x
        // + xmax) after the room of the pressure picture J and f; the left indent e is given back,
        // so that both views and their rooms fill the box's width.
        a.secondViewCentre = a.firstViewCentre + ToCoordinate((J + x.xmax - g.xOffset - x.ymin - g.yOffset) * s - e + f);
        a.secondViewLeft = a.secondViewCentre + ToCoordinate((g.yOffset + x.ymin) * s);
        a.secondViewRight = a.secondViewCentre + ToCoordinate((g.yOffset + x.ymax) * s);
    }
    return 1;
}

// The earth-pressure figure of the step back: the stepped footing alone, from its first side's end
// at the left, the pressure beside its far end.
int FitStepBack(const CTarvoACalc& model, const AbutmentFigureGeometry& g, const FigureExtents& x, int W, int Hgt,
                int flags) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    const double u = c.lineHeight;
    const int member = (flags & kFigureWallAlone) ? 1 : 3;
    const int footing = (flags & kFigureFootingFlag) ? 1 : 0;
    double m = g.stepAcross ? x.ymax - x.ymin : x.xmax - x.xmin;
    double R = g.T, f = 0.0, cy = 2.0 * u, e = 0.0;
    if (calc::GetEarthPressMode(model, member, 0, footing) != 0) {
        f = 6.0 * u;
        // The step back's own entered levels (without a record the abutment back's are read).
        const CEarthPressInfo& stepRecord = calc::GetEarthPressInfo(model, member, 0, footing);
        double top = 0.0;
        for (int seismic = 0; seismic < 2; ++seismic)
            top = std::max(top, calc::GetEarthPressInputMax(model, seismic, member, footing, &stepRecord));
        R = std::max(g.T, top);
    } else {
        const CEarthPressInfo& record = calc::GetEarthPressInfo(model, member, 0, footing);
        const double base = record.m_blocks[0].m_dValue2;
        R = std::max(g.T, base + record.m_dH);
        const double grown = m + 0.3 * record.m_dH;
        if (record.m_dAlpha > 0.0) R += std::tan(record.m_dAlpha * kRadiansPerDegree) * m / 3.0;
        m = grown;
        f = 2.0 * u + ((flags & kFigureForceSection) ? 1.5 * u : 0.0);
        e = 0.5 * u;
    }
    const double sh = m > 0.0 ? (W - f) / m : -1.0;
    R = std::max(R, g.T);
    const double sv = R > 0.0 ? (Hgt - cy) / R : -1.0;
    const double s = std::min(sh, sv);
    if (!(s > 0.0)) return 0;
    c.scale = s;
    graphics::FigureAnchors& a = c.anchors;
    a.upperRowBase = ToCoordinate(1.5 * u);
    if (g.stepAcross) {
        a.firstViewCentre = ToCoordinate(e - (x.ymin + g.yOffset) * s);
        a.firstViewLeft = a.firstViewCentre + ToCoordinate((g.yOffset + x.ymin) * s);
        a.firstViewRight = a.firstViewCentre + ToCoordinate((g.yOffset + x.ymax) * s);
    } else {
        a.firstViewCentre = ToCoordinate((g.xOffset - x.xmin) * s + e);
        a.firstViewLeft = a.firstViewCentre + ToCoordinate((x.xmin - g.xOffset) * s);
        a.firstViewRight = a.firstViewCentre + ToCoordinate((x.xmax - g.xOffset) * s);
    }
    return 1;
}

}  // namespace

int FitStructureFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, int width, int height, int flags) {
    graphics::SetFigureScale(surface);
    graphics::SetFigureLineHeight(surface);
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    const FigureExtents e = MeasureFigureExtents(g, (flags & kFigureWallAlone) != 0);
    if (flags & kFigureAbutmentBack) return FitAbutmentBack(model, g, e, width, height, flags);
    if (flags & kFigureStepBack) return FitStepBack(model, g, e, width, height, flags);
    return FitTwoRows(g, e, width, height);
}

}  // namespace abutment::figures
