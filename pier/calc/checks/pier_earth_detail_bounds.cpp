#include "pier/calc/checks/pier_earth_detail_bounds.h"

#include "common/model/document/earth_detail_bounds.h"
#include "common/model/globals.h"
#include "pier/calc/checks/pier_earth_input_bounds.h"

namespace pier::calc {

void AddComputedStepEarthDetails(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out) {
    ForEachComputedStepRecord(model, [&](const ComputedStepRecord& r) {
        earth_detail_bounds::AddDetailInputs(r.record, false, g_CodeEdition, r.name, out);
    });
}

}  // namespace pier::calc
