#include "pier/calc/quantities/excavation.h"

#include "common/model/geometry/angles.h"
#include "common/model/text/design_rounding.h"

#include <algorithm>
#include <cmath>

namespace pier::calc {

namespace excavation {

constexpr double kTiny = 0.000001;
constexpr double kTolerance = 0.00001;

double Round1(double v) { return RoundDesignValue(v, 1); }

}  // namespace excavation

double ExcavationFooting::UndersideOffsetAt(double x) const {
    // A riser of no horizontal length stands fully risen at its own position.
    double from = L - b1 - c1 - (twoSteps ? b2 + c2 : 0.0);
    if (x < from) return 0.0;
    if (x < from + b1) return g1 * (x - from) / b1;
    from += b1 + c1;
    if (!twoSteps || x < from) return g1;
    if (x < from + b2) return g1 + g2 * (x - from) / b2;
    return g1 + g2;
}

double ExcavationTrench::TrenchVolume(double t, double F, double a, double L) const {
    return excavation::Round1(L * a * (F + k * a) + L * L * t * (F + 2.0 * k * a) / 2.0 + L * L * L * t * t * k / 3.0);
}

double ExcavationTrench::EndWedgeVolume(double F, double d, double L) const {
    return excavation::Round1(d * L * (F / 2.0 + (k * d + L) / 3.0));
}

ExcavationResult CalcExcavation(const ExcavationFooting& f, const ExcavationLine& line, int forQuantity) {
    using namespace excavation;
    const bool quantity = forQuantity != 0;
    const double t = std::tan(line.angle * kRadiansPerDegree);
    const double r = line.depth;
    const double w = quantity ? line.margin : 0.0;
    const ExcavationTrench trench{quantity ? line.wallSlope : 0.0};
    const double k = trench.k;
    const double u = f.columnCentre;
    double o = f.L - f.b1 - f.c1 - (f.twoSteps ? f.b2 + f.c2 : 0.0);

    const ExcavationResult cuts{-1.0, kExcavationCutsFooting};
    const double v = r - t * u;
    if (v < -kTolerance && (quantity || !f.pileFoundation)) return cuts;
    // The line must stay above the underside where each rise ends.
    auto lineAt = [&](double x) { return r - t * (u - x); };
    if (lineAt(o + f.b1) < f.UndersideOffsetAt(o + f.b1)) return cuts;
    if (f.twoSteps && f.g2 > 0.0) {
        const double end = o + f.b1 + f.c1 + f.b2;
        if (lineAt(end) < f.UndersideOffsetAt(end)) return cuts;
    }
    if (!quantity) return {1.0, nullptr};

    const bool walls = k > kTiny;
    // Where the far wall meets the ground; the ground must rise less steeply than the wall.
    if (walls && std::fabs(t) * k >= 1.0 - 1e-9) return {-1.0, kExcavationSlopeTooSteep};
    auto z = [&](double x) { return v + t * x; };
    const double F = f.B + 2.0 * w;
    const double gEnd = f.g1 + (f.twoSteps && f.g2 > 0.0 ? f.g2 : 0.0);
    const double I = walls ? (gEnd - (f.L + w) / k - v) / (t - 1.0 / k) : f.L + w;

    double sum = 0.0;
    auto result = [&] { return ExcavationResult{std::max(sum, 0.0), nullptr}; };
    // The first slice runs from the start margin (or from where the ground comes out of the
    // underside's lowest level) to the start of the stepped underside.
    const double a0 = r - t * (u + w);
    double h = o;
    double start = 0.0;
    if (a0 >= kTolerance) {
        start = a0;
        h = o + w;
    } else if (w > kTolerance) {
        // With level ground below the lowest level nothing is excavated.
        h = w + o + (std::fabs(t) > 0.0 ? a0 / t : 0.0);
    }
    sum += trench.TrenchVolume(t, F, start, std::min(I, h));
    if (walls && a0 >= kTolerance) sum += trench.EndWedgeVolume(F, a0, a0 / (t + 1.0 / k));
    if (I <= h) return result();

    if (f.b1 > kTiny) {
        sum += trench.TrenchVolumeRelative(t, F, z(o), std::min(I - o, f.b1), f.g1 / f.b1);
        if (I <= o + f.b1) return result();
    }
    o += f.b1;
    double raised = f.g1;
    if (f.twoSteps) {
        if (f.c1 > kTiny) {
            sum += trench.TrenchVolume(t, F, z(o) - f.g1, std::min(I - o, f.c1));
            if (I <= o + f.c1) return result();
        }
        o += f.c1;
        if (f.b2 > kTiny) {
            sum += trench.TrenchVolumeRelative(t, F, z(o) - f.g1, std::min(I - o, f.b2), f.g2 / f.b2);
            if (I <= o + f.b2) return result();
        }
        o += f.b2;
        raised += f.g2;
    }
    const double last = (f.twoSteps ? f.c2 : f.c1) + w;
    sum += trench.TrenchVolume(t, F, z(o) - raised, std::min(I - o, last));
    if (walls && I > o + last) {
        const double M = z(f.L + w) - raised;
        sum += trench.EndWedgeVolume(F, M, M / (1.0 / k - t));
    }
    return result();
}

}  // namespace pier::calc
