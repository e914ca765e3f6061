/*
 * Collects the detail-dialog fields of earth-pressure records with computed coefficients, first
 * through the shared record walk, then for the parapet, which that walk does not visit.
 */
#include "abutment/calc/checks/abutment_earth_detail_bounds.h"

#include "abutment/calc/checks/abutment_earth_input_bounds.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/document/earth_detail_bounds.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"

namespace abutment::calc {

void AddComputedEarthDetails(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out) {
    ForEachOwnEarthPressRecord(model, [&](const OwnEarthPressRecord& r) {
        // Method 0 means computed; records with entered forces (1) or coefficients (2) add
        // nothing.
        if (r.record.m_nInputMethod == 0) earth_detail_bounds::AddDetailInputs(r.record, false, g_CodeEdition, r.name, out);
    });
    const CParapetInfo& parapet = model.GetParapetInfo();
    if (parapet.m_nEarthPressureMode == 0)
        earth_detail_bounds::AddDetailInputs(parapet.m_earthPressure, true, g_CodeEdition, "胸壁設計用土圧", out);
}

}  // namespace abutment::calc
