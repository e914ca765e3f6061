// The check sections of the column: the base section, the extra section at the lower end of the
// hollow part (kind exactly 0x2) and the section changes. An index that counts every section is a
// list position; a check-section index skips the extra hollow section.

#include "pier/model/column/pier_column_info.h"

#include <algorithm>

namespace pier {

using namespace ColumnSectionKind;

namespace {
bool IsExtraHollowSection(const CColumnMomentRoot& section) { return section.m_nSectionKind == kHollowSection; }
}  // namespace

int CPierColumnInfo::GetCheckSectionCount(int all) const {
    const int count = static_cast<int>(m_sections.size());
    if (all != 0) return count;
    for (const auto& section : m_sections) {
        if (section->HasKind(kHollowSection)) return IsExtraHollowSection(*section) ? count - 1 : count;
    }
    return count;
}

int CPierColumnInfo::MapSectionIndex(int index, int all) const {
    if (all != 0 || index <= 0) return index;
    for (std::size_t p = 0; p < m_sections.size(); ++p) {
        const CColumnMomentRoot& section = *m_sections[p];
        if (section.HasKind(kHollowSection)) return IsExtraHollowSection(section) ? index + 1 : index;
        if (static_cast<int>(p) >= index) return index;
    }
    return static_cast<int>(m_sections.size());
}

CColumnMomentRoot* CPierColumnInfo::GetSection(int index, int all) const {
    if (index < 0 || index >= GetCheckSectionCount(all)) return nullptr;
    const int position = MapSectionIndex(index, all);
    if (position < 0 || position >= static_cast<int>(m_sections.size())) return nullptr;
    return m_sections[static_cast<std::size_t>(position)].get();
}

int CPierColumnInfo::IsSectionOk(int index, int all) const {
    const CColumnMomentRoot* section = GetSection(index, all);
    if (section == nullptr) return 0;
    return section->GetResultFlag() != 0 && section->GetNgCount(0) == 0 && section->GetNgCount(1) == 0 ? 1 : 0;
}

CRcBentStArrInfo* CPierColumnInfo::GetSectionBentRecord(int index) const {
    CColumnMomentRoot* section = GetSection(index, 1);
    return section != nullptr ? section->GetBentRecord() : nullptr;
}

std::int32_t CPierColumnInfo::GetSectionResultFlag(int index) const {
    const CColumnMomentRoot* section = GetSection(index, 1);
    return section != nullptr ? section->GetResultFlag() : 0;
}

void CPierColumnInfo::SetSectionResult(int index, std::int32_t ok) {
    if (CColumnMomentRoot* section = GetSection(index, 1)) {
        section->SetResultFlag(ok);
        if (ok != 0) SetMomentDone(ok);
    }
    SetShearDone(0);
}

CRcResultBase* CPierColumnInfo::GetSectionCaseResult(int index, int direction, std::ptrdiff_t i) const {
    const CColumnMomentRoot* section = GetSection(index, 1);
    if (section == nullptr || (direction != 0 && direction != 1)) return nullptr;
    return section->GetResult(direction, i, 1);
}

std::unique_ptr<CColumnMomentRoot> CPierColumnInfo::CreateSection(int change) {
    if (change != 0) return std::make_unique<CColumnMomentChangeRoot>();
    return std::make_unique<CColumnMomentRoot>();
}

void CPierColumnInfo::AddSection(std::unique_ptr<CColumnMomentRoot> section) {
    if (section != nullptr) m_sections.push_back(std::move(section));
}

void CPierColumnInfo::RemoveSection(int listPosition) {
    if (listPosition >= 0 && listPosition < static_cast<int>(m_sections.size()))
        m_sections.erase(m_sections.begin() + listPosition);
}

void CPierColumnInfo::RemoveHollowSections() {
    for (std::size_t p = m_sections.size(); p-- > 1;) {
        if (m_sections[p]->HasKind(kHollowSection)) m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(p));
    }
}

void CPierColumnInfo::TruncateSections(int index, int all) {
    const int keep = MapSectionIndex(std::max(index, 0), all);
    if (keep >= 0 && keep < static_cast<int>(m_sections.size())) m_sections.resize(static_cast<std::size_t>(keep));
}

int CPierColumnInfo::HasHollowSectionAfter(int listPosition) const {
    for (std::size_t p = 0; p < m_sections.size(); ++p) {
        if (m_sections[p]->HasKind(kHollowSection)) return static_cast<int>(p) > listPosition ? 1 : 0;
    }
    return 0;
}

int CPierColumnInfo::HasChangeResult(const CColumnMomentRoot& section, int direction) {
    const CColumnChangeInfo* change = section.GetChangeInfo();
    if (change == nullptr) return 0;
    const int first = direction == 0 ? 0 : 2;
    return change->m_nChangeType[first] != 0 || change->m_nChangeType[first + 1] != 0 ? 1 : 0;
}

bool CPierColumnInfo::CountsAsChange(const CColumnMomentRoot& section, int direction, int withHollow) {
    if (section.HasKind(kBaseSection)) return true;
    if (section.HasKind(kChangeSection)) return HasChangeResult(section, direction) != 0;
    return withHollow != 0 && section.HasKind(kHollowSection);
}

int CPierColumnInfo::CountChangeSections(int direction, int withHollow) const {
    int count = 0;
    for (std::size_t p = 0; p < m_sections.size(); ++p) {
        if (p == 0 || CountsAsChange(*m_sections[p], direction, withHollow)) ++count;
    }
    return count;
}

CColumnMomentRoot* CPierColumnInfo::FindChangeSection(int direction, int n, int withHollow) const {
    int count = -1;
    for (std::size_t p = 0; p < m_sections.size(); ++p) {
        if (p == 0 || CountsAsChange(*m_sections[p], direction, withHollow)) {
            if (++count == n) return m_sections[p].get();
        }
    }
    return nullptr;
}

int CPierColumnInfo::IsSectionChecked(int direction, int listPosition) const {
    if (listPosition < 0 || listPosition >= static_cast<int>(m_sections.size())) return 0;
    const CColumnMomentRoot& section = *m_sections[static_cast<std::size_t>(listPosition)];
    if (section.HasKind(kBaseSection | kHollowSection)) return 1;
    if (section.HasKind(kChangeSection)) return HasChangeResult(section, direction);
    return 0;
}

int CPierColumnInfo::CountComputedChanges(int direction, int last) const {
    int computed = 0;
    for (int n = 0; n <= last; ++n) {
        const CColumnMomentRoot* section = FindChangeSection(direction, n, 1);
        if (section == nullptr) break;
        if (section->HasKind(kChangeSection)) ++computed;
    }
    return computed;
}

}  // namespace pier
