#include "pier/model/seismic/horizont_endurance_info.h"

#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"
#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CHorizontEnduranceData, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHorizontEnduranceInfo, platform::PersistentObject, 0)

void CHorizontEnduranceData::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nDeadLoadCase);
    ar.Transfer(m_strCaseName);
    for (double* value : {&m_dWU, &m_dHU, &m_dValue6, &m_dValues7[0], &m_dValues7[1], &m_dValues7[2], &m_dKhcF,
                          &m_dKhcG, &m_dValues10[0], &m_dValues10[1], &m_dValues10[2]})
        ar.Transfer(*value);
}

void CHorizontEnduranceData::MoveInto(CEqLV2SuperStructWeightInfo& first, CEqLV2SuperStructWeightInfo& second) const {
    first.m_nDeadLoadCase = m_nDeadLoadCase;
    first.m_strCaseName = m_strCaseName;
    first.m_dWU = {m_dWU, m_dWU};
    first.m_dHU = {m_dHU, m_dHU};
    first.m_dMe = {0.0, 0.0};
    first.m_dKhcF = {m_dKhcF, m_dKhcF};
    first.m_dKhcG = {m_dKhcG, m_dKhcG};
    second.CopyFrom(first);
}

void CHorizontEnduranceInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    for (CHorizontEnduranceData& data : m_data) data.Serialize(ar);
}

}  // namespace pier
