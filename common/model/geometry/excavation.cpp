#include "common/model/geometry/excavation.h"

#include "common/model/geometry/angles.h"
#include "common/model/text/design_rounding.h"

#include <algorithm>
#include <cmath>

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

namespace excavation {

// The pit under the ground line z(x) = v + t·x (x from the start of the footing's lowest level),
// sliced along the underside: the slices' volumes are summed until the far limit I, where the far
// wall comes out of the ground.
class Pit {
public:
    // t: the ground's slope; v: its depth at x = 0; a0: its depth at the start margin x = −w.
    Pit(const ExcavationFooting& f, const ExcavationLine& line, double t, double v, double a0)
        : f_(f), trench_{line.wallSlope}, w_(line.margin), t_(t), v_(v), a0_(a0), F_(f.B + 2.0 * line.margin) {
        const double gEnd = f.g1 + (f.twoSteps && f.g2 > 0.0 ? f.g2 : 0.0);
        I_ = Walls() ? (gEnd - (f.L + w_) / trench_.k - v) / (t - 1.0 / trench_.k) : f.L + w_;
    }

    double Volume() {
        // The first slice runs from the start margin (or from where the ground comes out of the
        // underside's lowest level) to the start of the stepped underside.
        double o = f_.L - f_.b1 - f_.c1 - (f_.twoSteps ? f_.b2 + f_.c2 : 0.0);
        if (FirstSlice(o)) return Sum();
        // Under the first rise, then (two steps) its flat and the second rise, then the last flat.
        if (f_.b1 > kTiny && Slice(o, f_.b1, 0.0, f_.g1 / f_.b1)) return Sum();
        o += f_.b1;
        double raised = f_.g1;
        if (f_.twoSteps) {
            if (f_.c1 > kTiny && Slice(o, f_.c1, f_.g1, 0.0)) return Sum();
            o += f_.c1;
            if (f_.b2 > kTiny && Slice(o, f_.b2, f_.g1, f_.g2 / f_.b2)) return Sum();
            o += f_.b2;
            raised += f_.g2;
        }
        const double last = (f_.twoSteps ? f_.c2 : f_.c1) + w_;
        sum_ += trench_.TrenchVolume(t_, F_, Z(o) - raised, std::min(I_ - o, last));
        if (Walls() && I_ > o + last) {
            const double M = Z(f_.L + w_) - raised;
            sum_ += trench_.EndWedgeVolume(F_, M, M / (1.0 / trench_.k - t_));
        }
        return Sum();
    }

private:
    bool Walls() const { return trench_.k > kTiny; }
    double Z(double x) const { return v_ + t_ * x; }
    double Sum() const { return std::max(sum_, 0.0); }

    // The slice before the stepped underside, with the wedge of the start wall; true when the pit
    // ends in it.
    bool FirstSlice(double o) {
        const double a0 = a0_;
        double h = o;
        double start = 0.0;
        if (a0 >= kTolerance) {
            start = a0;
            h = o + w_;
        } else if (w_ > kTolerance) {
            // With level ground below the lowest level nothing is excavated.
            h = w_ + o + (std::fabs(t_) > 0.0 ? a0 / t_ : 0.0);
        }
        sum_ += trench_.TrenchVolume(t_, F_, start, std::min(I_, h));
        if (Walls() && a0 >= kTolerance) sum_ += trench_.EndWedgeVolume(F_, a0, a0 / (t_ + 1.0 / trench_.k));
        return I_ <= h;
    }

    // The slice of length from o under an underside raised by `raised` and rising at the rate p;
    // true when the pit ends in it.
    bool Slice(double o, double length, double raised, double p) {
        sum_ += trench_.TrenchVolumeRelative(t_, F_, Z(o) - raised, std::min(I_ - o, length), p);
        return I_ <= o + length;
    }

    const ExcavationFooting& f_;
    const ExcavationTrench trench_;
    const double w_, t_, v_, a0_, F_;
    double I_ = 0.0;
    double sum_ = 0.0;
};

}  // namespace excavation

ExcavationResult CalcExcavation(const ExcavationFooting& f, const ExcavationLine& line, int forQuantity) {
    using namespace excavation;
    const bool quantity = forQuantity != 0;
    const double t = std::tan(line.angle * kRadiansPerDegree);
    const double r = line.depth;
    const double u = f.columnCentre;
    const double o = f.L - f.b1 - f.c1 - (f.twoSteps ? f.b2 + f.c2 : 0.0);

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

    // Where the far wall meets the ground; the ground must rise less steeply than the wall.
    if (line.wallSlope > kTiny && std::fabs(t) * line.wallSlope >= 1.0 - 1e-9) return {-1.0, kExcavationSlopeTooSteep};
    return {Pit(f, line, t, v, r - t * (u + line.margin)).Volume(), nullptr};
}

