/*
 * Searches, for each step of the footing's underside, the slip plane with the largest driving
 * force per length and compares that force with the cohesive resistance. The overload taking the
 * model gathers the shape and the reaction diagram and passes them to the other, which does the
 * search and then the verdicts in a second loop over the rows found. Positions run from the low
 * end of the footing, while pressures are read by the distance from the edge of q1, so the helpers
 * convert between the two.
 */
#include "abutment/calc/bearing/stepped_rock_face.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "common/calc/bearing/ground_reaction.h"
#include "common/model/stability/safety_allow_records.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/pile/stability/safety_results.h"

#include <algorithm>
#include <cmath>

namespace abutment::calc {

namespace rock_face_detail {

constexpr double kFaceTiny = 0.00001;
constexpr double kHalfPi = 1.5707963267948966;
constexpr int kSlipPlanes = 20;

// A NaN or infinite force becomes 0, so it cannot spread into the sums and comparisons.
double RoundFaceForce(double value) { return std::isfinite(value) ? RoundDesignValue(value, ForceDecimals()) : 0.0; }

// Distance of a position from the low end to the edge of q1.
double FromQ1Edge(const StepReaction& r, double x) { return r.q1AtLowEnd ? x : r.b0 - x; }

double PressureAt(const StepReaction& r, double x) {
    // Written as a negated comparison so that a NaN base length is refused as well as zero or a
    // negative one.
    if (!(r.b0 > 0.0)) return 0.0;
    return GroundPressureAt(r.x, r.q1, r.q2, r.b0, FromQ1Edge(r, x));
}

}  // namespace rock_face_detail

using namespace rock_face_detail;

void GetStepReactionValues(const StepReaction& reaction, double a, double b, double& qa, double& qb) {
    qa = RoundFaceForce(PressureAt(reaction, a));
    qb = RoundFaceForce(PressureAt(reaction, b));
}

double IntegrateStepReaction(const StepReaction& reaction, double a, double b, double& length) {
    length = 0.0;
    if (!(reaction.b0 > 0.0)) return 0.0;
    // The stretch in distances from the edge of q1, cut to the compressed zone, where the pressure
    // is linear: the trapezoid rule is exact there.
    double d0 = FromQ1Edge(reaction, a), d1 = FromQ1Edge(reaction, b);
    // With q1 at the high end the conversion reverses the order of the two ends.
    if (d0 > d1) std::swap(d0, d1);
    // With b0 5 and X 3, the stretch 0 to 4 is compressed over 3 when q1 is at the low end, but
    // only over 2 (distances 1 to 3) when it is at the high end.
    const double zone = std::min(reaction.x, reaction.b0);
    d0 = std::max(d0, 0.0);
    d1 = std::min(d1, zone);
    // A stretch wholly outside the compressed zone carries no force and leaves length at 0.
    if (!(d1 > d0)) return 0.0;
    // Only the reported length is rounded; the force below uses the exact distances.
    length = RoundDesignValue(d1 - d0, 3);
    const double p0 = GroundPressureAt(reaction.x, reaction.q1, reaction.q2, reaction.b0, d0);
    const double p1 = GroundPressureAt(reaction.x, reaction.q1, reaction.q2, reaction.b0, d1);
    return RoundFaceForce((p0 + p1) / 2.0 * (d1 - d0));
}

double CalcWedgeWeight(const CTarvoSafetyDirectInfo& settings, const CTarvoSafetyFoundResult& result, double depth,
                       double height, double length, double& gamma) {
    const SafetyCaseRecord& rec = result.m_caseRecord;
    // Water exactly at depth does not count: level 1.0 with depth 1.0 still takes the unit weight
    // above water.
    const bool underWater = rec.m_nBuoyancy != 0 && rec.m_dWaterLevel > depth;
    gamma = underWater ? settings.m_dBearingWeightSubmerged : settings.m_dBearingWeight;
    return 0.5 * height * length * gamma;
}

int CheckSteppedRockFace(const CTarvoSafetyDirectInfo& settings, const CTarvoSafetyBasicInfo& summary,
                         const CTarvoSafetyDirectAllow& allowable, const CTarvoFootingShape& shape, bool twoSteps,
                         const StepReaction& reaction, CTarvoSafetyFoundResult& result) {
    namespace P = StepProfile;
    DirectCheckRecord& check = result.m_checkRecord;
    const SafetyCaseRecord& rec = result.m_caseRecord;
    const StepProfileValues& u = shape.m_dBottom;
    struct Step {
        double h, flat, slope;
    };
    const Step steps[2] = {{u[P::H1], u[P::B1], u[P::S1]}, {u[P::H2], u[P::B2], u[P::S2]}};
    const int stepCount = twoSteps ? 2 : 1;
    const double b = summary.m_dB;
    const double across = summary.m_dWidthAcross;
    double p = shape.m_dLength;
    // The steps end at the high end of the footing. Length 6 with two steps of flat 1.0 and slope
    // 0.5 puts p at 3.0, so the steps cover 3.0 to 4.5 and 4.5 to 6.0.
    for (int k = 0; k < stepCount; ++k) p -= steps[k].slope + steps[k].flat;

    // The record may hold rows of an earlier check, so they are cleared before new ones are
    // counted in.
    check.m_nStepFaceCount = 0;
    check.m_nGoverningFace = 0;
    check.m_stepFaces = {};
    double top = 0.0;  // height of the current step's tread above the lowest base
    for (int k = 0; k < stepCount; ++k) {
        const Step& s = steps[k];
        const double start = p;
        // Position and height advance before the skips below, because the next step is measured
        // from them even when this one is left out.
        p += s.flat + s.slope;
        top += s.h;
        // A step that starts within the lowest base is not checked: with a lowest base of 4.5 the
        // step starting at 3.0 is skipped and the one at 4.5 is kept.
        if (summary.m_dLowestBaseWidth - start > kFaceTiny) continue;
        // A zero height would divide zero by zero in the reach, and a zero tread would leave no
        // range of planes to search.
        if (!(s.flat > 0.0) || !(s.h > 0.0)) continue;
        StepFaceRecord& row = check.m_stepFaces[static_cast<std::size_t>(check.m_nStepFaceCount++)];
        // Skipped steps leave no gap in the rows, so the row index can differ from the step index
        // kept here.
        row.m_nStepLevel = k;
        row.m_dH = s.h;
        // A vertical riser is set directly, avoiding a division by zero. For h 1.0, slope 0.5 and
        // flat 1.0 the range runs from 33.7° to 63.4°.
        const double omegaMax = s.slope > 0.0 ? std::atan(s.h / s.slope) : kHalfPi;
        const double omegaMin = std::atan(s.h / (s.flat + s.slope));
        row.m_dBeta1 = omegaMax;
        row.m_dBeta2 = omegaMin;
        GetStepReactionValues(reaction, start, start + s.slope + s.flat, row.m_dQ1, row.m_dQ2);
        // Starts below zero so that even a plane without load fills the row.
        double worst = -1.0;
        for (int i = 0; i < kSlipPlanes; ++i) {
            // i stops at 19, so the last plane lies one step short of ωmax, where the wedge would
            // shrink to nothing.
            const double omega = omegaMin + (omegaMax - omegaMin) * i / kSlipPlanes;
            // Length of tread cut off by the plane, beyond the riser's own run. At ωmin it equals
            // the whole flat: 1.0/tan 33.7° − 0.5 = 1.0.
            const double reach = RoundDesignValue(s.h / std::tan(omega) - s.slope, 3);
            double length = 0.0;
            const double nv = IntegrateStepReaction(reaction, start, start + s.slope + reach, length);
            // H is spread evenly over the base area and taken without its sign: length 1.5, H 800,
            // b 6 and 10 across give 20 per metre.
            const double hh = b * across > kFaceTiny ? RoundFaceForce(std::fabs(length * rec.m_dH / b / across)) : 0.0;
            // The inclination is only recorded; the driving force below works from nv and hh
            // directly.
            const double delta = nv > 0.0 ? std::atan(hh / nv) : kHalfPi;
            // The component along the plane of the whole reaction on the wedge, V and H together:
            // τ1 = V·sin ω + H·cos ω, as the page states it. (Nv·cos(π/2 − ω − δ) would resolve only
            // V in the direction of the resultant and lose the factor 1/cos δ, 9 % at δ 24°.)
            const double pr = RoundFaceForce(nv * std::sin(omega) + hh * std::cos(omega));
            double gamma = 0.0;
            const double w = CalcWedgeWeight(settings, result, top, s.h, reach, gamma);
            const double wSin = RoundFaceForce(omega > kHalfPi ? w : w * std::sin(omega));
            const double ls = RoundDesignValue(s.h / std::sin(omega), 3);
            const double drive = wSin + pr;
            const double tau = ls > 0.0 ? drive / ls : 0.0;
            // Planes are compared by force per slip length, since a flatter plane is also longer.
            // On a tie the earlier, flatter plane stays.
            if (tau > worst) {
                worst = tau;
                row.m_dBetaI = omega;
                row.m_dV = nv;
                row.m_dQi = RoundFaceForce(PressureAt(reaction, start + s.slope + reach));
                row.m_dHForce = hh;
                row.m_dTheta = delta;
                row.m_dTau1 = pr;
                row.m_dTau2 = wSin;
                row.m_dGamma = gamma;
                row.m_dLi = ls;
                // This is the driving force P itself, not divided by the slip length, so it can be
                // compared with the resistance.
                row.m_dTauSum = RoundFaceForce(drive);
            }
        }
    }
    bool allOK = true;
    double governing = -1.0;
    for (int i = 0; i < check.m_nStepFaceCount; ++i) {
        StepFaceRecord& row = check.m_stepFaces[static_cast<std::size_t>(i)];
        // A safety factor that is not positive (damaged data) leaves no resistance.
        row.m_dTauA = allowable.m_dFc > 0.0 ? RoundFaceForce(settings.m_dC * row.m_dLi / allowable.m_dFc) : 0.0;
        // Equality holds. c 100, ls 1.8 and Fc 1.5 give a resistance of 120, so P 120 passes.
        row.m_bOK = row.m_dTauA >= row.m_dTauSum ? 1 : 0;
        if (row.m_bOK == 0) allOK = false;
        const double ratio = row.m_dLi > 0.0 ? row.m_dTauSum / row.m_dLi : 0.0;
        if (ratio > governing) {
            governing = ratio;
            // Index into the rows, not the step number.
            check.m_nGoverningFace = i;
        }
    }
    check.m_bStepOK = allOK ? 1 : 0;
    return allOK ? 1 : 0;
}

int CheckSteppedRockFace(const CTarvoACalc& model, const CTarvoSafetyDirectInfo& settings,
                         const CTarvoSafetyBasicInfo& summary, const CTarvoSafetyDirectAllow& allowable, int direction,
                         CTarvoSafetyFoundResult& result) {
    DirectCheckRecord& check = result.m_checkRecord;
    if ((direction != 0 ? 1 : 0) != model.GetStepDirection()) {
        check.m_nStepFaceCount = 0;
        check.m_bStepOK = 1;
        return 1;
    }
    CTarvoFootingShape shape;
    model.GetFootingShape(shape);
    const double s = model.GetStepSign(direction);
    // The diagram comes from the record, so X, q1 and q2 must be there before the call. A step
    // sign of −1 with M 50 puts q1 at the high end; M 0 puts it at the low end.
    const StepReaction reaction{check.m_dX, check.m_dQ1, check.m_dQ2, summary.m_dB, s * result.m_caseRecord.m_dM >= 0.0};
    return CheckSteppedRockFace(settings, summary, allowable, shape, model.GetStepCountOption() != 0, reaction, result);
}

}  // namespace abutment::calc
