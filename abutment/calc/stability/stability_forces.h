#pragma once
// The abutment's action forces at the centre of the footing's underside, per direction: one
// stability result for every load case of the direction, every inertia direction and every
// buoyancy state the case asks for, in the order case, inertia direction, buoyancy. Each result's
// force table holds one element per load kind (body, backfill, surcharge soil, overload, the
// approach slab, buoyancy, the earth pressures on the abutment back and on the step back,
// superstructure, arbitrary loads), with the sums, the centre moment, the dead-load tables of both
// directions and the second force set (the sums of the sliding and overturning checks).
//
// Lever arms in the step direction are measured from the footing's low end; a moment M0 about it
// becomes M0 + s·B·ΣV/2 about the centre (s the step sign, B the footing length along the step).
// Across the step they are measured from the centre.

#include "common/model/forces/force_list.h"

class CForceTableRoot;
class CTarvoSafetyBase;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// Both directions: clears the case-kind and earth-pressure tables, then direction 0 and 1; the
// first failure shows the direction's name ("橋軸方向" / "橋軸直角方向") followed by
// "の安定計算に失敗しました" and returns 0 without the next direction. 1 when both succeed.
int CalcStability(CTarvoACalc& model);

// The stability results of one direction (0 the bridge axis, any other across): 1 on success, 0 on
// failure, without a message. A failed run leaves no results of the direction behind, so that no
// half-filled list is ever read. A direction without load cases removes its results and succeeds.
int CalcStabilityForces(CTarvoACalc& model, int direction);

// The refresh that the footing design and the loading run on the stored results of a direction:
// the direction's stability forces computed again, then the case-kind and earth-pressure tables
// rebuilt from all stored results. 0 on failure (the direction's results then removed).
int RefreshStabilityForces(CTarvoACalc& model, int direction);

// Turns a force list into the force element of a kind in a result's table (an element of that kind
// is overwritten); nothing for a list whose four forces add up to at most 0.00001. stepSign s,
// inertiaSign t (+1, -1, 0 none); deadLoadMode leaves the inertia forces out and records nothing
// in the result. A null list makes an element of zeros (the earth-pressure placeholders). 1; 0
// only when no element could be made.
int AddForceElement(CTarvoSafetyBase& result, int kind, const CForceList* list, double stepSign, double inertiaSign,
                    int deadLoadMode);

// Sums the elements of a result: modes 0 and 1 the ordinary sums (1 without the earth pressures 7
// and 9), modes 2 and 3 the second set (without the overload and the earth pressures 7 and 9, the
// superstructure by its dead load; 3 also without 8 and 10). Stores B, the raw and the centre
// moment (and, for 2 and 3, V and H of the second set); outV, outH receive ΣV, ΣH when given.
void SumResultForces(CTarvoACalc& model, CTarvoSafetyBase& result, int direction, int mode, double* outV = nullptr,
                     double* outH = nullptr);

// The dead-load forces of case caseIndex of the direction into table, with V and the moment about
// the centre into deadV and deadM. A missing case gives no superstructure and no case loads. 0 when
// a term fails.
int CalcDeadLoadForceTable(CTarvoACalc& model, int direction, int caseIndex, int inertiaIndex, int buoyancyIndex,
                           double waterLevel, double& deadV, double& deadM, CForceTableRoot& table);

// The approach slab's (踏掛版) reaction on the parapet's seat in the direction, with its moment about
// the reference point of the direction's levers (the footing's low end in the step direction, the
// centre across it); empty without an approach slab. V = Rf·LW with Rf = ½·(w1 + w2)·L per metre,
// or the entered Rv; it acts BR behind the parapet (as the parapet's design takes it). A dead load:
// every case and the dead-load tables take it as element kind 5, vertical only.
void CalcApproachSlabForce(const CTarvoACalc& model, int direction, CForceList& out);

// 1 when the overload acts in case caseIndex: always with "関係無く常に考慮"; linked to the live
// load, only when the case has a live-load reaction (VL, or ML entered as V-H-M).
int IsOverloadApplied(const CTarvoACalc& model, int direction, int caseIndex);

}  // namespace abutment::calc
