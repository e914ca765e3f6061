#include "abutment/calc/checks/abutment_earth_state_bounds.h"

#include "abutment/calc/checks/abutment_earth_input_bounds.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/document/earth_state_bounds.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"

namespace abutment::calc {

void AddComputedEarthStates(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out) {
    ForEachOwnEarthPressRecord(model, [&](const OwnEarthPressRecord& r) {
        if (r.record.m_nInputMethod != 0) return;
        earth_state_bounds::AddStateInputs(r.record, r.level1, earth_state_bounds::kMemberDefault, g_CodeEdition, r.name,
                                           g_UnitSystem, out);
    });
    // The parapet's sheet "土圧の設定" while its coefficients are computed (else "土圧係数の設定" edits
    // its KA and δ).
    const CParapetInfo& parapet = model.GetParapetInfo();
    if (parapet.m_nEarthPressureMode == 0)
        earth_state_bounds::AddStateInputs(parapet.m_earthPressure, true, earth_state_bounds::kMemberParapet,
                                           g_CodeEdition, "胸壁設計用土圧", g_UnitSystem, out);
}

}  // namespace abutment::calc
