#include "common/pile/import/zw_pile_option.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CZWPileOption, platform::PersistentObject, 0)

void CZWPileOption::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nEdition);
    ar.Transfer(m_nUnitSystem);
    ar.Transfer(m_dGravity);
}

void CZWPileOption::ApplyToGlobals() const {
    g_UnitSystem = m_nUnitSystem;
    g_Gravity = m_dGravity;
    g_CodeEdition = m_nEdition;
}
