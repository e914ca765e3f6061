/*
 * Computes the layout numbers of member result figures: margins, scales, edge positions and axis
 * ticks. MeasureFigure takes the measures from the surface, and the two layout functions fit a
 * height or a shear diagram between those margins. Everything goes back through return values and
 * reference parameters; the shared figure context is neither read nor changed.
 */
#include "common/graphics/figure/figure_measures.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/coordinates.h"
#include "common/graphics/surface/drawing_surface.h"

#include <cmath>
#include <cstdlib>

namespace graphics {

// The figure's font must already be selected, because the line height comes from the surface's
// current font. On false, m keeps its old values.
bool MeasureFigure(DrawingSurface& surface, FigureMeasures& m) {
    const double mmPerUnit = GetMillimetresPerLogicalUnit(surface.GetMapMode(), surface.GetPixelsPerInch());
    if (!(mmPerUnit > 0.0)) return false;
    const double unitsPerMm = 1.0 / mmPerUnit;
    m = FigureMeasuresFor(unitsPerMm, MeasureFigureLineHeight(surface, unitsPerMm));
    return true;
}

FigureMeasures FigureMeasuresFor(double unitsPerMm, int lineHeight) {
    FigureMeasures m;
    m.unitsPerMm = unitsPerMm;
    m.lineHeight = lineHeight;
    m.m15 = ToCoordinate(1.5 * m.lineHeight);
    m.m25 = ToCoordinate(2.5 * m.unitsPerMm);
    m.m1 = ToCoordinate(m.unitsPerMm);
    return m;
}

int LeastFigureFrameHeight(const FigureMeasures& m) { return 2 * (m.lineHeight + m.m1) + m.m15 + 1; }

bool LayoutFigureHeight(int frameTop, int frameBottom, const FigureMeasures& m, double H, double& verticalScale,
                        int& yTop, int& yBase) {
    // Written as a negation so that a NaN is refused as well.
    if (!(H > 0.0)) return false;
    const int A = std::abs(frameBottom - frameTop) - 2 * (m.lineHeight + m.m1);
    verticalScale = (A - m.m15) / H;
    if (!(verticalScale > 0.0)) return false;
    const int h = ToCoordinate(verticalScale * H);
    yTop = (A - h - m.m15) / 2 + m.lineHeight + m.m1 + m.m15;
    yBase = yTop + h;
    return true;
}

bool LayoutShearDiagram(int frameLeft, int frameRight, const FigureMeasures& m, double V, double& horizontalScale,
                        int& xLeft, int& xAxis) {
    if (!(V > 0.0)) return false;
    const double S = 1.2 * V;
    // For a frame 528 wide with m1 4, m15 15, m25 10 and V 100, W is 480, S 120 and the scale 2.
    // That puts xLeft at 19 and xAxis at 240 + 19 + 10 + 15 = 284.
    const int W = std::abs(frameRight - frameLeft) - 2 * (m.m1 + m.m15) - m.m25;
    horizontalScale = W / (2.0 * S);
    if (!(horizontalScale > 0.0)) return false;
    const int w = ToCoordinate(2.0 * S * horizontalScale);
    xLeft = (W - w) / 2 + m.m1 + m.m15;
    xAxis = ToCoordinate(S * horizontalScale) + xLeft + m.m25 + m.m15;
    return true;
}

// S is brought below 10 and the step scaled back by the decade: 60 becomes 6 and gives four ticks
// of 5, 36 becomes 3.6 and gives five of 2. An S below 1 is not scaled up.
void ChooseAxisTicks(double S, int& tickCount, double& tickStep) {
    double decade = 1.0;
    while (S >= 10.0) {
        S *= 0.1;
        decade *= 10.0;
    }
    if (S > 5.0) {
        tickCount = 4;
        tickStep = 0.5 * decade;
    } else {
        tickCount = 5;
        tickStep = 0.2 * decade;
    }
}

double NiceTickStep(double span, double base, int* multiplier) {
    int chosen = 1;
    double step = base;
    if (std::isfinite(span) && span > 0.0 && std::isfinite(base) && base > 0.0) {
        // The ranges join without a gap, as 7.5 r is followed by 1.5 times 10 r. A span of 30 with
        // base 1 fails at r = 1 and at 15, then fits 35, giving step 20 and multiplier 2. The step
        // never goes below base.
        for (double r = base; std::isfinite(r); r *= 10.0) {
            if (span <= 1.5 * r) {
                step = r;
                break;
            }
            if (span <= 3.5 * r) {
                step = 2.0 * r, chosen = 2;
                break;
            }
            if (span <= 7.5 * r) {
                step = 5.0 * r, chosen = 5;
                break;
            }
        }
    }
    if (multiplier != nullptr) *multiplier = chosen;
    return step;
}

std::vector<int> TickPositions(int from, double spacing, int limit, int count) {
    std::vector<int> ticks;
    if (!std::isfinite(spacing) || spacing < 1.0) return ticks;
    for (int k = 1; count < 0 || k <= count; ++k) {
        // Each tick is truncated from k times the spacing, not added to the last one, so rounding
        // does not build up: from 100 with spacing 30.5 and limit 200 the ticks are 130, 161 and
        // 191.
        const int at = SaturateCoordinate(std::int64_t{from} + ToCoordinate(k * spacing));
        if (at >= limit) break;
        ticks.push_back(at);
    }
    return ticks;
}

}  // namespace graphics
