#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"

#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CEqLV2SuperStructWeightInfo, platform::PersistentObject, 0)

void CEqLV2SuperStructWeightInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nDeadLoadCase);
    ar.Transfer(m_strCaseName);
    // A value stored once serves both motion types.
    auto once = [&](std::array<double, 2>& pair) {
        ar >> pair[0];
        pair[1] = pair[0];
    };
    if (ar.IsStoring() || m_nVersion >= 2) {
        for (int t = 0; t < 2; ++t) {
            for (auto* pair : {&m_dWU, &m_dHU, &m_dMe, &m_dKhcF, &m_dKhcG}) ar.Transfer((*pair)[t]);
        }
    } else if (m_nVersion == 1) {
        for (auto* pair : {&m_dWU, &m_dHU, &m_dMe}) once(*pair);
        for (int t = 0; t < 2; ++t) {
            ar >> m_dKhcF[t];
            ar >> m_dKhcG[t];
        }
    } else {
        for (auto* pair : {&m_dWU, &m_dHU, &m_dMe, &m_dKhcF, &m_dKhcG}) once(*pair);
    }
    m_nVersion = 2;
}

}  // namespace pier
