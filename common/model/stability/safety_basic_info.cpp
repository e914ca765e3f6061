#include "common/model/stability/safety_basic_info.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CTarvoSafetyBasicInfo, platform::PersistentObject, 0)

void CTarvoSafetyBasicInfo::TransferFields(platform::Archive& ar) {
    for (std::int32_t* value : {&m_nResultCount, &m_nFailedReaction, &m_nFailedSliding, &m_nFailedEccentricity,
                                &m_nFailedBearing, &m_nFailedStepSurface, &m_nBaseShape})
        ar.Transfer(*value);
    for (double* value : {&m_dB, &m_dWidthAcross, &m_dStepHeight, &m_dLowestBaseWidth}) ar.Transfer(*value);
}

void CTarvoSafetyBasicInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    TransferFields(ar);
}

void CTarvoSafetyBasicInfo::SerializeOld(platform::Archive& ar) {
    TransferFields(ar);
    m_nVersion = 0;
}

void CTarvoSafetyBasicInfo::ResetCounts() {
    for (std::int32_t* count : {&m_nResultCount, &m_nFailedReaction, &m_nFailedSliding, &m_nFailedEccentricity,
                                &m_nFailedBearing, &m_nFailedStepSurface})
        *count = -1;
}
