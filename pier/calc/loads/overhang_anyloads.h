#pragma once
// The arbitrary loads of a case that act on the footing overhang beyond a check section: concentrated
// vertical loads and moments and vertical distributed loads on the footing, as V and Mx about the
// section.

#include "common/model/forces/force_list.h"

class CAnyloadInfo;
class CForceTableRoot;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Whether the load lies on the overhang beyond the section at distance (from the column centre):
// a concentrated load at or beyond it, a distributed load on the footing reaching more than 0.0001
// beyond it and starting within the footing.
int IsAnyloadOnOverhang(const CTarvoPCalc& model, int section, double distance, const CAnyloadInfo& load);
// The loads assigned to the case (direction of the section, case index, inertia direction and
// buoyancy of the result) on the overhang into out; an entry per load into table when given. The
// number of loads taken, -1 when a load of the case cannot be read.
int CalcOverhangAnyloadForces(const CTarvoPCalc& model, CForceTableRoot* table, int section, double offset,
                              int caseIndex, int inertiaDirection, int buoyancy, CForceList& out);

}  // namespace pier::calc
