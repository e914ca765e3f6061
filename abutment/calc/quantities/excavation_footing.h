#pragma once
// The abutment's footing as the excavation sees it, the ground line of a sloping surcharge soil
// checked against its underside before the stability calculation, and the excavation of the
// quantities.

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
// The excavation of the quantity record's slope angle α, depth H below the underside at the wall
// centre, margin d and slope 1:n: the volume in m³ (slices to 1 decimal); −1 with the message when
// the line cuts the underside or rises as steeply as the far cut face. (CTarvoACalc::CalcExcavation with the flag
// set; CheckSurchargeExcavationLine is the same with the flag off.)
ExcavationResult CalcFootingExcavation(const CTarvoACalc& model);

}  // namespace abutment::calc
