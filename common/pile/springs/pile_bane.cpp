#include "common/pile/springs/pile_bane.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

#include <new>

ZW_IMPLEMENT_PERSISTENT(CPileBaneBase, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileBaneBaseData, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileBane, platform::PersistentObject, 0)

void CPileBaneBase::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    for (double& k : m_dK) ar.Transfer(k);
}

void CPileBaneBaseData::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    if (ar.IsLoading() && m_nVersion == 0) {
        // The oldest records hold four values; each is read into the first force in turn.
        for (int i = 0; i < 4; ++i) ar >> m_dForces[0];
        m_dForces[1] = 0.0;
        m_matrix.Resize(0, 0);
        return;
    }
    for (double& force : m_dForces) ar.Transfer(force);
    if (ar.IsStoring() || m_nVersion >= 2)
        m_matrix.Serialize(ar);
    else
        m_matrix.Resize(0, 0);
}

void CPileBaneBaseData::CopyFrom(const CPileBaneBaseData& other) {
    m_nVersion = other.m_nVersion;
    m_dForces = other.m_dForces;
    m_matrix.Assign(other.m_matrix);
}

std::unique_ptr<CPileBaneBaseData> CPileBaneBaseData::Clone() const {
    auto copy = std::make_unique<CPileBaneBaseData>();
    copy->CopyFrom(*this);
    return copy;
}

void CPileBane::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    for (CPileBaneBase& base : m_base) base.Serialize(ar);
    if (ar.IsStoring() || m_nVersion >= 1)
        platform::SerializeObjectList(ar, m_data);
    else
        m_data.clear();
}

void CPileBane::CopyFrom(const CPileBane& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_base = other.m_base;
    pile_lists::CopyOwnedList(m_data, other.m_data);
}

int CPileBane::ResizeData(int count) {
    m_data.clear();
    try {
        for (int i = 0; i < count; ++i) m_data.push_back(std::make_unique<CPileBaneBaseData>());
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

CPileBaneBaseData* CPileBane::GetData(std::ptrdiff_t index) const {
    return pile_lists::ItemAt(m_data, index);
}
