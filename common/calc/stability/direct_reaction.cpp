/*
 * Turns a vertical force and a moment into an eccentricity, a compressed length and edge pressures
 * under a rectangular base, and works out what part of that reaction a face of a stepped underside
 * carries. The eccentricity e gives the length 3(b/2 − e), by which EdgePressures chooses its
 * pressure shape. The cross-step correction runs this chain on the dead load in both directions,
 * then on the case with and without the corrected moment. It reads its widths from the summary, so
 * SetSummaryWidths or an equivalent must have filled that first.
 */
#include "common/calc/stability/direct_reaction.h"

#include "common/model/geometry/step_footing_shape.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/text/calc_rounding.h"

#include <algorithm>
#include <cmath>

namespace {

bool PressesOnGround(double v) { return v > 0.00001; }

}  // namespace

double GetLoadEccentricity(double v, double m) {
    // The huge value drives 3(b/2 − e) far below zero, so EdgePressures reports no contact without
    // a separate uplift test.
    return PressesOnGround(v) ? calc_rounding::RoundLength(std::fabs(m / v)) : 1.0e10;
}

BaseGroundReaction EdgePressures(double v, double m, double b, double l, double x) {
    BaseGroundReaction r;
    r.x = x;
    // x > b means e < b/6. With b = 6, l = 1, V = 60: M = 30 gives e = 0.5, x = 7.5 and pressures
    // 15 and 5; M = 120 gives e = 2, x = 3 and pressures 40 and 0.
    if (x > b) {
        r.q1 = v / (b * l) + 6.0 * m / (b * l * b);
        r.q2 = v / (b * l) - 6.0 * m / (b * l * b);
        r.computed = true;
    } else if (x > 0.0) {
        r.q1 = 2.0 * v / (x * l);
        r.q2 = 0.0;
        r.computed = true;
    }
    // A base without length or width (damaged data) gives no pressure worth a verdict.
    if (r.computed && !(std::isfinite(r.q1) && std::isfinite(r.q2))) {
        r.q1 = r.q2 = 1.0e20;
        r.computed = false;
    }
    return r;
}

BaseGroundReaction CalcBaseGroundReaction(double v, double m, double b, double l) {
    const double x = calc_rounding::RoundLength(3.0 * (b / 2.0 - GetLoadEccentricity(v, m)));
    BaseGroundReaction r = EdgePressures(v, std::fabs(m), b, l, x);
    if (r.computed) {
        r.q1 = calc_rounding::RoundForce(r.q1);
        r.q2 = calc_rounding::RoundForce(r.q2);
    }
    return r;
}

int CalcCrossStepGroundReaction(const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                DirectCheckRecord& check, double v, double m, const CrossStepRules& rules,
                                StepCorrectionRecord* record) {
    using calc_rounding::RoundForce;
    using calc_rounding::RoundLength;
    const auto warn = [&rules](const char* text) {
        if (rules.warn) rules.warn(text);
    };
    StepCorrectionRecord unused;
    StepCorrectionRecord& out = record != nullptr ? *record : unused;
    const double w = summary.m_dB, l = summary.m_dWidthAcross;
    // Dropping the sign along the step makes qs1 the larger pressure; md keeps its sign because
    // the pairing and the lever depend on it.
    const double vdStep = caseRecord.m_dPermanentVAcross, mdStep = std::fabs(caseRecord.m_dPermanentMAcross);
    const double vd = caseRecord.m_dPermanentV, md = caseRecord.m_dPermanentM;

    // The dead load's pressure along the step, and its mean.
    const double xs = RoundLength(3.0 * (l / 2.0 - GetLoadEccentricity(vdStep, mdStep)));
    const BaseGroundReaction alongStep = EdgePressures(vdStep, mdStep, l, w, xs);
    if (!alongStep.computed) {
        warn("段差方向死荷重による偏心が大きいため計算できません");
        return 0;
    }
    const double qs1 = rules.roundPressuresAlongStep ? RoundForce(alongStep.q1) : alongStep.q1;
    const double qs2 = rules.roundPressuresAlongStep ? RoundForce(alongStep.q2) : alongStep.q2;
    const double qm = RoundForce((qs1 + qs2) / 2.0);
    out.eL = GetLoadEccentricity(vdStep, mdStep);
    out.xL = xs;
    out.q1 = qs1;
    out.q2 = qs2;
    out.qo = qm;

    // The dead load's pressure in this direction, with the sign of its moment.
    const double xd = RoundLength(3.0 * (w / 2.0 - GetLoadEccentricity(vd, md)));
    const BaseGroundReaction inDirection = EdgePressures(vd, md, w, l, xd);
    if (!inDirection.computed) {
        warn("計算方向死荷重による偏心が大きいため計算できません");
        return 0;
    }
    const double p1 = RoundForce(inDirection.q1);
    const double p2 = RoundForce(inDirection.q2);
    out.eD = GetLoadEccentricity(vd, md);
    out.xD = xd;
    out.q3 = p1;
    out.q4 = p2;

    // q1 goes with q3 unless the case moment is negative (or zero with a negative dead-load moment).
    double a = qs2, b = qs1;
    const bool sameSense = m * md >= 0.0;
    // For m = -50 and md = 20 the product is negative and md is not below zero, so b takes qs2.
    if (sameSense ? !(m > 0.0 || (m == 0.0 && md >= 0.0)) : !(md < 0.0)) {
        a = qs1;
        b = qs2;
    }
    out.pairing = b == qs1 ? 1 : 0;
    double lever;
    if (xd <= w) {
        // The resultant of a triangle lies a third of its width from the edge. With w = 6, xd = 3,
        // qs1 = 30 and qm = 20 the width shrinks to 2 and the lever grows from 2 to 2.333.
        const double xDash = RoundLength(qm * xd / qs1);
        out.xDDash = xDash;
        lever = md >= 0.0 ? w / 2.0 - xDash / 3.0 : xDash / 3.0 - w / 2.0;
    } else {
        // Each edge is scaled by its share of the mean, then the trapezoid's centroid gives the
        // lever. With w = 6, p1 = 15, p2 = 5, b = 12, a = 8 and qm = 10 the edges become 18 and 4,
        // and the lever 0.636 instead of 0.5.
        const double p1Dash = RoundForce(b * p1 / qm), p2Dash = RoundForce(a * p2 / qm);
        out.q3Dash = p1Dash;
        out.q4Dash = p2Dash;
        lever = (0.5 - (2.0 * p2Dash + p1Dash) / (p2Dash + p1Dash) / 3.0) * w;
    }
    lever = RoundLength(lever);
    const double mdCorrected = RoundForce(lever * vd);
    // This exit gives no message and leaves check untouched, though out is already partly filled.
    if (!std::isfinite(mdCorrected)) return 0;

    // Only the dead load's share of the moment is exchanged: m = 100, md = 30 and a corrected
    // 38.16 give 108.16.
    const double mk = std::fabs(m - md + mdCorrected);
    out.eDDash = lever;
    out.mDDash = mdCorrected;
    out.mDash = mk;
    out.eDash = GetLoadEccentricity(v, mk);
    const BaseGroundReaction corrected = CalcBaseGroundReaction(v, mk, w, l);
    const BaseGroundReaction plain = CalcBaseGroundReaction(v, m, w, l);
    // These fields are written even when 0 is returned, so they may hold the 1.0e20 markers.
    check.m_dX = corrected.x;
    check.m_dQ1 = corrected.q1;
    check.m_dQ2 = corrected.q2;
    check.m_dXUncorrected = plain.x;
    check.m_dQ1Uncorrected = plain.q1;
    check.m_dQ2Uncorrected = plain.q2;
    return (corrected.computed && plain.computed) ? 1 : 0;
}

int GetHorizontalFace(const CTarvoFootingShape& shape, bool twoSteps, int face, double* start, double* width) {
    namespace P = StepProfile;
    const StepProfileValues& u = shape.m_dBottom;
    const double u1 = u[P::S1], n1 = u[P::B1];
    const double u2 = twoSteps ? u[P::S2] : 0.0, n2 = twoSteps ? u[P::B2] : 0.0;
    const double lowest = shape.m_dLength - u1 - n1 - u2 - n2;
    // The sloped parts lie between the faces and belong to none. For length 10, u1 = 1, n1 = 3, u2
    // = 1, n2 = 2 the faces start at 0, 4 and 8 with widths 3, 3 and 2.
    const struct {
        double start;
        double width;
    } faces[3] = {{0.0, lowest}, {lowest + u1, n1}, {lowest + u1 + n1 + u2, n2}};
    const int count = twoSteps ? 3 : 2;
    if (face >= 0 && face < count) {
        if (start != nullptr) *start = faces[face].start;
        if (width != nullptr) *width = faces[face].width;
    }
    return count;
}

double GroundReactionOnFace(double x, double q1, double q2, double b0, double across, double start, double width) {
    using calc_rounding::RoundForce;
    // A face starting at or past x lies outside the contact zone. One from 3 to 6 with x = 4
    // counts only from 3 to 4.
    if (!(start < x) || width <= 0.0) return 0.0;
    const double end = std::min(start + width, x);
    const auto at = [&](double p) { return RoundForce(GroundPressureAt(x, q1, q2, b0, p)); };
    return RoundForce((end - start) * (at(start) + at(end)) / 2.0 * across);
}

void SetSummaryWidths(CTarvoSafetyBasicInfo& summary, const CTarvoFootingShape& shape, bool twoSteps,
                      bool stepDirection) {
    namespace P = StepProfile;
    const double length = shape.m_dLength, width = shape.m_dWidth;
    if (!stepDirection) {
        summary.m_dB = width;
        summary.m_dWidthAcross = length;
        summary.m_dStepHeight = 0.0;
        summary.m_dLowestBaseWidth = width;
        return;
    }
    const StepProfileValues& u = shape.m_dBottom;
    const double h1 = u[P::H1], u1 = u[P::S1], n1 = u[P::B1];
    summary.m_dB = length;
    summary.m_dWidthAcross = width;
    summary.m_dLowestBaseWidth = length;
    if (twoSteps) {
        summary.m_dStepHeight = h1 + u[P::H2];
        // The full length set above stays when nothing rises. A first step without height keeps
        // its widths in the base: length 10 less 1 and 2 for the second step leaves 7, or 3 if a
        // first step of 1 + 3 rises too.
        if (summary.m_dStepHeight > 0.0)
            summary.m_dLowestBaseWidth = length - u[P::S2] - u[P::B2] - (h1 > 0.0 ? u1 + n1 : 0.0);
    } else {
        summary.m_dStepHeight = h1;
        if (h1 > 0.0) summary.m_dLowestBaseWidth = length - u1 - n1;
    }
}
