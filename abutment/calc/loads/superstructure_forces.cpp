/*
 * Turns the superstructure loads of a calculation case into forces and moments about the wall
 * centre at a cut, or about the footing centre. The reaction is computed first from either a
 * bearing position or entered moments, then shifted to the footing centre if asked, and then its
 * dead-load values may be replaced by the totals. The force term copies that reaction and applies
 * the inertia direction. Signs depend on the reference point and on the abutment side, so they
 * must be changed together.
 */
#include "abutment/calc/loads/superstructure_forces.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/text/calc_rounding.h"
#include "common/model/loads/superload_quantity.h"

#include <algorithm>

namespace abutment::calc {

namespace superstructure_detail {

namespace Q = SuperloadQuantity;

const CTarvoCalcCaseInfo* FindCase(const CTarvoACalc& model, int direction, int caseIndex) {
    return model.GetCalcCases().GetCalcCase(direction, caseIndex);
}

bool AtBearing(const CSuperloadMethod& method) { return method.m_nInputMethod == CSuperloadMethod::kInputVXHY; }

// The bearing's distance from the wall centre: X from the seat's front edge, which lies
// BS − BW/2 ahead of the wall centre along the bridge axis; toward the back of an end-side abutment
// the axis runs the other way.
double BearingEccentricity(const CTarvoACalc& model, int direction, const CSuperloadMethod& method) {
    double e = method.m_dX;
    if (direction == 0) {
        const CTarvoStructWall& wall = model.GetStructWallRecord();
        // X 0.4, BW 2.0 and BS 1.2 give 0.4 + 1.0 - 1.2 = 0.2, and -0.2 on the end side. Across
        // the axis X is used as entered.
        e += wall.m_dBW / 2.0 - wall.m_dBS;
        if (model.GetBodyOptionRecord().m_nAbutmentSide == 1) e = -e;
    }
    return e;
}

}  // namespace superstructure_detail

using namespace superstructure_detail;

int CalcSuperstructureReaction(const CTarvoACalc& model, int direction, int caseIndex, SuperstructureReaction& out,
                               double level, int aboutFootingCentre) {
    out = SuperstructureReaction{};
    const CTarvoCalcCaseInfo* loadCase = FindCase(model, direction, caseIndex);
    if (loadCase == nullptr) return 0;
    const CSuperloadInfo& load = loadCase->m_superload;
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const bool endSide = model.GetBodyOptionRecord().m_nAbutmentSide == 1;
    const bool aboutCentre = aboutFootingCentre != 0;

    // About the wall centre a start-side abutment reverses H and the entered moments; about the
    // footing centre they keep the entered signs.
    const double d = (aboutCentre || endSide) ? 1.0 : -1.0;
    out.vd = load.GetValue(Q::DeadLoadV);
    out.v = out.vd + load.GetValue(Q::LiveLoadV);
    out.h = d * load.GetValue(Q::Horizontal);
    // The seat above the cut.
    const double g = wall.m_dH - wall.m_dHP - std::max(level, 0.0);

    CSuperloadMethod method;
    model.GetSuperloadMethod(method, direction);
    if (AtBearing(method)) {
        const double e = BearingEccentricity(model, direction, method);
        // Along the axis t undoes the end-side flip, so about the wall centre e 0.2 and V 1000
        // give 200 on either side. About the footing centre the flip stays and o reverses the
        // moment: -200 on the start side, 200 on the end side.
        const double t = aboutCentre ? 1.0 : (endSide ? -1.0 : 1.0);
        const double o = aboutCentre ? -1.0 : 1.0;
        out.eccentricity = e * t;
        out.mv = o * calc_rounding::RoundForce(e * t * out.v);
        out.mvd = o * calc_rounding::RoundForce(e * t * out.vd);
        // The seat height is H less HP less the level: 8 - 1.5 - 2 = 4.5, and Y 0.1 makes the
        // lever 4.6. A negative level counts as 0.
        out.leverY = method.m_dY + g;
        out.mh = calc_rounding::RoundForce(out.leverY * out.h);
    } else {
        const double dead = load.GetValue(Q::DeadLoadMoment);
        out.mv = d * (load.GetValue(Q::LiveLoadMoment) + dead);
        out.mvd = d * dead;
        // H already carries the sign d, so only the entered moment is multiplied by it here.
        out.mh = calc_rounding::RoundForce(out.h * g) + d * load.GetValue(Q::HorizontalMoment);
    }
    out.m = out.mv;
    if (aboutCentre) {
        const double v = model.GetWallCentreOffset(direction);
        // Moves the moment to the footing centre: -200 with offset 0.5 and V 1000 becomes -700.
        // The mv field keeps the value before the shift, while mvd is shifted in place.
        out.m = out.mv - calc_rounding::RoundForce(v * out.v);
        out.mvd -= calc_rounding::RoundForce(out.vd * v);
    }
    // "上部工活荷重の取扱" = "常に載荷する" (the stability option sheet's check 1739): the live load stays in the
    // sliding and overturning checks. The overload method ("過載荷重の載荷方法") is another option.
    if (model.GetSafetyDirectRecord().m_nOption21 == 1) {
        // Must come after the shift, since m is complete only then.
        out.vd = out.v;
        out.mvd = out.m;
    }
    return 1;
}

int CalcSuperstructureForce(const CTarvoACalc& model, int direction, int caseIndex, int inertiaIndex, CForceList& out,
                            double level, int aboutFootingCentre) {
    out.Clear();
    SuperstructureReaction r;
    if (CalcSuperstructureReaction(model, direction, caseIndex, r, level, aboutFootingCentre) == 0) return 0;
    // Needs no null test: the reaction returned 0 for a missing case above.
    const CTarvoCalcCaseInfo* loadCase = FindCase(model, direction, caseIndex);
    // Index 2 of a case with both directions reverses H and its moment; V and its moments stay.
    const double x = (loadCase->m_inertiaDirection == CaseInertiaDirection::Both && inertiaIndex == 2) ? -1.0 : 1.0;
    out.m_dV = r.v;
    out.m_dH = x * r.h;
    out.m_dMx = r.m;
    out.m_dMy = x * r.mh;
    out.m_dVs = r.vd;
    out.m_dMs = r.mvd;
    return 1;
}

void CalcSuperstructureDeadLoad(const CTarvoACalc& model, int direction, int caseIndex, CForceList& out) {
    out.Clear();
    const CTarvoCalcCaseInfo* loadCase = FindCase(model, direction, caseIndex);
    if (loadCase == nullptr) return;
    const CSuperloadInfo& load = loadCase->m_superload;
    CSuperloadMethod method;
    model.GetSuperloadMethod(method, direction);
    const double v = load.GetValue(Q::DeadLoadV);
    // The same signs and separate roundings as mvd about the footing centre: V 800, e 0.2 and
    // offset 0.5 give -160 - 400 = -560. Keep the two in step.
    double m = AtBearing(method) ? -calc_rounding::RoundForce(BearingEccentricity(model, direction, method) * v)
                                 : load.GetValue(Q::DeadLoadMoment);
    m -= calc_rounding::RoundForce(model.GetWallCentreOffset(direction) * v);
    out.m_dV = v;
    out.m_dMx = m;
    out.m_dVs = v;
    out.m_dMs = m;
}

}  // namespace abutment::calc
