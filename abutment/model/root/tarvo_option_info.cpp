/*
 * Moves the option record through an archive in two layouts and hands edition, unit system and
 * gravity to the design globals. Either way of loading ends at version 1 with a defined rule, so
 * later code need not ask how old the document was.
 */
#include "abutment/model/root/tarvo_option_info.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CTarvoOptionInfo, platform::PersistentObject, 0)

void CTarvoOptionInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        ar << m_nVersion << m_nCodeEdition << m_nUnitSystem << m_dGravity;
        for (std::int32_t value : m_nLegacy) ar << value;
        ar << m_nMinRebarRule;
        return;
    }
    ar >> m_nVersion >> m_nCodeEdition >> m_nUnitSystem >> m_dGravity;
    for (std::int32_t& value : m_nLegacy) ar >> value;
    // Reading a rule here would take four bytes that belong to whatever follows the record.
    if (m_nVersion <= 0)
        m_nMinRebarRule = 0;
    else
        ar >> m_nMinRebarRule;
    m_nVersion = 1;
}

void CTarvoOptionInfo::ReadOld(platform::Archive& ar) {
    ar >> m_nCodeEdition;
    for (std::int32_t& value : m_nLegacy) ar >> value;
    ar >> m_nUnitSystem >> m_dGravity;
    m_nMinRebarRule = 0;
    m_nVersion = 1;
}

void CTarvoOptionInfo::ApplyToGlobals() const { SetDesignGlobals(m_nCodeEdition, m_nUnitSystem, m_dGravity); }

}  // namespace abutment
