#pragma once
// Whether the earth pressure on the wall's back (its backfill record, 竪壁の設計 → 土圧) has been
// entered. A record left as a new document has it (computed coefficients with neither φ nor a
// cohesion, entered values of 0) would give the wall an earth pressure nobody gave: φ 0 without
// cohesion is Ka = 1, the full soil weight, and entered zeros are no pressure at all; the wall check
// would run on it and its verdict would read as a design. A purely cohesive backfill (φ 0, C > 0) is
// a backfill: its Ka is 1 and its cohesion 2·C·√Ka takes the pressure off down to its tension depth.

class CEarthPressInfo;

namespace abutment::calc {

// Computed coefficients need φ > 0 or a cohesion C > 0; entered pressures need one active pressure
// other than 0; entered coefficients need one horizontal coefficient other than 0.
bool IsWallEarthPressureEntered(const CEarthPressInfo& backfill);

}  // namespace abutment::calc
