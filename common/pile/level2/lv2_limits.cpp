#include "common/pile/level2/lv2_limits.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CLV2PilePushPullLimit, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CLV2PileDistancePrasticLimit, platform::PersistentObject, 0)

void CLV2PilePushPullLimit::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    if (m_nVersion >= 1) {
        for (auto& limits : m_dLimits)
            for (double& limit : limits) ar.Transfer(limit);
    } else {
        for (double& limit : m_dLimits[0]) ar.Transfer(limit);
        m_dLimits[1] = m_dLimits[0];
    }
    m_nVersion = 1;
}

void CLV2PileDistancePrasticLimit::InitLimits(std::int32_t kind) {
    m_dValues[kDisplacement] = 400.0;
    m_dValues[kRotation] = g_CodeEdition > 3 ? 0.02 : 0.025;
    m_dValues[kPlasticityRatio] = kind == 1 ? 4.0 : 3.0;
}
