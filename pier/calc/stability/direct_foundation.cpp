#include "pier/calc/stability/direct_foundation.h"

#include "common/model/loads/calc_case_base.h"
#include "pier/calc/calc_messages.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>

namespace pier::calc {

namespace direct_foundation_detail {

constexpr double kNoValue = 1e10;
constexpr double kNoReaction = 1e20;

// Sliding base width rules.
constexpr int kSlideLoadInclination = 1;  // 荷重傾斜を考慮
constexpr int kSlideLowestFace = 2;       // 最下面幅のみ
constexpr int kSlideHorizontalFaces = 3;  // 水平面のみ

// A resultant that presses on the ground; without one the eccentricity has no value.
bool CarriesVerticalLoad(double v) { return v > 0.00001; }

double Eccentricity(double v, double m) { return CarriesVerticalLoad(v) ? RoundLength(std::fabs(m / v)) : kNoValue; }

// The ground reaction under a base: its compressed length x and its edge pressures q1 (the larger)
// and q2; not computed when the resultant lies outside the base so far that nothing is compressed.
struct Reaction {
    double x = 0.0;
    double q1 = kNoReaction;
    double q2 = kNoReaction;
    bool computed = false;
};

// The edge pressures of V with the moment M about the centre of a base b long (in the direction of
// M) and l wide, compressed over x: the trapezoid V/(b·l) ± 6M/(b·l·b) over the whole base when
// x > b, the triangle 2V/(x·l) over x when 0 < x ≤ b. Unrounded.
Reaction TrapezoidOrTriangle(double v, double m, double b, double l, double x) {
    Reaction r;
    r.x = x;
    if (x > b) {
        r.q1 = v / (b * l) + 6.0 * m / (b * l * b);
        r.q2 = v / (b * l) - 6.0 * m / (b * l * b);
        r.computed = true;
    } else if (x > 0.0) {
        r.q1 = 2.0 * v / (x * l);
        r.q2 = 0.0;
        r.computed = true;
    }
    return r;
}

// The ground reaction of V and M over the base b × l, X = 3·(b/2 − e), each value rounded.
Reaction ReactionOf(double v, double m, double b, double l) {
    Reaction r = TrapezoidOrTriangle(v, std::fabs(m), b, l, RoundLength(3.0 * (b / 2.0 - Eccentricity(v, m))));
    if (r.computed) {
        r.q1 = RoundForce(r.q1);
        r.q2 = RoundForce(r.q2);
    }
    return r;
}

}  // namespace direct_foundation_detail

using namespace direct_foundation_detail;

double OtherDirectionDeadLoadEccentricity(const SafetyCaseRecord& caseRecord) {
    return Eccentricity(caseRecord.m_dPermanentVAcross, caseRecord.m_dPermanentMAcross);
}

void ResetSafetyBasicInfos(CTarvoPCalc& model) {
    model.GetSafetyBasicInfo(0).ResetCounts();
    model.GetSafetyBasicInfo(1).ResetCounts();
}

void InitSafetyBasicInfo(CTarvoPCalc& model, int direction) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    CTarvoSafetyBasicInfo& summary = model.GetSafetyBasicInfo(direction);
    const FootingProfile p = ReadFootingProfile(model);
    summary.m_nResultCount = model.GetSafetyResultCount(direction);
    summary.m_nFailedReaction = summary.m_nFailedSliding = summary.m_nFailedEccentricity = 0;
    summary.m_nFailedBearing = 0;
    summary.m_nFailedStepSurface = direct.m_bStepSurfaceCheck != 0 ? 0 : -1;
    summary.m_nBaseShape = direct.m_nBaseShape;
    if (!IsStepDirection(model, direction)) {
        summary.m_dB = p.width;
        summary.m_dWidthAcross = p.length;
        summary.m_dStepHeight = 0.0;
        summary.m_dLowestBaseWidth = p.width;
        return;
    }
    summary.m_dB = p.length;
    summary.m_dWidthAcross = p.width;
    summary.m_dLowestBaseWidth = p.length;
    if (p.twoSteps) {
        summary.m_dStepHeight = p.h1 + p.h2;
        if (summary.m_dStepHeight > 0.0)
            summary.m_dLowestBaseWidth = p.length - p.u2 - p.n2 - (p.h1 > 0.0 ? p.u1 + p.n1 : 0.0);
    } else {
        summary.m_dStepHeight = p.h1;
        if (p.h1 > 0.0) summary.m_dLowestBaseWidth = p.length - p.u1 - p.n1;
    }
}

int GetHorizontalFace(const CTarvoPCalc& model, int face, double* start, double* width) {
    const FootingProfile p = ReadFootingProfile(model);
    const double lowest = p.length - p.u1 - p.n1 - p.u2 - p.n2;
    const struct {
        double start;
        double width;
    } faces[3] = {{0.0, lowest}, {lowest + p.u1, p.n1}, {lowest + p.u1 + p.n1 + p.u2, p.n2}};
    const int count = p.twoSteps ? 3 : 2;
    if (face >= 0 && face < count) {
        if (start != nullptr) *start = faces[face].start;
        if (width != nullptr) *width = faces[face].width;
    }
    return count;
}

double GroundReactionOnFace(double x, double q1, double q2, double b0, double across, double start, double width) {
    if (!(start < x) || width <= 0.0) return 0.0;
    const double end = std::min(start + width, x);
    const auto at = [&](double p) { return RoundForce(GroundPressureAt(x, q1, q2, b0, p)); };
    return RoundForce((end - start) * (at(start) + at(end)) / 2.0 * across);
}

double CalcHorizontalFaceForce(const CTarvoPCalc& model, const DirectCheckRecord& check, double b0, double across) {
    double force = 0.0;
    const int count = GetHorizontalFace(model, -1);
    for (int face = 0; face < count; ++face) {
        double start = 0.0, width = 0.0;
        GetHorizontalFace(model, face, &start, &width);
        force += GroundReactionOnFace(check.m_dX, check.m_dQ1, check.m_dQ2, b0, across, start, width);
    }
    return RoundForce(force);
}

int CalcCrossStepGroundReaction(const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                DirectCheckRecord& check, double v, double m, StepCorrectionRecord* record) {
    StepCorrectionRecord unused;
    StepCorrectionRecord& out = record != nullptr ? *record : unused;
    const double w = summary.m_dB, l = summary.m_dWidthAcross;
    const double vdStep = caseRecord.m_dPermanentVAcross, mdStep = std::fabs(caseRecord.m_dPermanentMAcross);
    const double vd = caseRecord.m_dPermanentV, md = caseRecord.m_dPermanentM;

    // The dead load's pressure along the step, and its mean.
    const double xs = RoundLength(3.0 * (l / 2.0 - Eccentricity(vdStep, mdStep)));
    const Reaction alongStep = TrapezoidOrTriangle(vdStep, mdStep, l, w, xs);
    if (!alongStep.computed) {
        ShowCalcMessage("段差方向死荷重による偏心が大きいため計算できません");
        return 0;
    }
    const double qs1 = alongStep.q1, qs2 = alongStep.q2;
    const double qm = RoundForce((qs1 + qs2) / 2.0);
    out.eL = Eccentricity(vdStep, mdStep);
    out.xL = xs;
    out.q1 = qs1;
    out.q2 = qs2;
    out.qo = qm;

    // The dead load's pressure in this direction, with the sign of its moment.
    const double xd = RoundLength(3.0 * (w / 2.0 - Eccentricity(vd, md)));
    const Reaction inDirection = TrapezoidOrTriangle(vd, md, w, l, xd);
    if (!inDirection.computed) {
        ShowCalcMessage("計算方向死荷重による偏心が大きいため計算できません");
        return 0;
    }
    const double p1 = RoundForce(inDirection.q1);
    const double p2 = RoundForce(inDirection.q2);
    out.eD = Eccentricity(vd, md);
    out.xD = xd;
    out.q3 = p1;
    out.q4 = p2;

    double a = qs2, b = qs1;
    const bool sameSense = m * md >= 0.0;
    if (sameSense ? !(m > 0.0 || (m == 0.0 && md >= 0.0)) : !(md < 0.0)) {
        a = qs1;
        b = qs2;
    }
    out.pairing = b == qs1 ? 1 : 0;
    double lever;
    if (xd <= w) {
        const double xDash = RoundLength(qm * xd / qs1);
        out.xDDash = xDash;
        lever = md >= 0.0 ? w / 2.0 - xDash / 3.0 : xDash / 3.0 - w / 2.0;
    } else {
        const double p1Dash = RoundForce(b * p1 / qm), p2Dash = RoundForce(a * p2 / qm);
        out.q3Dash = p1Dash;
        out.q4Dash = p2Dash;
        lever = (0.5 - (2.0 * p2Dash + p1Dash) / (p2Dash + p1Dash) / 3.0) * w;
    }
    lever = RoundLength(lever);
    const double mdCorrected = RoundForce(lever * vd);
    if (!std::isfinite(mdCorrected)) return 0;

    const double mk = std::fabs(m - md + mdCorrected);
    out.eDDash = lever;
    out.mDDash = mdCorrected;
    out.mDash = mk;
    out.eDash = Eccentricity(v, mk);
    const Reaction corrected = ReactionOf(v, mk, w, l);
    const Reaction plain = ReactionOf(v, m, w, l);
    check.m_dX = corrected.x;
    check.m_dQ1 = corrected.q1;
    check.m_dQ2 = corrected.q2;
    check.m_dXUncorrected = plain.x;
    check.m_dQ1Uncorrected = plain.q1;
    check.m_dQ2Uncorrected = plain.q2;
    return (corrected.computed && plain.computed) ? 1 : 0;
}

double CalcGroundReactionAndSliding(CTarvoPCalc& model, int direction, const CTarvoSafetyDirectInfo& direct,
                                    const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                    DirectCheckRecord& check, double v, double m) {
    const double b = summary.m_dB, l = summary.m_dWidthAcross;
    const double s = model.GetStepSign(direction);
    const bool stepDirection = IsStepDirection(model, direction);
    const double e = Eccentricity(v, m);
    check.m_dESliding = e;
    check.m_dBearingWidth = std::max(RoundLength(b - 2.0 * e), 0.0);

    double slideWidth = b;
    check.m_dOmega = 0.0;
    if (stepDirection) {
        const double alpha = direct.m_dPhi * 3.141592653589793 / 180.0 / 2.0 + 3.141592653589793 / 4.0 - check.m_dTheta;
        check.m_dOmega = alpha;
        if (direct.m_nSlidingBaseWidth == kSlideLoadInclination) {
            double g = b;
            if (alpha >= 3.141592653589793 / 2.0)
                g = 0.0;
            else if (alpha > 0.0)
                g = summary.m_dStepHeight / std::tan(alpha);
            slideWidth = RoundLength(b - g);
        } else if (direct.m_nSlidingBaseWidth == kSlideLowestFace) {
            slideWidth = summary.m_dLowestBaseWidth;
        }
        if (m * s < 0.0) slideWidth = b;
    }
    check.m_dBs = slideWidth;
    check.m_dBearingArea = check.m_dBearingWidth * check.m_dLDash;

    const bool corrected = !stepDirection && direct.m_bStepReactionCorrection != 0;
    if (corrected) {
        check.m_bReactionComputed = CalcCrossStepGroundReaction(summary, caseRecord, check, v, m);
    } else {
        const Reaction r = ReactionOf(v, m, b, l);
        check.m_dX = check.m_dXUncorrected = r.x;
        check.m_dQ1 = check.m_dQ1Uncorrected = r.q1;
        check.m_dQ2 = check.m_dQ2Uncorrected = r.q2;
        if (!r.computed) check.m_bReactionComputed = 0;
    }

    // The vertical force on the sliding face. The horizontal faces carry the force that presses on
    // them whichever end of the footing the step lies at.
    double vs = v;
    if (stepDirection && m * s >= 0.0) {
        if (direct.m_nSlidingBaseWidth == kSlideHorizontalFaces) {
            vs = RoundForce(CalcHorizontalFaceForce(model, check, b, l));
        } else if (check.m_dX > slideWidth) {
            const double w = RoundForce(GroundPressureAt(check.m_dX, check.m_dQ1, check.m_dQ2, b, slideWidth));
            vs = RoundForce(l * (w + check.m_dQ1) * slideWidth / 2.0);
        }
    }
    check.m_dVDash = vs;
    check.m_dHu = RoundForce(vs > 0.0 ? std::fabs(vs * direct.m_dTanPhiB + direct.m_dCB * check.m_dBearingArea)
                                      : std::fabs(direct.m_dCB * check.m_dBearingArea));
    const double h = caseRecord.m_dH;
    check.m_dSlidingFactor = std::fabs(h) > 0.00001 ? std::fabs(check.m_dHu / h) : 100000.0;
    return check.m_dSlidingFactor;
}

void CheckDirectFoundationCase(CTarvoPCalc& model, int direction, const CTarvoSafetyDirectInfo& direct,
                               const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result) {
    const SafetyCaseRecord& rec = result.m_caseRecord;
    DirectCheckRecord& check = result.m_checkRecord;
    const double eAll = Eccentricity(rec.m_dV, rec.m_dM);
    check.m_dEOrdinary = eAll;
    check.m_dE = eAll;
    check.m_bEccentricityOrdinary = 1;
    const bool differ = (rec.m_dSlidingV != rec.m_dV || rec.m_dSlidingM != rec.m_dM) && rec.m_dSlidingV > 0.00001;
    if (differ) {
        const double eOt = Eccentricity(rec.m_dSlidingV, rec.m_dSlidingM);
        if (eOt > eAll) {
            check.m_dE = eOt;
            check.m_bEccentricityOrdinary = 0;
        }
    }
    const double eAcross = direct.m_bCrossEccentricity != 0 ? OtherDirectionDeadLoadEccentricity(rec) : 0.0;
    check.m_dLDash = std::max(RoundLength(summary.m_dWidthAcross - 2.0 * eAcross), 0.0);

    check.m_bReactionComputed = 1;
    check.m_nAreaChoice = 1;
    const double fsAll = CalcGroundReactionAndSliding(model, direction, direct, summary, rec, check, rec.m_dV, rec.m_dM);
    check.m_dThetaSliding = check.m_dTheta;
    check.m_dXSliding = check.m_dX;
    check.m_dSlidingArea = check.m_dBearingArea;
    check.m_dSlidingWidth = check.m_dBearingWidth;
    check.m_dQ1Sliding = check.m_dQ1;
    check.m_dQ2Sliding = check.m_dQ2;

    if (!differ) return;
    DirectCheckRecord scratch = check;
    scratch.m_dTheta = std::atan2(std::fabs(rec.m_dH), std::fabs(rec.m_dSlidingV));
    const double fsOt =
        CalcGroundReactionAndSliding(model, direction, direct, summary, rec, scratch, rec.m_dSlidingV, rec.m_dSlidingM);
    if (!(fsOt < fsAll)) return;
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

double GetSlopeSideSign(const CTarvoPCalc& model, int direction) {
    if (IsStepDirection(model, direction)) return model.GetStepSign(direction);
    return model.GetSafetyDirectInfo().m_nSlopePosition == 2 ? -1.0 : 1.0;
}

int IsSlopeBearingDirection(const CTarvoPCalc& model, int direction) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    const bool onSlope = IsStepDirection(model, direction) || direct.m_nSlopePosition != 0;
    return (direct.m_nSlopeCapacityMethod != 0 && onSlope &&
            direct.m_slopes[direction != 0 ? 1 : 0].m_dBeta > 0.00001)
               ? 1
               : 0;
}

int CheckDirectFoundation(CTarvoPCalc& model, BearingCapacityCalculator* bearing) {
    model.ClearCalcDone(CalcBit::Stability | CalcBit::GroundReaction);
    CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    direct.PrepareForCheck(model.GetUnitWeight());
    bool allReactions = true;
    for (int d = 0; d < 2; ++d) {
        InitSafetyBasicInfo(model, d);
        CTarvoSafetyBasicInfo& summary = model.GetSafetyBasicInfo(d);
        if (direct.m_bBearingCapacityCheck == 0 || bearing == nullptr) summary.m_nFailedBearing = -1;
        const int count = model.GetSafetyResultCount(d);
        for (int j = 0; j < count; ++j) {
            auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(d, j));
            if (result == nullptr) return 0;
            const CTarvoCalcCaseBase* loadCase = model.GetCalcCase(d, result->GetCaseIndex());
            if (loadCase == nullptr) return 0;
            const CTarvoSafetyDirectAllow& allow =
                loadCase->m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow;
            DirectCheckRecord& check = result->m_checkRecord;

            CheckDirectFoundationCase(model, d, direct, summary, *result);
            check.m_dEAllow = RoundLength(summary.m_dB / allow.m_dEccentricityDivisor);
            check.m_bEccentricityOK = check.m_dEAllow >= check.m_dE ? 1 : 0;
            if (check.m_bEccentricityOK == 0) ++summary.m_nFailedEccentricity;

            check.m_dHuOverFs = RoundForce(check.m_dHu / allow.m_dFs);
            const double fs = check.m_dSlidingFactor;
            check.m_bSlidingOK = std::isfinite(fs) && fs >= allow.m_dFs ? 1 : 0;
            if (check.m_bSlidingOK == 0) ++summary.m_nFailedSliding;

            if (check.m_bReactionComputed != 0) {
                check.m_bReactionOK = allow.m_dQa >= check.m_dQ1 ? 1 : 0;
                if (check.m_bReactionOK == 0) ++summary.m_nFailedReaction;
            } else {
                check.m_bReactionOK = 0;
                allReactions = false;
            }

            if (direct.m_bBearingCapacityCheck != 0 && bearing != nullptr) {
                if (CarriesVerticalLoad(result->m_caseRecord.m_dV)) {
                    if (bearing->Calculate(model, d, j, summary, *result) == 0) return 0;
                    check.m_dQa = RoundForce(check.m_dRuDash / allow.m_dFq);
                    check.m_bBearingOK = check.m_dQa >= result->m_caseRecord.m_dV ? 1 : 0;
                    if (check.m_bBearingOK == 0) ++summary.m_nFailedBearing;
                } else {
                    // Nothing presses on the ground: the case has failed its eccentricity, and there
                    // is no load whose inclination or bearing capacity could be asked for.
                    check.m_dQd = check.m_dQf = check.m_dRu = check.m_dRuDash = check.m_dQa = 0.0;
                    check.m_bBearingOK = 1;
                }
            }

            check.m_nGoverningFace = -1;
            for (StepFaceRecord& face : check.m_stepFaces) face.m_dBetaI = face.m_dLi = face.m_dTauSum = -1.0;
            if (IsStepDirection(model, d) && direct.m_bStepSurfaceCheck != 0) {
                if (CheckCutRockFaces(model, direct, summary, allow.m_dFc, d, *result) == 0)
                    ++summary.m_nFailedStepSurface;
            }
        }
    }
    model.SetCalcDone(CalcBit::Stability, 1);
    if (allReactions) model.SetCalcDone(CalcBit::GroundReaction, 1);
    return 1;
}

}  // namespace pier::calc
