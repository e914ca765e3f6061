/*
 * Works out the contact width, ground reaction, sliding width and sliding factor of one stability
 * case, and picks the load set that governs sliding. CheckDirectCaseReactionAndSliding runs
 * CalcDirectReactionAndSliding on the case totals and, where the sliding forces differ, once more
 * on a copy of the record. The general reaction fields keep the totals' results, while the sliding
 * fields take the run with the smaller factor. The caller must have set m_dTheta in the record,
 * because the width in the step direction is derived from it.
 */
#include "common/calc/stability/direct_sliding.h"

#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/calc_rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDirectSlidingPi = 3.141592653589793;

// "滑動照査に用いる底面幅".
constexpr int kSlideWidthLoadInclination = 1;  // 荷重傾斜を考慮
constexpr int kSlideWidthLowestFace = 2;       // 最下面幅のみ
// With this choice w' stays the full b; only the vertical force changes, to what
// horizontalFaceForce answers.
constexpr int kSlideWidthHorizontalFaces = 3;  // 水平面のみ

}  // namespace

double SlidingPlaneAngle(double phiDegrees, double theta) {
    // For φ = 30° and θ = 0 this is 0.2618 + 0.7854 = 1.0472 rad (60°); a load inclined by θ = 0.2
    // flattens it to 0.8472.
    return phiDegrees * kDirectSlidingPi / 180.0 / 2.0 + kDirectSlidingPi / 4.0 - theta;
}

double CalcDirectReactionAndSliding(const CTarvoSafetyDirectInfo& settings, const CTarvoSafetyBasicInfo& summary,
                                    const SafetyCaseRecord& caseRecord, DirectCheckRecord& check, double v, double m,
                                    const DirectSlidingRules& rules) {
    using calc_rounding::RoundForce;
    using calc_rounding::RoundLength;
    const double b = summary.m_dB, l = summary.m_dWidthAcross;
    const double s = rules.stepSign;
    const bool stepDirection = rules.stepDirection;
    const double e = GetLoadEccentricity(v, m);
    check.m_dESliding = e;
    // With b = 10, e = 1 leaves 8, while e = 6 would give -2 and is held at 0, which also makes
    // the bearing area and its m_dCB share of Hu zero.
    check.m_dBearingWidth = std::max(RoundLength(b - 2.0 * e), 0.0);

    // The sliding width w'.
    double slideWidth = b;
    check.m_dOmega = 0.0;
    if (stepDirection) {
        const double psi = SlidingPlaneAngle(settings.m_dPhi, check.m_dTheta);
        check.m_dOmega = psi;
        if (settings.m_nSlidingBaseWidth == kSlideWidthLoadInclination) {
            // Starting from d = b covers ψ ≤ 0, where the width becomes 0. A vertical or
            // overhanging plane takes nothing off; without that branch its negative tangent would
            // widen w' beyond b. For a step height of 1, ψ = 60° and b = 5, d is 0.577 and w'
            // about 4.42.
            double d = b;
            if (psi >= kDirectSlidingPi / 2.0)
                d = 0.0;
            else if (psi > 0.0)
                d = summary.m_dStepHeight / std::tan(psi);
            // A plane so flat that it passes beyond the footing leaves no width (never a negative one).
            slideWidth = std::max(RoundLength(b - d), 0.0);
        } else if (settings.m_nSlidingBaseWidth == kSlideWidthLowestFace) {
            slideWidth = summary.m_dLowestBaseWidth;
        }
        // A moment against the step sign overrides either choice above and restores the full
        // width. m = 0 is not included: it keeps the reduced width and, further down, the reduced
        // force.
        if (m * s < 0.0) slideWidth = b;
    }
    check.m_dBs = slideWidth;
    check.m_dBearingArea = check.m_dBearingWidth * check.m_dLDash;

    // Across the step, the reaction may need its own correction; the fallback values are stored
    // before the call so that they stand if it fails.
    if (!stepDirection && settings.m_bStepReactionCorrection != 0) {
        // The values of a reaction that cannot be corrected mean nothing: no contact is assumed.
        check.m_dX = check.m_dXUncorrected = 0.0;
        check.m_dQ1 = check.m_dQ2 = check.m_dQ1Uncorrected = check.m_dQ2Uncorrected = 1.0e20;
        if (CalcCrossStepGroundReaction(summary, caseRecord, check, v, m, rules.crossStep) == 0)
            check.m_bReactionComputed = 0;
    } else {
        const BaseGroundReaction r = CalcBaseGroundReaction(v, m, b, l);
        check.m_dX = check.m_dXUncorrected = r.x;
        check.m_dQ1 = check.m_dQ1Uncorrected = r.q1;
        check.m_dQ2 = check.m_dQ2Uncorrected = r.q2;
        // The flag is only ever cleared here, so the caller has to set it to 1 before the first
        // run.
        if (!r.computed) check.m_bReactionComputed = 0;
    }

    // The vertical force on the sliding width: with the resultant toward the low end, only what
    // presses on w' (or on the horizontal faces, whichever end of the footing the step lies at).
    double vs = v;
    if (stepDirection && m * s >= 0.0) {
        if (settings.m_nSlidingBaseWidth == kSlideWidthHorizontalFaces) {
            // An empty horizontalFaceForce counts as no force, since calling it would throw; Hu
            // then consists of the m_dCB term alone.
            vs = rules.horizontalFaceForce ? RoundForce(rules.horizontalFaceForce(check, b, l)) : 0.0;
        } else if (check.m_dX > slideWidth) {
            // The reaction reaches past w', so only the trapezoid between q1 at the edge and w at
            // w' counts: l = 2, q1 = 150, w = 50 and w' = 3 give 2 · 200 · 3 / 2 = 600. If X ends
            // within w', the whole v already presses on it.
            const double w = RoundForce(GroundPressureAt(check.m_dX, check.m_dQ1, check.m_dQ2, b, slideWidth));
            vs = RoundForce(l * (w + check.m_dQ1) * slideWidth / 2.0);
        }
    }
    check.m_dVDash = vs;
    // Without a positive vertical force the friction term is dropped, so uplift cannot enter Hu
    // through the absolute value.
    check.m_dHu = RoundForce(vs > 0.0 ? std::fabs(vs * settings.m_dTanPhiB + settings.m_dCB * check.m_dBearingArea)
                                      : std::fabs(settings.m_dCB * check.m_dBearingArea));
    // Both load sets are divided by the same H of the case; only V and M change between the runs.
    const double h = caseRecord.m_dH;
    // Only a horizontal force that is plainly none gives the sentinel; one that is not a number
    // gives a factor that is not one either, which fails.
    check.m_dSlidingFactor = !(std::fabs(h) <= 0.00001) ? std::fabs(check.m_dHu / h) : kSlidingFactorWithoutH;
    return check.m_dSlidingFactor;
}

void CheckDirectCaseReactionAndSliding(const CTarvoSafetyDirectInfo& settings, const CTarvoSafetyBasicInfo& summary,
                                       const SafetyCaseRecord& rec, DirectCheckRecord& check,
                                       const DirectSlidingRules& rules) {
    using calc_rounding::RoundLength;
    const double eAll = GetLoadEccentricity(rec.m_dV, rec.m_dM);
    check.m_dEOrdinary = eAll;
    check.m_dE = eAll;
    check.m_bEccentricityOrdinary = 1;
    // The comparison is exact, which works because FillSlidingSums copies the totals unchanged
    // when the live load is always on. A sliding V of practically zero or below never starts a
    // second run.
    const bool differ = (rec.m_dSlidingV != rec.m_dV || rec.m_dSlidingM != rec.m_dM) && rec.m_dSlidingV > 0.00001;
    if (differ) {
        const double eOt = GetLoadEccentricity(rec.m_dSlidingV, rec.m_dSlidingM);
        // The larger eccentricity is the one to be judged; a tie stays with the totals, whose own
        // value remains in m_dEOrdinary.
        if (eOt > eAll) {
            check.m_dE = eOt;
            check.m_bEccentricityOrdinary = 0;
        }
    }
    const double eAcross =
        settings.m_bCrossEccentricity != 0 ? GetLoadEccentricity(rec.m_dPermanentVAcross, rec.m_dPermanentMAcross) : 0.0;
    // L' has to be stored before the runs below, as each multiplies it into the bearing area.
    check.m_dLDash = std::max(RoundLength(summary.m_dWidthAcross - 2.0 * eAcross), 0.0);

    check.m_bReactionComputed = 1;
    check.m_nAreaChoice = 1;
    const double fsAll = CalcDirectReactionAndSliding(settings, summary, rec, check, rec.m_dV, rec.m_dM, rules);
    check.m_dThetaSliding = check.m_dTheta;
    check.m_dXSliding = check.m_dX;
    check.m_dSlidingArea = check.m_dBearingArea;
    check.m_dSlidingWidth = check.m_dBearingWidth;
    check.m_dQ1Sliding = check.m_dQ1;
    check.m_dQ2Sliding = check.m_dQ2;

    if (!differ) return;
    // The copy carries L' along and keeps the second run from overwriting the reaction of the
    // totals.
    DirectCheckRecord scratch = check;
    // θ depends on V, so the second set needs its own: H = 300 and V = 1000 give atan 0.3 = 0.291
    // rad.
    scratch.m_dTheta = std::atan2(std::fabs(rec.m_dH), std::fabs(rec.m_dSlidingV));
    const double fsOt =
        CalcDirectReactionAndSliding(settings, summary, rec, scratch, rec.m_dSlidingV, rec.m_dSlidingM, rules);
    // Written as a negation so that a factor that is not a number also keeps the totals; equal
    // factors do too.
    if (!(fsOt < fsAll)) return;
    // Only sliding fields are taken over. m_dE, m_dX, m_dQ1 and m_dBearingArea are left alone,
    // because the ground-reaction verdict rests on the totals.
    check.m_dThetaSliding = scratch.m_dTheta;
    check.m_dESliding = scratch.m_dESliding;
    check.m_dSlidingWidth = scratch.m_dBearingWidth;
    check.m_dVDash = scratch.m_dVDash;
    check.m_dHu = scratch.m_dHu;
    check.m_dSlidingFactor = scratch.m_dSlidingFactor;
    check.m_dSlidingArea = scratch.m_dBearingArea;
    check.m_dBs = scratch.m_dBs;
    check.m_dXSliding = scratch.m_dX;
    check.m_dQ1Sliding = scratch.m_dQ1;
    check.m_dQ2Sliding = scratch.m_dQ2;
    check.m_nAreaChoice = 0;
}
