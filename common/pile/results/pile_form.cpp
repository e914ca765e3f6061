/*
 * Stores the settings and the two point lists of the pile-body diagrams, and can empty the lists
 * alone.
 */
#include "common/pile/results/pile_form.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPileForce, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileForm, platform::PersistentObject, 0)

void CPileForm::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    for (std::int32_t& value : m_nValues) ar.Transfer(value);
    // This value stands between the integers and the doubles, so version 0 must skip it without
    // reading.
    if (ar.IsStoring() || m_nVersion >= 1)
        ar.Transfer(m_nValue4);
    else
        m_nValue4 = -1;
    for (double& value : m_dValues) ar.Transfer(value);
    for (auto& diagram : m_diagrams) pile_lists::TransferValueRecords(ar, diagram, CPileForce::kStoredSize);
}

// The settings and the version are kept.
void CPileForm::ClearDiagrams() {
    for (auto& diagram : m_diagrams) diagram.clear();
}
