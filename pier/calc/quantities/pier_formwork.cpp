#include "pier/calc/quantities/pier_formwork.h"

#include "common/model/text/design_rounding.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <cmath>

namespace pier::calc {

namespace formwork {

// π as the quantity table has always taken it.
constexpr double kPi = 3.141592653589796;
// π/4, for the area of a circle from its diameter.
constexpr double kQuarterPi = 0.785398163397449;

double R1(double v) { return RoundDesignValue(v, 1); }
double R3(double v) { return RoundDesignValue(v, 3); }

// The part of a circle of diameter K inside a strip of width s (s < K), taken from the rectangle
// s × other of the strip: s·(other − K·cos φ) − (φ − cos φ·sin φ)·K²/2 with sin φ = s/K.
double StripMinusCircle(double s, double other, double K) {
    const double phi = std::asin(s / K);
    return R1(s * (other - K * std::cos(phi))) - R1((phi - std::cos(phi) * std::sin(phi)) * K * K / 2.0);
}

}  // namespace formwork

double UncoveredBeamUnderside(const CTarvoStructPier& pier, int roundColumn) {
    using namespace formwork;
    const double K = pier.m_dB3;
    const double C = pier.m_dB2;
    const double E = pier.m_dL2;
    if (roundColumn != 0) {
        if (K >= C && K >= E) return 0.0;
        if (K < C && K < E) return R1(C * E) - R1(K * K * kQuarterPi);
        if (K < C) return StripMinusCircle(E, C, K);
        return StripMinusCircle(C, E, K);
    }
    const double W = pier.m_dL3;
    if (K >= C && E <= W) return 0.0;
    if (K < C) return E <= W ? R1(E * (C - K)) : R1(C * E) - R1(K * W);
    return R1(C * (E - W));
}

double UpperFormwork(const CTarvoStructPier& pier, const CTarvoBodyOption& options) {
    using namespace formwork;
    double a = pier.m_dL1L, b = pier.m_dL1R, h = a + b;
    if (options.m_bSymmetric != 0) {
        h = pier.m_dL1;
        a = b = R3(pier.m_dL1 / 2.0);
    }
    const double raised = options.m_nTopShape != 0 ? R1(2.0 * pier.m_dHT * (pier.m_dBT + h)) : 0.0;
    const double sides = R1(2.0 * pier.m_dH1 * (h + pier.m_dB1));
    const double halfL2 = pier.m_dL2 / 2.0;
    const double meanWidth = (pier.m_dB1 + pier.m_dB2) / 2.0;
    auto slopedUnderside = [&](double tip) {
        return R1(R3(std::sqrt((tip - halfL2) * (tip - halfL2) + pier.m_dH2 * pier.m_dH2)) * meanWidth);
    };
    const double halfNarrowing = (pier.m_dB1 - pier.m_dB2) / 2.0;
    const double taperSides =
        R1(R3(std::sqrt(halfNarrowing * halfNarrowing + pier.m_dH2 * pier.m_dH2)) * (h + pier.m_dL2));
    return UncoveredBeamUnderside(pier, options.m_nColumnShape == 1 ? 1 : 0) + taperSides + slopedUnderside(b) +
           slopedUnderside(a) + sides + raised;
}

double SpecialColumnFormwork(const CTarvoStructPier& p, int roundColumn) {
    using namespace formwork;
    const double middleLength = p.m_dHV - p.m_dHVA - p.m_dHVB;
    double top = 0.0, middle = 0.0, bottom = 0.0;
    if (roundColumn != 0) {
        auto cone = [&](double height, double endDiameter) {
            return kPi * height * (endDiameter / 2.0 + p.m_dBV / 2.0) + kPi * (endDiameter / 2.0) * (endDiameter / 2.0);
        };
        const double disc = kPi * (p.m_dBV / 2.0) * (p.m_dBV / 2.0);
        top = R1(p.m_dHVA > 0.0 ? cone(p.m_dHVA, p.m_dBVA) : disc);
        middle = middleLength > 0.0 ? R1(kPi * p.m_dBV * middleLength) : 0.0;
        bottom = p.m_dHVB > 0.0 ? cone(p.m_dHVB, p.m_dBVB) : disc;
    } else {
        // Two pairs of trapezoidal faces between the middle section BV × LV and the end section,
        // and the end section itself.
        auto frustum = [&](double height, double endB, double endL) {
            const double slantAcrossL = std::sqrt((p.m_dLV - endL) / 2.0 * (p.m_dLV - endL) / 2.0 + height * height);
            const double slantAcrossB = std::sqrt(height * height + (p.m_dBV - endB) / 2.0 * (p.m_dBV - endB) / 2.0);
            return slantAcrossL * (p.m_dBV + endB) + slantAcrossB * (endL + p.m_dLV) + endB * endL;
        };
        const double section = p.m_dBV * p.m_dLV;
        top = R1(p.m_dHVA > 0.0 ? frustum(p.m_dHVA, p.m_dBVA, p.m_dLVA) : section);
        middle = middleLength > 0.0 ? R1(2.0 * middleLength * (p.m_dBV + p.m_dLV)) : 0.0;
        bottom = p.m_dHVB > 0.0 ? frustum(p.m_dHVB, p.m_dBVB, p.m_dLVB) : section;
    }
    return top + middle + R1(bottom);
}

}  // namespace pier::calc
