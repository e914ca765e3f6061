#pragma once
// The abutment's earth pressures whose coefficients are computed ("土圧係数を計算する"), read with the
// ranges of their coefficient sheet's page "一般": behind the abutment and for the wall the abutment's
// own page (裏込め土の φ 0 to 85 degrees and Ｃ 0 to 100000; its α is not edited there), behind the
// step the shared step page (common/model/document/earth_coefficient_bounds.h). The entered
// coefficients and forces are read in abutment_input_bounds.cpp.

#include <functional>
#include <vector>

#include "common/model/document/input_bounds.h"

class CEarthPressInfo;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// An earth-pressure record the engineer edits, with the name its sheet gives it.
struct OwnEarthPressRecord {
    const CEarthPressInfo& record;
    bool abutmentBack;  // behind the abutment (or for the wall); false behind the step
    bool level1;
    const char* name;
};
// Each of them: behind the abutment, behind the step and the wall's at level 1, and the footing's at
// level 2 only where it is a record of its own (without level-2 data of its own the footing reads its
// level-1 records at level 2 as well).
void ForEachOwnEarthPressRecord(const CTarvoACalc& model, const std::function<void(const OwnEarthPressRecord&)>& visit);

void AddComputedEarthPressures(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace abutment::calc
