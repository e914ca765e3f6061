#include "common/pile/soil/stratum_info.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CHePassiveEPInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHeReactLimitElement, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CHeReactLimitInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(COldHeReactLimitInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CStratumInfo, platform::PersistentObject, 0)

double DEFactor(std::int32_t type, double storedValue) {
    switch (type) {
        case 0: return 1.0;
        case 1: return 2.0 / 3.0;
        case 2: return 1.0 / 3.0;
        case 3: return 1.0 / 6.0;
        case CStratumInfo::kDETypeStoredValue: return storedValue;
        default: return 0.0;  // type 4, and types the code does not know
    }
}

void CHeReactLimitInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dValue);
    if (ar.IsStoring() || m_nVersion >= 2) {
        for (std::size_t i = 0; i < 2; ++i) {
            m_a[i].Serialize(ar);
            m_b[i].Serialize(ar);
        }
        m_c[0].Serialize(ar);
        m_d[0].Serialize(ar);
        for (std::size_t i = 2; i < 4; ++i) {
            m_a[i].Serialize(ar);
            m_b[i].Serialize(ar);
        }
        m_c[1].Serialize(ar);
        m_d[1].Serialize(ar);
    } else if (m_nVersion == 1) {
        m_c[0].Serialize(ar);
        m_d[0].Serialize(ar);
        m_a[0].Serialize(ar);
        m_b[0].Serialize(ar);
        m_c[1].Serialize(ar);
        m_d[1].Serialize(ar);
        m_a[2].Serialize(ar);
        m_b[2].Serialize(ar);
        m_a[1] = m_a[0];
        m_b[1] = m_b[0];
        m_a[3] = m_a[2];
        m_b[3] = m_b[2];
    } else {
        m_c[0].Serialize(ar);
        m_d[0].Serialize(ar);
        m_a[0].Serialize(ar);
        m_b[0].Serialize(ar);
        for (std::size_t i = 1; i < 4; ++i) {
            m_a[i] = m_a[0];
            m_b[i] = m_b[0];
        }
        m_c[1] = m_c[0];
        m_d[1] = m_d[0];
    }
    m_nVersion = 2;
}

void COldHeReactLimitInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_dValue);
    for (CHeReactLimitElement& element : m_elements) element.Serialize(ar);
}

double CStratumInfo::DEFactor(bool levelTwo, int variant) const {
    if (!levelTwo) return ::DEFactor(m_nDEType, m_dDEValue);
    const std::size_t v = variant != 0 ? 1 : 0;
    return ::DEFactor(m_nLevel2DEType[v], m_dLevel2DEValue[v]);
}

void CStratumInfo::Serialize(platform::Archive& ar) {
    // Held as 3 at all times, so a write never pairs another number with this layout.
    if (ar.IsStoring()) m_nVersion = 3;
    ar.Transfer(m_nVersion);
    const std::int32_t version = m_nVersion;
    ar.Transfer(m_nDEType);
    ar.Transfer(m_dThickness);
    ar.Transfer(m_dE0);
    ar.Transfer(m_dDEValue);
    for (double& kh : m_dKH) ar.Transfer(kh);
    ar.Transfer(m_nCohesive);
    ar.Transfer(m_nLevel2DEType[1]);
    ar.Transfer(m_dLevel2DEValue[1]);
    for (double& value : m_dSoilValues) ar.Transfer(value);
    if (version >= 3) {
        for (double& value : m_dPairValues) ar.Transfer(value);
        ar.Transfer(m_nLevel2DEType[0]);
        ar.Transfer(m_dLevel2DEValue[0]);
        ar.Transfer(m_dValue20);
    } else {
        ar.Transfer(m_dValue20);
        if (version >= 1)
            ar >> m_dPairValues[0];
        else
            m_dPairValues[0] = m_dValue20;
        m_dPairValues[1] = m_dPairValues[0];
        m_nLevel2DEType[0] = m_nLevel2DEType[1];
        m_dLevel2DEValue[0] = m_dLevel2DEValue[1];
    }
    if (version >= 2) {
        m_passiveC.Serialize(ar);
        m_passiveD.Serialize(ar);
    }
    m_passiveA[0].Serialize(ar);
    m_passiveB[0].Serialize(ar);
    if (version >= 3) {
        m_passiveA[1].Serialize(ar);
        m_passiveB[1].Serialize(ar);
    } else {
        m_passiveA[1] = m_passiveA[0];
        m_passiveB[1] = m_passiveB[0];
        if (version < 2) {
            m_passiveC = m_passiveA[0];
            m_passiveD = m_passiveB[0];
        }
    }
    if (version >= 2) {
        for (CHeReactLimitInfo& limit : m_reactLimits) limit.Serialize(ar);
    } else {
        for (int i = 0; i < 2; ++i) {
            COldHeReactLimitInfo dropped;
            dropped.Serialize(ar);
        }
        m_reactLimits = {};
    }
    m_nVersion = 3;
}
