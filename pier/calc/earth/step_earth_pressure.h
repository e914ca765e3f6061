#pragma once
// The earth pressure of the soil behind the footing step (and behind the column base) on a load
// case, as a force list: horizontal force H with its moment My about the underside, vertical
// component V with its moment Mx; for the active side or, when the record's rule says so, for the
// passive side, limited so that it does not turn the case's own forces round. Only the step
// direction has a step earth pressure.

#include "common/model/forces/force_list.h"

#include <array>

class CEarthPressInfo;
class CEpInputInfo;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Members whose step earth pressure is asked for.
namespace StepPressureMember {
inline constexpr int Column = 1;
inline constexpr int Footing = 3;  // the stability and footing data set
}  // namespace StepPressureMember

// Modes: in case mode the case's surcharge switch decides the surcharge and the passive limit
// applies to H too; in dead-load mode the switch passed is the dead-load surcharge option.
namespace StepPressureMode {
inline constexpr int Case = 0;
inline constexpr int DeadLoad = 1;
}  // namespace StepPressureMode

struct StepPressureResult {
    int acts = 0;
    int side = 0;  // 0 active, 1 passive
};

// The record of the member: the column's level-1 or level-2 set, or the footing's first set (the
// second at level 2 when the footing's level-2 earth-pressure option is 3).
CEarthPressInfo* GetStepEarthPressInfo(CTarvoPCalc& model, int member, int level1);
const CEarthPressInfo* GetStepEarthPressInfo(const CTarvoPCalc& model, int member, int level1);
// Whether an earth-pressure set counts as computed: entered pressures or entered coefficients
// always, computed coefficients once all four level-1 variants exist.
bool IsStepPressureComputed(const CEarthPressInfo& record);
// 1 when the member's set of that level counts as computed.
int IsStepEarthPressDone(CTarvoPCalc& model, int member, int level1);
// Copies the entered pressures of the side (passive 0 active, 1 passive) and situation (seismic 0,
// 1) of the member's set into out; false when there is no set.
bool GetStepEarthPressInput(CTarvoPCalc& model, int passive, int seismic, int member, int level1, CEpInputInfo& out);

// The step earth pressure of a case with the forces caseForces (V, H, Mx) into out.
StepPressureResult CalcStepEarthPressureForces(CTarvoPCalc& model, int direction, int seismic, int buoyancy,
                                               int member, int slot, int level1, double waterLevel,
                                               const CForceList& caseForces, CForceList& out, int mode,
                                               int surchargeSwitch);
// The pressure of one side, by entered forces or by coefficients; the passive side's V and Mx
// change sign.
void CalcStepEarthPressureSide(CTarvoPCalc& model, int side, int seismic, int buoyancy, int member, int slot,
                               int level1, double waterLevel, CForceList& out, int noSurcharge);
void CalcStepEarthPressureFromInput(CTarvoPCalc& model, CForceList& out, int seismic, int side, int buoyancy,
                                    int member, int level1);

// The entered pressure of one side, state and buoyancy as its forces take it: the entered values,
// the width they act over (the footing's width across the step; 1 for the column, whose entries
// are forces), the lever arm of V (the footing's length along the step, half the column's width),
// the acting height above the footing's underside (above the column base) and the forces V = pv·L,
// Mx = V·X, H = ph·L, My = H·Y, each rounded; none when the height lies below 0 (or the column's
// pressure does not reach above its base).
struct StepPressureDirectValues {
    double pv = 0.0;
    double ph = 0.0;
    double width = 0.0;
    double lever = 0.0;
    double height = 0.0;
    bool acts = false;
    CForceList forces;
};
StepPressureDirectValues ComputeStepEarthPressureDirect(CTarvoPCalc& model, int side, int seismic, int buoyancy,
                                                        int member, int level1);
void CalcStepEarthPressureFromCoefficients(CTarvoPCalc& model, int side, int seismic, int buoyancy, int member,
                                           int slot, int level1, double waterLevel, CForceList& out, int noSurcharge);

// The pressure parameters the diagram integrates.
struct StepPressureParameters {
    double k = 0.0;          // coefficient
    double gamma = 0.0;      // wet unit weight
    double gammaSub = 0.0;   // submerged unit weight
    double c = 0.0;          // cohesion
    double q = 0.0;          // surcharge
    double top = 0.0;        // level of the pressure's top (the step set: Ho + H)
    double lower = 0.0;      // level of its lower end
    double water = -1.0;     // water level, negative: none
    double width = 0.0;      // acting width
    double lever = 0.0;      // lever arm of V
    double delta = 0.0;      // wall friction angle, degrees
    int passive = 0;
};

// Intensity at depth z below the top with the unit weight gamma: K·γ·z ∓ 2·c·√K + K·q (minus on
// the active side), or with a given coefficient x >= -0.1 x·(q + γ·z); rounded.
double StepEarthPressureIntensity(const StepPressureParameters& p, double z, double gamma, double coefficient = -1.0);
// The diagram of the pressure over its zone, from the top (or the depth where an active pressure
// with cohesion turns positive) to its lower end, cut at the water level into up to two layers,
// each a trapezoid from its top intensity to its bottom one (a triangle when the top is 0):
//   kind 1 one triangle, 0 to p[1] over h[0];  kind 2 one trapezoid, p[0] to p[1] over h[0];
//   kind 3 a triangle over a trapezoid (p[1] to p[2] over h[1]);  kind 4 two trapezoids;
//   kind 0 nothing acts.
// Each layer's resultant P = (top + bottom)·h/2 (rounded as intensities) acts at the trapezoid's
// centroid above the footing's underside (the column base): y = h/3·(bottom + 2·top)/(top + bottom)
// plus the level of the layer's lower edge (the layer's lower edge when the sum is not positive),
// rounded to 3 decimals.
struct StepPressureProfile {
    int kind = 0;
    int layers = 0;
    std::array<double, 3> p{};          // top, layer boundary (one layer: bottom), bottom
    std::array<double, 2> h{};          // upper and lower layer heights, m
    double base = 0.0;                  // level of the lower end J, m
    std::array<double, 2> resultant{};  // P1, P2 per metre of width
    std::array<double, 2> level{};      // y1, y2
};
StepPressureProfile StepEarthPressureProfileOf(const StepPressureParameters& p);
// Adds the profile's forces into out's V, H, Mx, My: H = ΣP·cos δ·W, V = ΣP·sin δ·W,
// My = Σ(P·y)·cos δ·W, each rounded, and Mx = V·lever with V as rounded.
void StepEarthPressureDiagram(const StepPressureParameters& p, CForceList& out);
// The parameters of a side and state of the member's record (computing its coefficient first when
// it is still to be computed); false when the member has no record.
bool MakeStepPressureParameters(CTarvoPCalc& model, int side, int seismic, int member, int slot, int level1,
                                double waterLevel, int noSurcharge, StepPressureParameters& out);
// One combination of side, state and buoyancy as the report writes it out: the parameters (with
// the surcharge of the state), the profile, and the forces of the side (CalcStepEarthPressureSide,
// the passive side's V and Mx negated), so that the printed lines and their totals agree. False
// when the member has no record.
struct StepPressureCase {
    StepPressureParameters parameters;
    StepPressureProfile profile;
    CForceList forces;
};
bool ComputeStepEarthPressureProfile(CTarvoPCalc& model, int side, int seismic, int buoyancy, int member, int slot,
                                     int level1, double waterLevel, StepPressureCase& out);
// Scales a passive pressure down so that neither the case's moment about the centre, nor its V (nor,
// withH, its H) changes sign; returns the factor (2 when nothing limits it).
double LimitPassiveStepEarthPressure(double stepSign, double caseMoment, double pressureMoment, CForceList& pressure,
                                     const CForceList& caseForces, int withH);
// The moment of the pressure about the centre: s·(My - Mx) for the column, s·(My - V·L/2) else.
double StepEarthPressureToeMoment(int member, const CForceList& pressure, double stepSign, double length);

}  // namespace pier::calc
