/*
 * Turns the superload values of a load case into forces and moments, one bearing line at a time,
 * and sums the lines into a force list. The input method of the direction decides where moments
 * come from: reaction times bearing position, or moment values read directly from the load.
 * Vertical moments are summed first, and the shift by the column-centre offset is applied once to
 * the total, only when the forces are not taken about a section. The dead-load variant follows the
 * same path with the dead values alone and applies the shift every time.
 */
#include "pier/calc/forces/superstructure_forces.h"

#include "pier/calc/calc_rounding.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace superstructure_detail {

// The cast gives null both for a missing case and for a case of another type, so callers need a
// single null check.
const CTarvoCalcCaseInfo* StabilityCase(const CTarvoPCalc& model, int direction, int caseIndex) {
    if (caseIndex < 0) return nullptr;
    return dynamic_cast<const CTarvoCalcCaseInfo*>(model.GetCalcCase(direction, caseIndex));
}

// A raised beam top carries a second bearing line.
int BearingLineCount(const CTarvoPCalc& model) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return options.m_nTopShape != 0 ? 2 : 1;
}

double BearingX(const CSuperloadMethod& method, int line) { return line == 0 ? method.m_dX1 : method.m_dX2; }
double BearingY(const CSuperloadMethod& method, int line) { return line == 0 ? method.m_dY1 : method.m_dY2; }

}  // namespace superstructure_detail

using namespace superstructure_detail;
namespace Q = SuperloadQuantity;

int GetSuperstructureReaction(const CTarvoPCalc& model, int direction, int line, int caseIndex, SuperReaction& out,
                              int aboutSection, double sectionLevel) {
    const CTarvoCalcCaseInfo* loadCase = StabilityCase(model, direction, caseIndex);
    if (loadCase == nullptr) return 0;
    const CSuperloadInfo& load = loadCase->m_superload;
    CSuperloadMethod method;
    model.GetSuperloadMethod(method, direction);

    // The reset comes after the case check, so a return of 0 leaves the caller's struct as it was.
    out = SuperReaction{};
    out.vd = load.GetValue(Q::DeadLoadV, line);
    out.v = out.vd + load.GetValue(Q::LiveLoadV, line);
    out.h = load.GetValue(Q::Horizontal, line);
    const double pierTop = model.GetStructPier().m_dTotalHeight;
    // Arm from the pier top down to the reference level: with a height of 10 and a section at
    // level 4 it is 6, without a section 10.
    const double base = aboutSection != 0 ? pierTop - sectionLevel : pierTop;
    if (method.m_nInputMethod == SuperloadInput::VXHY || method.m_nInputMethod == SuperloadInput::PerBearing) {
        out.x = BearingX(method, line);
        // The sign is turned here: x = 0.5 with v = 1000 gives mx = -500.
        out.mx = -RoundForce(out.x * out.v);
        out.mxd = -RoundForce(out.vd * out.x);
        out.y = BearingY(method, line) + base;
        out.my = RoundForce(out.y * out.h);
    } else {
        const double dead = load.GetValue(Q::DeadLoadMoment, line);
        out.mx = dead + load.GetValue(Q::LiveLoadMoment, line);
        out.mxd = dead;
        out.my = RoundForce(out.h * base) + load.GetValue(Q::HorizontalMoment, line);
    }
    out.x0 = aboutSection != 0 ? 0.0 : model.GetColumnCentreOffset(direction);
    return 1;
}

int CalcSuperstructureForces(const CTarvoPCalc& model, int direction, int caseIndex, int inertiaDirection,
                             CForceList& out, int aboutSection, double sectionLevel) {
    out.Clear();
    const CTarvoCalcCaseInfo* loadCase = StabilityCase(model, direction, caseIndex);
    if (loadCase == nullptr) return 0;
    // Both conditions are needed: a case with inertia one way keeps +1 even when inertiaDirection
    // is 2.
    const double f = (loadCase->m_inertiaDirection == CaseInertiaDirection::Both && inertiaDirection == 2) ? -1.0 : 1.0;
    bool any = false;
    double x0 = 0.0;
    for (int line = 0; line < BearingLineCount(model); ++line) {
        SuperReaction r;
        if (GetSuperstructureReaction(model, direction, line, caseIndex, r, aboutSection, sectionLevel) == 0) return 0;
        out.m_dV += r.v;
        out.m_dH += f * r.h;
        out.m_dMx += r.mx;
        out.m_dMy += f * r.my;
        out.m_dVs += r.vd;
        out.m_dMs += r.mxd;
        x0 = r.x0;
        // Tested per line and not on the sums, so two lines with h = 50 and h = -50 still count as
        // loaded although their total is 0.
        if (r.v != 0.0 || r.h != 0.0 || r.mx != 0.0 || r.my != 0.0) any = true;
    }
    if (aboutSection == 0) {
        // x0 depends on the direction alone, so the value left by the last line holds for all of
        // them. With a summed V of 1000 and x0 = 0.2, Mx drops by 200.
        out.m_dMx -= RoundForce(out.m_dV * x0);
        out.m_dMs -= RoundForce(out.m_dVs * x0);
    }
    return any ? 1 : 0;
}

void CalcSuperstructureDeadForces(const CTarvoPCalc& model, int direction, int caseIndex, CForceList& out) {
    out.Clear();
    const CTarvoCalcCaseInfo* loadCase = StabilityCase(model, direction, caseIndex);
    if (loadCase == nullptr) return;
    CSuperloadMethod method;
    model.GetSuperloadMethod(method, direction);
    for (int line = 0; line < BearingLineCount(model); ++line) {
        const double dead = loadCase->m_superload.GetValue(Q::DeadLoadV, line);
        out.m_dV += dead;
        if (method.m_nInputMethod == SuperloadInput::VXHY || method.m_nInputMethod == SuperloadInput::PerBearing)
            out.m_dMx += -RoundForce(BearingX(method, line) * dead);
        else
            out.m_dMx += loadCase->m_superload.GetValue(Q::DeadLoadMoment, line);
    }
    // Needs the V of all lines, so it follows the loop, and it must precede the copies below or
    // the dead-load moment would lack the shift.
    out.m_dMx -= RoundForce(model.GetColumnCentreOffset(direction) * out.m_dV);
    out.m_dVs = out.m_dV;
    out.m_dMs = out.m_dMx;
}

}  // namespace pier::calc
