#pragma once
// The soil constants of a direct foundation with the ranges its "地盤ﾃﾞｰﾀ" dialog accepts
// (common/model/document/input_bounds.h): φ from 0 to 85 degrees, tanφB from 0 to 100, the
// cohesions Ｃ and ＣB from 0 to 10000 (kN/m2 or tf/m2), each bound included.

#include <vector>

#include "common/model/document/input_bounds.h"

class CTarvoSafetyDirectInfo;

namespace ground_data_bounds {

void AddSoilConstants(const CTarvoSafetyDirectInfo& record, int unitSystem,
                      std::vector<input_bounds::BoundedValue>& out);

// The allowable values of "許容値の設定", 常時 and 地震時: the ground pressure qa above 0 and below
// 1000000 (kN/m2 or tf/m2); the safety factors Fs, Fq, Fc and the divisor n of the eccentricity
// (ea = B/n) above 0 and below 1000. Fq only where the ultimate bearing capacity is checked, Fc only
// where the stepped rock face is: the dialog edits neither otherwise. A 0 is refused like any other
// value outside: every verdict of the stability divides by or compares with these.
void AddAllowables(const CTarvoSafetyDirectInfo& record, int unitSystem, std::vector<input_bounds::BoundedValue>& out);

}  // namespace ground_data_bounds
