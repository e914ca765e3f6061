/*
 * Supplies the number format, field specification and unit text shared by the stress edits.
 */
#include "common/ui/dialogs/materials/material_fields.h"

#include "common/model/text/unit_label.h"

namespace materials {

namespace {
constexpr int kStressUnitKind = 21;
}

const char* StressFormat(std::int32_t unitSystem) { return unitSystem != 0 ? "%10.2f" : "%10.1f"; }

// The format is left unset, so the editor's default applies, which ConcreteAllowPresenter::CopyIn
// sets from the unit system.
fields::FieldSpec StressFieldSpec(int id) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = kStressRange;
    setup.family = fields::RangeFamily::B;
    return setup;
}

std::string StressUnitMarkup(std::int32_t unitSystem, bool inCaption) {
    const std::string unit = CUnitLabel(unitSystem, 0).GetPlainText(kStressUnitKind);
    return inCaption ? "(単位：" + unit + ")" : unit;
}

}  // namespace materials
