#include "common/pile/sections/pile_sc.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPileSC, CPileBase, 0)

void CPileSC::Serialize(platform::Archive& ar) {
    CPileBase::Serialize(ar);
    ar.Transfer(m_nTypeVersion);
    for (double& value : m_dValues9) ar.Transfer(value);
}

void CPileSC::CopyFrom(const CPileBase& other) {
    if (&other == this) return;
    CPileBase::CopyFrom(other);
    if (const auto* pile = dynamic_cast<const CPileSC*>(&other)) {
        m_nTypeVersion = pile->m_nTypeVersion;
        m_dValues9 = pile->m_dValues9;
    }
}
