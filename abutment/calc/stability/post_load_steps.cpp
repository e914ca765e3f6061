#include "abutment/calc/stability/post_load_steps.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/stability/stability_result_fields.h"

namespace abutment::calc {

void StabilityPostLoad::RebuildSafetyCaseFlags(CTarvoACalc& model) { BuildCaseKindTable(model); }

void StabilityPostLoad::RefreshSafetyResultForces(CTarvoACalc& model) {
    BuildEarthPressFlagTables(model, ReadResultEarthPressKinds);
}

void StabilityPostLoad::BuildPileDrawElements(CTarvoACalc& model) {
    if (pileDraw_) pileDraw_(model);
}

void StabilityPostLoad::UpdateEarthPressCoefficients(CTarvoACalc& model, int selection) {
    calc::UpdateEarthPressCoefficients(model, selection == 0 ? 1 : 0, -1, 1, nullptr);
}

}  // namespace abutment::calc
