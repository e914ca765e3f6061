#include "common/pile/analysis/pile_analysis_inputs.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CSafetyPileAllowed, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CMaxValueForFig, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CAlphaEoAlpha, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CS55AlphaEoAlpha, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileStirrupInfo, platform::PersistentObject, 0)

void CPileStirrupInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    for (double& value : m_dValues) ar.Transfer(value);
    ar.Transfer(m_strBarName);
    ar.Transfer(m_nValue);
    ar.Transfer(m_dValue);
    // The held version decides in both directions, so a record is always read as it was written.
    if (m_nVersion >= 1)
        for (double& value : m_dLaterValues) ar.Transfer(value);
    else
        m_dLaterValues = {};
    m_nVersion = 1;
}
