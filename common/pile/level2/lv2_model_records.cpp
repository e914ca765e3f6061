#include "common/pile/level2/lv2_model_records.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CSafetyLV2AbutInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CSafetyPileMrInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CSafetyPileMrRoot, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileStiffnessMatrix, platform::PersistentObject, 0)

CSafetyLV2AbutInfo::CSafetyLV2AbutInfo() = default;

void CSafetyLV2AbutInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    for (std::int32_t& setting : m_nSettings) ar.Transfer(setting);
    ar.Transfer(m_nIndex);
    for (double& value : m_dValues8) ar.Transfer(value);
    for (double& value : m_dFactors) ar.Transfer(value);
    for (double& value : m_dValues14) ar.Transfer(value);
    ar.Transfer(m_dPlasticityRatioLimit);
    for (double& value : m_dValues20) ar.Transfer(value);
    if (m_nVersion >= 1) {
        ar.Transfer(m_nSwitch);
        ar.Transfer(m_nSetting27);
        for (double& value : m_dValues28) ar.Transfer(value);
    } else {
        m_nSwitch = 1;
        m_nSetting27 = 0;
        m_dValues28 = {};
    }
}

void CSafetyPileMrInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nSetting);
    for (double& value : m_dValues) ar.Transfer(value);
    m_nVersion = 0;
}

void CSafetyPileMrRoot::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    for (std::int32_t& setting : m_nSettings) ar.Transfer(setting);
    platform::SerializeObjectList(ar, m_infos);
}

void CSafetyPileMrRoot::CopyFrom(const CSafetyPileMrRoot& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nSettings = other.m_nSettings;
    pile_lists::CopyOwnedList(m_infos, other.m_infos);
}

void CPileStiffnessMatrix::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    for (auto& plane : m_matrices)
        for (auto& row : plane)
            for (CMatrix& matrix : row) matrix.Serialize(ar);
    for (CMatrix& matrix : m_further) matrix.Serialize(ar);
}

void CPileStiffnessMatrix::ReadOldLayout(platform::Archive& ar) {
    for (auto& plane : m_matrices)
        for (auto& row : plane)
            for (CMatrix& matrix : row) matrix.Serialize(ar);
}

void CPileStiffnessMatrix::CopyFrom(const CPileStiffnessMatrix& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            for (std::size_t k = 0; k < 2; ++k) m_matrices[i][j][k].Assign(other.m_matrices[i][j][k]);
    for (std::size_t i = 0; i < 3; ++i) m_further[i].Assign(other.m_further[i]);
}
