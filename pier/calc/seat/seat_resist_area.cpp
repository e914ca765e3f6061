#include "pier/calc/seat/seat_resist_area.h"

#include "common/model/units.h"
#include "pier/model/seat/shoe_seat_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pier::calc {

namespace seat_area {

// ∫ max(0, g) over an interval of length L on which g runs linearly from g0 to g1.
double PositivePart(double g0, double g1, double L) {
    if (g0 >= 0.0 && g1 >= 0.0) return (g0 + g1) / 2.0 * L;
    if (g0 <= 0.0 && g1 <= 0.0) return 0.0;
    const double positive = std::max(g0, g1);
    return positive * positive / (std::fabs(g0) + std::fabs(g1)) * L / 2.0;
}

}  // namespace seat_area

double SeatFailureSurface::DepthAt(double s) const {
    if (s < R) return z - (R - s) * r;
    if (s > Q) return z - (s - Q) * r;
    return z;
}

double SeatFailureSurface::BeamDepthAt(double s) const {
    const double tip = s > 0.0 ? rightTip : leftTip;
    const double a = std::fabs(s);
    if (a <= halfL2) return raised + H1 + H2;
    if (a <= tip) return raised + H1 + H2 * (tip - a) / (tip - halfL2);
    return raised;
}

double SeatFailureSurface::CutBetween(double a, double b) const {
    if (!(b > a)) return 0.0;
    // Between these breaks D and Hb are both linear; each sub-interval takes the formulas of its
    // middle, so a jump at a break (the beam's tip) is met from the proper side.
    std::array<double, 7> breaks{-leftTip, -halfL2, 0.0, halfL2, rightTip, R, Q};
    std::sort(breaks.begin(), breaks.end());
    double cut = 0.0;
    double from = a;
    auto piece = [&](double p, double q) {
        if (!(q > p)) return;
        const double mid = (p + q) / 2.0;
        const double tip = mid > 0.0 ? rightTip : leftTip;
        const double am = std::fabs(mid);
        const double sign = mid > 0.0 ? 1.0 : -1.0;
        auto beam = [&](double s) {
            if (am <= halfL2) return raised + H1 + H2;
            if (am <= tip) return raised + H1 + H2 * (tip - sign * s) / (tip - halfL2);
            return raised;
        };
        auto depth = [&](double s) {
            if (mid < R) return z - (R - s) * r;
            if (mid > Q) return z - (s - Q) * r;
            return z;
        };
        cut += seat_area::PositivePart(depth(p) - beam(p), depth(q) - beam(q), q - p);
    };
    for (double x : breaks) {
        if (x <= from || x >= b) continue;
        piece(from, x);
        from = x;
    }
    piece(from, b);
    return cut;
}

int CalcSeatResistArea(const CTarvoStructPier& pier, CShoeSeatInfo& bearing, int onStep, int* kind) {
    const double u = LengthPerMetre();
    int areaKind = kSeatAreaEdge;
    if (kind != nullptr) *kind = areaKind;
    if (pier.m_dH1 + pier.m_dH2 <= 0.0) {
        platform::ShowMessage(kSeatNoBeam);
        return 0;
    }
    const double raised = onStep != 0 ? pier.m_dHT : 0.0;
    const double he = pier.m_dH1 + raised;
    const double c = bearing.m_dEdgeY1 / u;
    const bool leftTip = bearing.m_bAdjLeft != 0;
    const bool rightTip = bearing.m_bAdjRight != 0;
    const bool anyTip = leftTip || rightTip;
    const double cL = leftTip ? bearing.m_dEdgeLeft / u : c;
    const double cR = rightTip ? bearing.m_dEdgeRight / u : c;
    const double w = bearing.GetEffectiveWidth(0) / u;
    const double root2 = std::sqrt(2.0);

    double area = 0.0;
    if (c - he <= 0.0001) {
        area = (w + cL + cR) * c * root2;
        if (anyTip) areaKind = kSeatAreaEdgeTip;
    } else if (pier.m_dH2 <= 0.0) {
        area = (w + cL + cR) * he * root2;
        areaKind = anyTip ? kSeatAreaDepthTip : kSeatAreaDepth;
    } else {
        SeatFailureSurface f;
        const double t = (pier.m_dB1 - pier.m_dB2) / (2.0 * pier.m_dH2);
        f.z = (c + t * he) / (t + 1.0);
        f.r = c > f.z ? (f.z - he) / (c - f.z) : 0.0;
        const double span = bearing.m_nShoeType == 1 ? 0.0 : bearing.m_dLh / u;
        const double xa = bearing.m_dX - span / 2.0;
        const double xb = xa + span;
        f.V = xa - cL;
        f.W = xb + cR;
        f.R = xa - std::min(cL, f.z);
        f.Q = xb + std::min(cR, f.z);
        f.raised = raised;
        f.H1 = pier.m_dH1;
        f.H2 = pier.m_dH2;
        f.halfL2 = pier.m_dL2 / 2.0;
        f.leftTip = pier.m_dL1L;
        f.rightTip = pier.m_dL1R;

        double gross = f.Q - f.R > 0.0001 ? f.z * (f.Q - f.R) : 0.0;
        if (cL > f.z) gross += (f.z + f.DepthAt(f.V)) * (cL - f.z) / 2.0;
        if (cR > f.z) gross += (f.z + f.DepthAt(f.W)) * (cR - f.z) / 2.0;
        double cut = 0.0;
        for (const auto& [a, b] : {std::pair{f.V, f.R}, std::pair{f.R, f.Q}, std::pair{f.Q, f.W}}) {
            if (!(b - a > 0.0001)) continue;
            const double pieceCut = f.CutBetween(a, b);
            if (!(pieceCut > 0.0)) continue;
            cut += pieceCut;
            areaKind = anyTip ? kSeatAreaDepthTip : kSeatAreaDepth;
        }
        area = (gross - cut) * root2;
    }
    bearing.m_dAc = area * u * u;
    if (kind != nullptr) *kind = areaKind;
    return 1;
}

}  // namespace pier::calc
