/*
 * Packs the two earth pressures of a stability result into its case record and unpacks them again,
 * so that tables can later be rebuilt from stored results alone. Each Store function has a Read
 * function that must use the same fields in the same order. ReadResultEarthPressKinds runs both
 * readers and passes on only their flags.
 */
#include "abutment/calc/stability/stability_result_fields.h"

#include "common/pile/stability/safety_results.h"

#include <array>

namespace abutment::calc {

// Flags are reduced to 0 or 1, and the state counts only with a present pressure: present 2, state
// 3 stores 1 and 1, while present 0, state 1 stores 0 and 0. An absent pressure writes zeros over
// whatever the record held.
void StoreAbutmentEarthPress(CTarvoSafetyBase& result, int present, int state, const CForceList& values) {
    SafetyCaseRecord& r = result.m_caseRecord;
    r.m_nAttribute2 = present != 0 ? 1 : 0;
    r.m_nAttribute3 = present != 0 && state != 0 ? 1 : 0;
    r.m_dValue20 = present != 0 ? values.m_dV : 0.0;
    // The order H, Mx, My is what ReadAbutmentEarthPress takes back by index 0, 1, 2.
    r.m_dValues23 = present != 0 ? std::array<double, 3>{values.m_dH, values.m_dMx, values.m_dMy}
                                 : std::array<double, 3>{};
}

void StoreStepEarthPress(CTarvoSafetyBase& result, int present, int state, const CForceList& values) {
    SafetyCaseRecord& r = result.m_caseRecord;
    const bool on = present != 0;
    r.m_nSeismicStepPressure = on ? 1 : 0;
    r.m_nStepPressureState = on && state != 0 ? 1 : 0;
    r.m_dStepPressureV = on ? values.m_dV : 0.0;
    r.m_dStepPressureH = on ? values.m_dH : 0.0;
    r.m_dStepPressureMx = on ? values.m_dMx : 0.0;
    r.m_dStepPressureMy = on ? values.m_dMy : 0.0;
}

void ReadAbutmentEarthPress(const CTarvoSafetyBase& result, int& present, int& state, CForceList& values) {
    const SafetyCaseRecord& r = result.m_caseRecord;
    values.Clear();
    present = r.m_nAttribute2 != 0 ? 1 : 0;
    state = r.m_nAttribute3 != 0 ? 1 : 0;
    values.m_dV = r.m_dValue20;
    values.m_dH = r.m_dValues23[0];
    values.m_dMx = r.m_dValues23[1];
    values.m_dMy = r.m_dValues23[2];
}

void ReadStepEarthPress(const CTarvoSafetyBase& result, int& present, int& state, CForceList& values) {
    const SafetyCaseRecord& r = result.m_caseRecord;
    values.Clear();
    present = r.m_nSeismicStepPressure != 0 ? 1 : 0;
    state = r.m_nStepPressureState != 0 ? 1 : 0;
    values.m_dV = r.m_dStepPressureV;
    values.m_dH = r.m_dStepPressureH;
    values.m_dMx = r.m_dStepPressureMx;
    values.m_dMy = r.m_dStepPressureMy;
}

bool ReadResultEarthPressKinds(const CTarvoSafetyBase& result, ResultEarthPressKinds& out) {
    // Receives both pressures' forces in turn and is then dropped; each reader clears it first.
    CForceList values;
    ReadAbutmentEarthPress(result, out.abutmentPresent, out.abutmentState, values);
    ReadStepEarthPress(result, out.stepPresent, out.stepState, values);
    return true;
}

}  // namespace abutment::calc
