/*
 * Stores, copies and hands out the pile-head results of a pile row, kept in one owned list per
 * head condition. The root owns its results through unique pointers, so copies are deep and the
 * pointers it hands out last only as long as their entries. Loading follows the version read first
 * from the archive.
 */
#include "common/pile/results/pile_column_result.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPileColumnResult, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileColumnResultRoot, platform::PersistentObject, 0)

void CPileColumnResult::Serialize(platform::Archive& ar) {
    // Storing always stamps the current version, so a result loaded as version 0 is written back
    // as version 1 with the replacement values below.
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    for (double& value : m_dValues) ar.Transfer(value);
    if (ar.IsStoring() || m_nVersion >= 1) {
        ar.Transfer(m_nForceIndex);
        ar.Transfer(m_nFirstForce);
        ar.Transfer(m_nPileCount);
    } else {
        // Nothing is read for these in version 0; they are reset in case the object held other
        // values before loading.
        m_nForceIndex = -1;
        m_nFirstForce = 0;
        m_nPileCount = 0;
    }
}

void CPileColumnResultRoot::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dPosition);
    for (ResultList& list : m_results) platform::SerializeObjectList(ar, list);
}

void CPileColumnResultRoot::CopyFrom(const CPileColumnResultRoot& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_dPosition = other.m_dPosition;
    for (std::size_t c = 0; c < m_results.size(); ++c) pile_lists::CopyOwnedList(m_results[c], other.m_results[c]);
}

std::unique_ptr<CPileColumnResultRoot> CPileColumnResultRoot::Clone() const {
    auto copy = std::make_unique<CPileColumnResultRoot>();
    copy->CopyFrom(*this);
    return copy;
}

// The root keeps ownership: the pointer dangles once ClearResults has run, and changes made
// through it alter the stored result even though the method is const.
CPileColumnResult* CPileColumnResultRoot::GetResult(int condition, std::ptrdiff_t index) const {
    if (condition != 0 && condition != 1) return nullptr;
    return pile_lists::ItemAt(m_results[static_cast<std::size_t>(condition)], index);
}

std::size_t CPileColumnResultRoot::GetResultCount(int condition) const {
    return condition == 0 || condition == 1 ? m_results[static_cast<std::size_t>(condition)].size() : 0;
}

// Takes ownership in any case; with a condition other than 0 or 1 the result is destroyed on
// return.
void CPileColumnResultRoot::AddResult(int condition, std::unique_ptr<CPileColumnResult> result) {
    if ((condition != 0 && condition != 1) || !result) return;
    m_results[static_cast<std::size_t>(condition)].push_back(std::move(result));
}

// Empties both lists but leaves the row position and the version.
void CPileColumnResultRoot::ClearResults() {
    for (ResultList& list : m_results) list.clear();
}
