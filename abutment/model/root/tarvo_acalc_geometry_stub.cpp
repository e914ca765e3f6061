// Placeholders of the geometry and record operations that the model root's own reset and loading
// call, until the footing geometry and the record accessors of the model root take their place.

#include "abutment/model/root/tarvo_acalc.h"

namespace abutment {

int CTarvoACalc::GetStepDirection() const {
    const std::int32_t option = m_bodyOption.m_nStepPosition;
    return option == 0 || option == 2 ? 0 : 1;
}

void CTarvoACalc::UpdateFootingShape() {}

void CTarvoACalc::SyncFootingMaterial() {
    SetFootingMaterialChoices(m_footingMember, m_footingOption.Get(kFootMemberState),
                              m_footingOption.Get(kFootRebarCheckPosition), m_optionInfo.m_nMinRebarRule);
}

}  // namespace abutment
