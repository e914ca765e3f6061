#include "common/model/stability/safety_allow_records.h"

#include "common/model/document/record_version.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CTarvoSafetyDirectAllow, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CTarvoSafetySlopeBase, platform::PersistentObject, 0)

void CTarvoSafetyDirectAllow::Serialize(platform::Archive& ar) {
    PrepareStoredVersion(ar, m_nVersion, 0);
    ar.Transfer(m_nVersion);
    for (double* value : {&m_dQa, &m_dFs, &m_dEccentricityDivisor, &m_dFq, &m_dFc}) ar.Transfer(*value);
}

void CTarvoSafetySlopeBase::Serialize(platform::Archive& ar) {
    PrepareStoredVersion(ar, m_nVersion, 0);
    ar.Transfer(m_nVersion);
    for (double* value : {&m_dBeta, &m_dB, &m_dH1, &m_dH2}) ar.Transfer(*value);
}
