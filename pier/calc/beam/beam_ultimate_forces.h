#pragma once
// The design forces of the cap beam's level-2 check in its horizontal direction, one result per
// ground-motion type checked: the inertia of the beam's weight beyond the section with that type's
// coefficient, and the level-2 horizontal reactions of the bearings between the section and the tip.
// The capacities are then judged by the cap-beam data (CPierBeamInfo::CalcLevel2Moment, CalcLevel2Shear).

#include "pier/calc/beam/cap_beam_model.h"

namespace pier {
class CPierBeamMomentRoot;
class CPierBeamShearPosition;
}  // namespace pier

namespace pier::calc {


// The level-2 bending check at the support section and the level-2 shear check at every shear
// position of each side whose horizontal check is on. 1 also when neither cap-beam check has been
// done; 0 when a result or a capacity cannot be computed.
int CalcBeamUltimateResults(const CapBeamModel& model);

// The level-2 results of the moment root (or of the shear position) at x, rebuilt: one per
// ground-motion type, with its force components and |M| and |S|.
int BuildBeamUltimateForces(const CapBeamModel& model, int side, double x, CPierBeamMomentRoot& root);
int BuildBeamUltimateForces(const CapBeamModel& model, int side, double x, CPierBeamShearPosition& position);

// The level-2 reactions of ground-motion type `type` of the bearings beyond x on the beam of side a:
// the force (sum) and the moment about x of F. Each line's walk from the tip inward ends at the first
// bearing more than 0.0001 nearer the column; bearings beyond the tip are passed over. The number of
// bearings counted per line goes to counts.
int SumBearingLoadsBeyond(const CapBeamModel& model, int type, int side, double x, CForceList& F,
                          std::array<int, 2>& counts);

}  // namespace pier::calc
