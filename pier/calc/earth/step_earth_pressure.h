#pragma once
// The earth pressure of the soil behind the footing step (and behind the column base) on a load
// case, as a force list: horizontal force H with its moment My about the underside, vertical
// component V with its moment Mx; for the active side or, when the record's rule says so, for the
// passive side, limited so that it does not turn the case's own forces round. Only the step
// direction has a step earth pressure.

#include "common/model/forces/force_list.h"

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
void CalcStepEarthPressureFromCoefficients(CTarvoPCalc& model, int side, int seismic, int buoyancy, int member,
                                           int slot, int level1, double waterLevel, CForceList& out, int noSurcharge);

// The pressure parameters the diagram integrates.
struct StepPressureParameters {
    double k = 0.0;          // coefficient
    double gamma = 0.0;      // wet unit weight
    double gammaSub = 0.0;   // submerged unit weight
    double c = 0.0;          // cohesion
    double q = 0.0;          // surcharge
    double top = 0.0;        // level of the pressure's top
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
// Integrates the pressure over its zone (above and below the water level) into out's V, H, Mx, My.
void StepEarthPressureDiagram(const StepPressureParameters& p, CForceList& out);
// Scales a passive pressure down so that neither the case's moment about the centre, nor its V (nor,
// withH, its H) changes sign; returns the factor (2 when nothing limits it).
double LimitPassiveStepEarthPressure(double stepSign, double caseMoment, double pressureMoment, CForceList& pressure,
                                     const CForceList& caseForces, int withH);
// The moment of the pressure about the centre: s·(My - Mx) for the column, s·(My - V·L/2) else.
double StepEarthPressureToeMoment(int member, const CForceList& pressure, double stepSign, double length);

}  // namespace pier::calc
