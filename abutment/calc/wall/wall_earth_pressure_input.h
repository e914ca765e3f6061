#pragma once
// Whether the earth pressure on the wall's back (its backfill record, 竪壁の設計 → 土圧) has been
// entered. A record left as a new document has it computes its coefficient from φ = 0 (Ka = 1, a
// pressure of the full soil weight) or has nothing to enter with: the wall check would run on an earth
// pressure nobody gave, and its verdict would read as a design.

class CEarthPressInfo;

namespace abutment::calc {

// Computed coefficients need φ > 0; entered pressures need one active pressure other than 0; entered
// coefficients need one horizontal coefficient other than 0.
bool IsWallEarthPressureEntered(const CEarthPressInfo& backfill);

}  // namespace abutment::calc
