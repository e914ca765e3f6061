// Unit weights and seismic coefficients of the model root, and the copies of their step-soil
// values that the earth-pressure records behind the footing step keep.

#include "pier/model/tarvo_pcalc.h"

#include <utility>

namespace pier {

void CTarvoPCalc::SetUnitWeight(const CUnitWeight& in) {
    // The records behind the step keep a copy of the step soil's weights, taken when they change:
    // the sheet's OK on weights as they were leaves each record's own block as stored.
    const bool stepSoilChanged = !(in.m_dStepSoil == m_unitWeight.m_dStepSoil) ||
                                 !(in.m_dStepSoilSubmerged == m_unitWeight.m_dStepSoilSubmerged);
    m_unitWeight.CopyFrom(in);
    if (!stepSoilChanged) return;
    for (CEarthPressInfo* record : {&m_stepEarthPress[0], &m_stepEarthPress[1], &m_column.m_earthPress,
                                    &m_column.m_earthPressLevel2}) {
        record->m_dGamma = m_unitWeight.m_dStepSoil;
        record->m_dGammaSubmerged = m_unitWeight.m_dStepSoilSubmerged;
    }
}

bool CTarvoPCalc::SetKhDirectionInfo(int direction, const CKhDirectionInfo& in) {
    if (!m_khInfo.SetDirection(direction, in)) return false;
    ApplyStepSoilKh();
    return true;
}

void CTarvoPCalc::ApplyStepSoilKh() {
    // Slot 0 is the level-1 coefficient; the level-2 work sets its slots itself before computing.
    const double kh = m_khInfo.GetStepSoilKh(GetStepDirection());
    m_stepEarthPress[0].m_dKh[0] = kh;
    m_column.m_earthPress.m_dKh[0] = kh;
}

const CEarthPressInfo* CTarvoPCalc::GetStepEarthPressRecord(int which) const {
    if (which < 0 || which >= static_cast<int>(m_stepEarthPress.size())) return nullptr;
    return &m_stepEarthPress[static_cast<std::size_t>(which)];
}

CEarthPressInfo* CTarvoPCalc::GetStepEarthPressRecord(int which) {
    return const_cast<CEarthPressInfo*>(std::as_const(*this).GetStepEarthPressRecord(which));
}

}  // namespace pier
