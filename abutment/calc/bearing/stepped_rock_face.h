#pragma once
// The stepped rock face under the abutment's footing: for every step of the underside in the step
// direction, the rock wedge below the step's tread slides along a plane through the foot of its
// riser. Planes from the one reaching the end of the tread (ωmin) to the riser's own slope (ωmax, π/2
// for a vertical riser) are tried in 20 steps; on each the ground reaction over the wedge's top Nv
// with its horizontal share Hh, and the wedge's weight W, give the driving force along the plane
// P = W·sin ω + Nv·sin ω + Hh·cos ω over the slip length ls = h/sin ω (δ = atan(Hh/Nv) is the load's
// inclination). The plane of the largest P/ls is kept; the step holds when R = c·ls/Fc is not below
// P. Forces per metre across.
//
// A row of the result's check record (StepFaceRecord) holds: the step index, h, ωmax (m_dBeta1) and
// ωmin (m_dBeta2), the reactions at the step's ends (m_dQ1, m_dQ2), ω (m_dBetaI), Nv (m_dV), the
// reaction where the plane meets the underside (m_dQi), Hh (m_dHForce), δ (m_dTheta), the plane
// component Pr = Nv·sin ω + Hh·cos ω of the reaction on the wedge (m_dTau1),
// W·sin ω (m_dTau2), ls (m_dLi), P (m_dTauSum), R (m_dTauA), the verdict and the unit weight of the
// wedge (m_dGamma).

#include "common/model/geometry/step_footing_shape.h"

class CTarvoACalc;
class CTarvoSafetyBasicInfo;
class CTarvoSafetyDirectAllow;
class CTarvoSafetyDirectInfo;
class CTarvoSafetyFoundResult;

namespace abutment::calc {

// The reaction diagram of a case along the step direction as the checks read it: compressed over X
// from the edge of q1 (q1 and q2 its edge pressures, see GroundPressureAt) on a base b0 long; x from
// the low end of the footing, q1 at the low end when q1AtLowEnd.
struct StepReaction {
    double x;
    double q1;
    double q2;
    double b0;
    bool q1AtLowEnd;
};

// The ground reaction at the positions a and b from the low end.
void GetStepReactionValues(const StepReaction& reaction, double a, double b, double& qa, double& qb);
// The vertical reaction force on the footing between a and b (a <= b) from the low end, per metre
// across, to the force decimals, and the length of that stretch under compression.
double IntegrateStepReaction(const StepReaction& reaction, double a, double b, double& length);
// ½·height·length·γ with γ2' when the case has water standing higher than depth above the base,
// else γ2; the unit weight used through gamma.
double CalcWedgeWeight(const CTarvoSafetyDirectInfo& settings, const CTarvoSafetyFoundResult& result, double depth,
                       double height, double length, double& gamma);

// The check on a footing shape given apart from the model (twoSteps: the underside has its second
// step) and the reaction diagram; 1 when every checked step holds (also when none is checked).
int CheckSteppedRockFace(const CTarvoSafetyDirectInfo& settings, const CTarvoSafetyBasicInfo& summary,
                         const CTarvoSafetyDirectAllow& allowable, const CTarvoFootingShape& shape, bool twoSteps,
                         const StepReaction& reaction, CTarvoSafetyFoundResult& result);

// The check of one case in the step direction of the model: the footing shape and step count of the
// model, the reaction diagram of the result's check record with q1 on the side the resultant
// leans to (the low end when s·M >= 0, s the step sign). Another direction gives no row and 1.
int CheckSteppedRockFace(const CTarvoACalc& model, const CTarvoSafetyDirectInfo& settings,
                         const CTarvoSafetyBasicInfo& summary, const CTarvoSafetyDirectAllow& allowable, int direction,
                         CTarvoSafetyFoundResult& result);

}  // namespace abutment::calc
