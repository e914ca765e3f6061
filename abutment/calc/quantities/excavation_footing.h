#pragma once
// The abutment's footing as the excavation sees it, and the ground line of a sloping surcharge
// soil checked against its underside before the stability calculation.

#include "common/model/geometry/excavation.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The stepped underside along the step direction, the width across it, the wall centre on the
// profile (W/2 + the wall offset in the step direction, negated when the profile starts on the far
// side) and the foundation type.
ExcavationFooting AbutmentExcavationFooting(const CTarvoACalc& model);
// The surcharge soil's height and slope taken as the excavation line: 1 when it stays clear of the
// underside, −1 when it cuts it (for a pile foundation the line may start below the underside).
double CheckSurchargeExcavationLine(const CTarvoACalc& model);

}  // namespace abutment::calc
