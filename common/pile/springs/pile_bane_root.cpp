#include "common/pile/springs/pile_bane_root.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

#include <new>

ZW_IMPLEMENT_PERSISTENT(CPileBaneInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileBaneRoot, platform::PersistentObject, 0)

void CPileBaneInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nDirection);
    ar.Transfer(m_nRow);
    ar.Transfer(m_dPosition);
    for (CPileBane& bane : m_banes) bane.Serialize(ar);
}

void CPileBaneInfo::CopyFrom(const CPileBaneInfo& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nDirection = other.m_nDirection;
    m_nRow = other.m_nRow;
    m_dPosition = other.m_dPosition;
    for (std::size_t s = 0; s < m_banes.size(); ++s) m_banes[s].CopyFrom(other.m_banes[s]);
}

std::unique_ptr<CPileBaneInfo> CPileBaneInfo::Clone() const {
    auto copy = std::make_unique<CPileBaneInfo>();
    copy->CopyFrom(*this);
    return copy;
}

CPileBane* CPileBaneInfo::GetBane(int state) {
    return state >= 0 && state < kStateCount ? &m_banes[static_cast<std::size_t>(state)] : nullptr;
}

const CPileBane* CPileBaneInfo::GetBane(int state) const {
    return state >= 0 && state < kStateCount ? &m_banes[static_cast<std::size_t>(state)] : nullptr;
}

void CPileBaneRoot::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        m_nVersion = 0;
    } else {
        ClearInfos();
    }
    ar.Transfer(m_nVersion);
    for (std::int32_t& count : m_nRowCounts) ar.Transfer(count);
    platform::SerializeObjectList(ar, m_infos);
    if (ar.IsLoading())
        for (std::int32_t count : m_nRowCounts)
            if (count < 0 || static_cast<std::size_t>(count) > m_infos.size())
                platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "pile springs: row count");
}

void CPileBaneRoot::CopyFrom(const CPileBaneRoot& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    pile_lists::CopyOwnedList(m_infos, other.m_infos);
    RecountRows();
}

void CPileBaneRoot::RecountRows() {
    m_nRowCounts = {0, 0};
    for (const auto& info : m_infos) ++m_nRowCounts[info->m_nDirection != 0 ? 1 : 0];
}

void CPileBaneRoot::ClearInfos() {
    m_nRowCounts = {0, 0};
    m_infos.clear();
}

CPileBaneInfo* CPileBaneRoot::GetInfo(std::ptrdiff_t index) const {
    return pile_lists::ItemAt(m_infos, index);
}

int CPileBaneRoot::FindInfoByPosition(double position) const {
    for (std::size_t i = 0; i < m_infos.size(); ++i)
        if (m_infos[i]->m_dPosition == position) return static_cast<int>(i);
    return -1;
}

CPileBaneBase* CPileBaneRoot::GetSpringBase(std::ptrdiff_t index, int state, int condition) const {
    CPileBaneInfo* info = GetInfo(index);
    CPileBane* bane = info != nullptr ? info->GetBane(state) : nullptr;
    return bane != nullptr ? &bane->GetBase(condition) : nullptr;
}

int CPileBaneRoot::SetSpringBase(std::int32_t direction, std::int32_t row, double position, int state,
                                 int condition, const CPileBaneBase& springs) {
    if (state < 0 || state >= CPileBaneInfo::kStateCount) return 0;
    auto it = m_infos.begin();
    for (; it != m_infos.end(); ++it) {
        if ((*it)->m_dPosition == position) {
            (*it)->GetBane(state)->GetBase(condition).CopyFrom(springs);
            return 1;
        }
        if ((*it)->m_dPosition < position) break;
    }
    try {
        auto info = std::make_unique<CPileBaneInfo>();
        info->m_nDirection = direction;
        info->m_nRow = row;
        info->m_dPosition = position;
        info->GetBane(state)->GetBase(condition).CopyFrom(springs);
        m_infos.insert(it, std::move(info));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

CPileBaneBaseData* CPileBaneRoot::GetData(std::ptrdiff_t index, int state, std::ptrdiff_t dataIndex) const {
    CPileBaneInfo* info = GetInfo(index);
    CPileBane* bane = info != nullptr ? info->GetBane(state) : nullptr;
    return bane != nullptr ? bane->GetData(dataIndex) : nullptr;
}

int CPileBaneRoot::ResizeData(std::ptrdiff_t index, int state, int count) {
    CPileBaneInfo* info = GetInfo(index);
    CPileBane* bane = info != nullptr ? info->GetBane(state) : nullptr;
    return bane != nullptr ? bane->ResizeData(count) : 0;
}
