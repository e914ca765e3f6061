#include "abutment/calc/stability/stability_forces.h"

#include "abutment/model/root/tarvo_acalc.h"

namespace abutment::calc {

int CalcStability(CTarvoACalc&) { return 0; }
int CalcStabilityForces(CTarvoACalc&, int) { return 0; }
int RefreshStabilityForces(CTarvoACalc&, int) { return 0; }
int AddForceElement(CTarvoSafetyBase&, int, const CForceList*, double, double, int) { return 0; }
void SumResultForces(CTarvoACalc&, CTarvoSafetyBase&, int, int, double*, double*) {}
int CalcDeadLoadForceTable(CTarvoACalc&, int, int, int, int, double, double& deadV, double& deadM, CForceTableRoot&) {
    deadV = deadM = 0.0;
    return 0;
}
int IsOverloadApplied(const CTarvoACalc&, int, int) { return 0; }

}  // namespace abutment::calc
