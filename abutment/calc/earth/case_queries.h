#pragma once
// Questions the stability checks and the report ask of the abutment's load cases and results:
// whether the ground slope of the direct foundation lies in a direction and applies to a result, and
// the superstructure load a case carries.

class CTarvoSafetyBase;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// 1 when the direction is the step direction or the slope position across the step is set, and the
// direction's slope angle β exceeds 0.0001; else 0.
int HasSlopeInDirection(const CTarvoACalc& model, int direction);

// Whether the ground slope applies to stability result index of the direction: 0 unless the slope
// lies in the direction and the slope treatment of the direct-foundation settings is on; 1 when the
// settings take the slope for overturning toward the step back too ("斜面と見なす"); else 1 only
// when the slope sign of the direction times the result's horizontal force is not negative. A
// missing result: 0.
int SlopeAppliesToResult(const CTarvoACalc& model, int direction, int resultIndex);
// The same for a result in hand (the direct-foundation checks walk the results themselves).
bool SlopeAppliesToResult(const CTarvoACalc& model, int direction, const CTarvoSafetyBase& result);

// The side of the slope in a direction: the step sign in the step direction; across it -1.0 when
// the slope lies on the end or right side (slope position 2), else 1.0.
double GetSlopeSign(const CTarvoACalc& model, int direction);

// The first value (the dead-load reaction VD) of the superstructure load of case index of the
// direction; 0.0 when the case is missing.
double GetCaseSuperloadValue(const CTarvoACalc& model, int direction, int caseIndex);

}  // namespace abutment::calc
