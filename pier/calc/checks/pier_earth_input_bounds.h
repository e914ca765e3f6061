#pragma once
// The pier's earth pressures behind the step whose coefficients are computed, read with the ranges
// of their coefficient sheet's page "一般" (common/model/document/earth_coefficient_bounds.h); the
// entered forces are read in pier_input_bounds.cpp.

#include <functional>
#include <vector>

#include "common/model/document/input_bounds.h"

class CEarthPressInfo;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// A record behind the step, with the name its item gives it.
struct ComputedStepRecord {
    const CEarthPressInfo& record;
    bool column;  // the column's sheet (else the step's)
    bool level1;
    const char* name;
};
// The column's records at level 1 and 2; the stability's and footing's level-1 record and, where it
// is a record of its own, the footing's level-2 one; whatever their input method.
void ForEachStepRecord(const CTarvoPCalc& model, const std::function<void(const ComputedStepRecord&)>& visit);
// The same records, each only under "土圧係数を計算する".
void ForEachComputedStepRecord(const CTarvoPCalc& model, const std::function<void(const ComputedStepRecord&)>& visit);

// The column's records at level 1 and 2 on the column's page; the stability's and footing's level-1
// record and, where it is a record of its own, the footing's level-2 one on the step's page.
void AddComputedStepEarthPressures(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
