#include "pier/calc/checks/pier_earth_state_bounds.h"

#include "common/model/document/earth_state_bounds.h"
#include "common/model/globals.h"
#include "pier/calc/checks/pier_earth_input_bounds.h"

namespace pier::calc {

void AddComputedStepEarthStates(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out) {
    ForEachComputedStepRecord(model, [&](const ComputedStepRecord& r) {
        earth_state_bounds::AddStateInputs(r.record, r.level1, earth_state_bounds::kMemberDefault, g_CodeEdition, r.name,
                                           g_UnitSystem, out);
    });
}

}  // namespace pier::calc
