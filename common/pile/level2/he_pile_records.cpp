#include "common/pile/level2/he_pile_records.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CHePileVariance, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHePassiveEPFootingFrontInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHePileBaneBase, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHePileDataForAnalyse, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHePileData, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHePileResponceResult, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHePileShearResult, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHePileShearPosition, platform::PersistentObject, 0)

void CHePileDataForAnalyse::Serialize(platform::Archive& ar) {
    for (std::int32_t& setting : m_nSettings) ar.Transfer(setting);
    for (double& value : m_dValues) ar.Transfer(value);
}

void CHePileData::Serialize(platform::Archive& ar) {
    for (std::int32_t& setting : m_nSettings) ar.Transfer(setting);
    for (double& value : m_dValues) ar.Transfer(value);
    m_variance.Serialize(ar);
    for (CPassiveEPFootingFrontInfo& entry : m_passive) entry.Serialize(ar);
}

void CHePileResponceResult::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nSetting);
    for (double& value : m_dValues) ar.Transfer(value);
    if (m_nVersion >= 1) {
        ar.Transfer(m_nSwitch);
        ar.Transfer(m_dFactoredValue);
        ar.Transfer(m_dFactor);
    } else {
        m_nSwitch = 0;
        m_dFactoredValue = m_dFactor = 0.0;
    }
    if (m_nVersion >= 2)
        for (double& value : m_dLaterValues) ar.Transfer(value);
    else
        m_dLaterValues = {};
    m_nVersion = 2;
}

void CHePileShearResult::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    for (std::int32_t& setting : m_nSettings) ar.Transfer(setting);
    if (m_nVersion >= 2) {
        for (std::int32_t& index : m_nIndexes) ar.Transfer(index);
        ar.Transfer(m_dIndexValue);
    } else {
        m_nIndexes = {-1, -1, -1};
        m_dIndexValue = 0.0;
    }
    if (m_nVersion >= 1) {
        ar.Transfer(m_nKind);
        ar.Transfer(m_strText);
        for (double& value : m_dKindValues) ar.Transfer(value);
    } else {
        m_nKind = 5;
        m_strText.clear();
        m_dKindValues = {};
    }
    for (double& value : m_dValues) ar.Transfer(value);
    m_nVersion = 2;
}

void CHePileShearPosition::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    for (std::int32_t& setting : m_nSettings) ar.Transfer(setting);
    for (std::int32_t& index : m_nIndexes) ar.Transfer(index);
    ar.Transfer(m_dValue);
    platform::SerializeObjectList(ar, m_positions);
}
