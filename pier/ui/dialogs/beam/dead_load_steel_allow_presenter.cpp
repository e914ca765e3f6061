/*
 * Ties the stress value to a single edit field, formatted for the unit system read once at
 * construction.
 */
#include "pier/ui/dialogs/beam/dead_load_steel_allow_presenter.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/materials/material_fields.h"
#include "pier/model/beam/pier_beam_info.h"

namespace pier {

DeadLoadSteelAllowPresenter::DeadLoadSteelAllowPresenter() : unitSystem_(g_UnitSystem) {
    fields_.SetDefaultFormat(materials::StressFormat(unitSystem_));
    fields_.AddField(materials::StressFieldSpec(kIdValue), value_);
}

void DeadLoadSteelAllowPresenter::SetDefault() {
    value_ = pier::GetDeadLoadSteelAllowDefault();
    // The value is stored first, then exchanged, so the field shows the new default.
    fields_.ExchangeField(kIdValue, false);
}

}  // namespace pier
