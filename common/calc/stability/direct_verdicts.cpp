/*
 * Turns the computed values of a case into stored verdict flags and adds each failure to the
 * summary's counters. JudgeDirectCase reads the eccentricity, sliding factor, Hu and reaction from
 * the record, so those must be computed first, and JudgeBearingCapacity likewise needs Ru'. The
 * counters are only incremented, so judging one record twice counts its failures twice.
 */
#include "common/calc/stability/direct_verdicts.h"

#include "common/model/stability/safety_allow_records.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/text/calc_rounding.h"
#include "common/model/text/text_format.h"

#include <cmath>

namespace stability_verdicts {

using calc_rounding::RoundForce;
using calc_rounding::RoundLength;

namespace {

// Whether a value prints as a number (not as the asterisks of one no field holds).
bool Shown(double value) { return FormatsAsNumber("%10.3f", value); }

}  // namespace

bool VerdictsShown(const CTarvoSafetyDirectAllow& allow, const DirectCheckRecord& check, bool bearing) {
    // The allowances ea and Qa are read from the record, not derived here, so they must already be
    // stored, as the two Judge functions do.
    const bool direct = Shown(check.m_dEAllow) && Shown(allow.m_dFs) && Shown(allow.m_dQa);
    return direct && (!bearing || Shown(check.m_dQa));
}

bool JudgeDirectCase(const CTarvoSafetyDirectAllow& allow, CTarvoSafetyBasicInfo& summary, DirectCheckRecord& check) {
    const double divisor = allow.m_dEccentricityDivisor;
    // B = 6 with a divisor of 6 allows 1.0, so e = 1.0 passes and e = 1.2 fails.
    check.m_dEAllow = divisor > 0.0 ? RoundLength(summary.m_dB / divisor) : 0.0;
    // A verdict beside a value that prints as asterisks is never OK.
    check.m_bEccentricityOK = Shown(check.m_dEAllow) && Shown(check.m_dE) && check.m_dEAllow >= check.m_dE ? 1 : 0;
    if (check.m_bEccentricityOK == 0) ++summary.m_nFailedEccentricity;

    check.m_dHuOverFs = allow.m_dFs > 0.0 ? RoundForce(check.m_dHu / allow.m_dFs) : 0.0;
    const double fs = check.m_dSlidingFactor;
    // A factor equal to the allowable one passes. The 100000.0 given for no horizontal force
    // prints as 100000.000, exactly the ten columns of the format.
    check.m_bSlidingOK = Shown(fs) && Shown(allow.m_dFs) && Shown(check.m_dHuOverFs) && !(allow.m_dFs > fs) ? 1 : 0;
    if (check.m_bSlidingOK == 0) ++summary.m_nFailedSliding;

    const bool computed = check.m_bReactionComputed != 0;
    check.m_bReactionOK = computed && Shown(allow.m_dQa) && Shown(check.m_dQ1) && allow.m_dQa >= check.m_dQ1 ? 1 : 0;
    if (check.m_bReactionOK == 0) ++summary.m_nFailedReaction;
    // This tells whether a reaction exists, not whether it passed: q1 above qa still answers true.
    return computed;
}

void JudgeBearingCapacity(const CTarvoSafetyDirectAllow& allow, double v, CTarvoSafetyBasicInfo& summary,
                          DirectCheckRecord& check) {
    // Ru' = 9000 and Fq = 3 give Qa = 3000, which carries v = 2500; a zero Fq gives Qa = 0, which
    // fails any positive v.
    check.m_dQa = allow.m_dFq > 0.0 ? RoundForce(check.m_dRuDash / allow.m_dFq) : 0.0;
    check.m_bBearingOK = Shown(check.m_dQa) && Shown(v) && check.m_dQa >= v ? 1 : 0;
    if (check.m_bBearingOK == 0) ++summary.m_nFailedBearing;
}

std::string UnprintableVerdictText(int direction, int caseIndex) {
    return std::string(direction == 0 ? "橋軸方向" : "橋軸直角方向") + " : " + std::to_string(caseIndex + 1) +
           " ｹｰｽ\n照査値または許容値が印刷できる範囲を超えるため判定できません";
}

void NothingToCarry(DirectCheckRecord& check) {
    check.m_dQd = check.m_dQf = check.m_dRu = check.m_dRuDash = check.m_dQa = 0.0;
    // The flag is set directly, so m_nFailedBearing does not change.
    check.m_bBearingOK = 1;
}

void ResetStepFaces(DirectCheckRecord& check) {
    check.m_nGoverningFace = -1;
    for (StepFaceRecord& face : check.m_stepFaces) face.m_dBetaI = face.m_dLi = face.m_dTauSum = -1.0;
}

}  // namespace stability_verdicts
