// The stepped (cut) rock faces under the footing's bottom steps: for each step whose tread lies in
// the compressed zone, slip planes from the foot of its riser up to the tread level are tried, from
// the plane through the riser's top edge (the steepest) to the plane that reaches the end of the
// loaded tread (the flattest), in 20 steps; on each the ground reaction over the plane's horizontal
// extent, the weight of the rock wedge above it and the horizontal force (all per metre across)
// are resolved along it. The plane of the largest shear stress governs; the face holds when
// C·L/Fc is not below the shear force on it.

#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>

namespace pier::calc {

namespace cut_rock_detail {

constexpr double kHalfPi = 1.5707963267948966;

// One step of the underside: its riser from (foot, base) rising by h over u, then its tread.
struct UndersideStep {
    double foot;
    double base;
    double h;
    double u;
    double treadEnd;
};

// The ground reaction per metre across at x from the toe.
double ReactionAt(const DirectCheckRecord& check, double b0, double x) {
    return GroundPressureAt(check.m_dX, check.m_dQ1, check.m_dQ2, b0, x);
}

}  // namespace cut_rock_detail

using namespace cut_rock_detail;

int CheckCutRockFaces(CTarvoPCalc& model, const CTarvoSafetyDirectInfo& direct, const CTarvoSafetyBasicInfo& summary,
                      double fc, int /*direction*/, CTarvoSafetyFoundResult& result) {
    DirectCheckRecord& check = result.m_checkRecord;
    const SafetyCaseRecord& rec = result.m_caseRecord;
    const FootingProfile p = ReadFootingProfile(model);
    const double b0 = summary.m_dB;
    const double across = summary.m_dWidthAcross > 0.0 ? summary.m_dWidthAcross : 1.0;
    const double lowest = p.length - p.underSlope1 - p.underFlat1 - p.underSlope2 - p.underFlat2;
    UndersideStep steps[2] = {{lowest, 0.0, p.underRise1, p.underSlope1, lowest + p.underSlope1 + p.underFlat1},
                              {lowest + p.underSlope1 + p.underFlat1, p.underRise1, p.underRise2, p.underSlope2,
                               p.length}};
    const int stepCount = p.twoSteps ? 2 : 1;
    check.m_nStepFaceCount = 0;
    bool allOK = true;
    double governingRatio = -1.0;
    for (int i = 0; i < stepCount; ++i) {
        const UndersideStep& step = steps[i];
        const double treadStart = step.foot + step.u;
        if (step.h <= 0.0 || !(treadStart < check.m_dX) || !(check.m_bReactionComputed != 0)) continue;
        StepFaceRecord& face = check.m_stepFaces[static_cast<std::size_t>(check.m_nStepFaceCount++)];
        const double loadedEnd = std::min(step.treadEnd, check.m_dX);
        face.m_nStepLevel = i;
        const bool underWater = rec.m_nBuoyancy != 0 && rec.m_dWaterLevel > step.base + step.h;
        face.m_dGamma = underWater ? direct.m_dBearingWeightSubmerged : direct.m_dBearingWeight;
        face.m_dH = step.h;
        face.m_dBeta1 = step.u > 0.0 ? std::atan(step.h / step.u) : kHalfPi;
        face.m_dBeta2 = std::atan(step.h / (loadedEnd - step.foot));
        face.m_dQ1 = RoundForce(ReactionAt(check, b0, treadStart));
        face.m_dQ2 = RoundForce(ReactionAt(check, b0, loadedEnd));
        face.m_dHForce = RoundForce(rec.m_dH / across);
        double worst = -1.0;
        for (int k = 0; k <= 20; ++k) {
            const double beta = face.m_dBeta1 + (face.m_dBeta2 - face.m_dBeta1) * 0.05 * k;
            const double reach = step.foot + step.h / std::tan(beta);
            const double length = step.h / std::sin(beta);
            // The ground reaction over the plane's horizontal extent, by the trapezoid rule.
            const double qa = ReactionAt(check, b0, step.foot), qb = ReactionAt(check, b0, reach);
            const double v = (qa + qb) * (reach - step.foot) / 2.0;
            const double weight = face.m_dGamma * step.h * (reach - step.foot - step.u) / 2.0;
            const double tau1 = v * std::sin(beta) + face.m_dHForce * std::cos(beta);
            const double tau2 = weight * std::sin(beta);
            const double stress = (tau1 + tau2) / length;
            if (stress > worst) {
                worst = stress;
                face.m_dBetaI = beta;
                face.m_dQi = RoundForce(qb);
                face.m_dLi = RoundLength(length);
                face.m_dV = RoundForce(v);
                face.m_dTau1 = RoundForce(tau1);
                face.m_dTau2 = RoundForce(tau2);
                face.m_dTauSum = RoundForce(tau1 + tau2);
            }
        }
        face.m_dTheta = std::atan2(std::fabs(face.m_dHForce), std::fabs(face.m_dV));
        face.m_dTauA = RoundForce(direct.m_dC * face.m_dLi / fc);
        face.m_bOK = face.m_dTauA >= face.m_dTauSum ? 1 : 0;
        if (face.m_bOK == 0) allOK = false;
        const double ratio = face.m_dLi > 0.0 ? face.m_dTauSum / face.m_dLi : 0.0;
        if (ratio > governingRatio) {
            governingRatio = ratio;
            check.m_nGoverningFace = check.m_nStepFaceCount - 1;
        }
    }
    check.m_bStepOK = allOK ? 1 : 0;
    return allOK ? 1 : 0;
}

}  // namespace pier::calc
