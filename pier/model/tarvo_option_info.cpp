#include "pier/model/tarvo_option_info.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CTarvoOptionInfo, platform::PersistentObject, 0)

void CTarvoOptionInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nCodeEdition);
    ar.Transfer(m_nUnitSystem);
    ar.Transfer(m_dGravity);
    ar.Transfer(m_nOldEarthPressMethod);
    ar.Transfer(m_nOldEarthPressSwitch);
    ar.Transfer(m_nMinRebarRule);
}

void CTarvoOptionInfo::ReadOld(platform::Archive& ar) {
    ar >> m_nVersion;
    ReadOldest(ar);
}

void CTarvoOptionInfo::ReadOldest(platform::Archive& ar) {
    ar >> m_nCodeEdition >> m_nUnitSystem >> m_dGravity >> m_nOldEarthPressMethod >> m_nOldEarthPressSwitch;
}

void CTarvoOptionInfo::ApplyToGlobals() const {
    SetDesignGlobals(m_nCodeEdition, m_nUnitSystem, m_dGravity);
}

}  // namespace pier
