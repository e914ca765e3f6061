#pragma once
// The design forces of the cap beam's load cases at a section: the beam's weight beyond it and the
// bearing reactions of the superstructure beyond it, per case of the vertical (0) or the horizontal
// (1) case list, for the bending check at the support section and the shear check at each shear
// position.

#include "pier/calc/beam/cap_beam_model.h"

class CForceListRoot;
class CRcResultBase;
class CTarvoCalcCaseBase;

namespace pier {
class CBeamCalcCaseInfo;
class CPierBeamMomentRoot;
class CPierBeamShearPosition;
}  // namespace pier

namespace pier::calc {


inline constexpr const char* kBeamMomentNotChecked = "曲げﾓｰﾒﾝﾄに対する照査を行っていません";

// Case index of list kind; null out of range.
const CBeamCalcCaseInfo* GetBeamCalcCase(const CPierBeamInfo& beam, int kind, int index);

// The reactions of load type t (0 dead, 1 live, 2 horizontal) of the bearings of case i standing
// beyond x on the beam of side a: the force of F and, rounded per bearing, its moment about x.
// A bearing within 0.0001 of x counts with the arm 0; the walk of a line from the tip inward ends
// at the first bearing more than 0.0001 nearer the column. 0 when the case is missing.
int AddBeamBearingLoads(const CapBeamModel& model, int caseIndex, int side, int kind, int loadType, double x,
                        CForceList& F);

// One component of F into the result's force table: the weight (element 1; nothing when |W| is
// below 0.0001) or the bearing reactions (element 0). 1 without a result; 0 for another element kind.
int AddBeamCaseForceElement(CRcResultBase* result, int kind, int elementKind, const CForceList& F);

// The design forces of case i of list kind at x into F and, when given, the case's identity and
// force components into R. 0 when the case is missing.
int GetForceOfBeamByCase(const CapBeamModel& model, int side, int kind, int caseIndex, double x, CForceList& F,
                         CRcResultBase* R);

// One result per case of the list at the moment section x, and its force record into forces (both
// emptied first), as the bending check reads them.
int CalcBeamMomentForces(const CapBeamModel& model, int side, int kind, double x, CPierBeamMomentRoot& root,
                         CForceListRoot& forces);

// One result per case at the shear position, with the forces at the position into forces and those
// at the support section into supportForces. 0 after "曲げﾓｰﾒﾝﾄに対する照査を行っていません" when
// the bending check of the side and kind is off.
int CalcBeamShearForces(const CapBeamModel& model, int side, int kind, CPierBeamShearPosition& position,
                        CForceListRoot& forces, CForceListRoot& supportForces);

}  // namespace pier::calc
