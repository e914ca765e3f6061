#include "abutment/calc/checks/abutment_earth_state_bounds.h"

#include "abutment/calc/checks/abutment_earth_input_bounds.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/loads/overload_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/document/earth_state_bounds.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"

namespace abutment::calc {

void AddComputedEarthStates(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out) {
    COverloadInfo overload;
    model.GetOverload(overload);
    const CEarthPressInfo& backfill = GetEarthPressInfo(model, EarthPressMember::Footing, 1, 1);
    ForEachOwnEarthPressRecord(model, [&](const OwnEarthPressRecord& r) {
        if (r.record.m_nInputMethod != 0) return;
        std::vector<input_bounds::BoundedValue> states;
        earth_state_bounds::AddStateInputs(r.record, r.level1, earth_state_bounds::kMemberDefault, g_CodeEdition, r.name,
                                           g_UnitSystem, states);
        for (input_bounds::BoundedValue& v : states) {
            // The backfill's surcharge is the overload's ｑ (the overload dialog writes both), which
            // the load options name already: named once, unless the two were stored apart.
            const bool surcharge = v.name.find("過載荷重強度ｑ") != std::string::npos;
            const bool seismic = v.name.find(" 地震時 ") != std::string::npos;
            const bool mirrorsOverload = &r.record == &backfill && surcharge &&
                                         v.value == (seismic ? overload.m_dQE : overload.m_dQ);
            if (!mirrorsOverload) out.push_back(std::move(v));
        }
    });
    // The parapet's sheet "土圧の設定" while its coefficients are computed (else "土圧係数の設定" edits
    // its KA and δ).
    const CParapetInfo& parapet = model.GetParapetInfo();
    if (parapet.m_nEarthPressureMode == 0)
        earth_state_bounds::AddStateInputs(parapet.m_earthPressure, true, earth_state_bounds::kMemberParapet,
                                           g_CodeEdition, "胸壁設計用土圧", g_UnitSystem, out);
}

}  // namespace abutment::calc
