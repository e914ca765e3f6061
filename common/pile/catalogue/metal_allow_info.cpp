/*
 * Holds the stresses of one steel by index and checks the range in both accessors.
 */
#include "common/pile/catalogue/metal_allow_info.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CMetalAllowInfo, platform::PersistentObject, 0)

void CMetalAllowInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    for (int index : {0, 1, 2, 7, 4, 5, 6}) ar.Transfer(m_dValues[static_cast<std::size_t>(index)]);
    // The value added later stands at the end of the record, and its fallback copies index 4,
    // which the loop above must already have loaded.
    if (ar.IsStoring() || m_nVersion >= 1) ar.Transfer(m_dValues[3]);
    else m_dValues[3] = m_dValues[4];
    if (ar.IsLoading()) m_nVersion = 1;
}

double CMetalAllowInfo::GetAllow(int index) const {
    if (index < 0 || index >= kValueCount) return -1.0;
    return m_dValues[static_cast<std::size_t>(index)];
}

void CMetalAllowInfo::SetAllow(int index, double value) {
    if (index < 0 || index >= kValueCount) return;
    m_dValues[static_cast<std::size_t>(index)] = value;
}
