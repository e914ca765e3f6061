/*
 * Keeps pile reactions as nested lists, rows of piles, and reads and writes them in that order.
 * Access by index goes down from the load case to the row to the pile, and each level checks its
 * own index, so a wrong one yields 0 and changes nothing. The arrangement sets the size of the
 * lists; reading replaces them.
 */
#include "common/pile/reactions/pile_react_info.h"

#include "common/pile/arrangement/pile_row_layout.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPileReactInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileRowReactInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileReactRoot, platform::PersistentObject, 0)

namespace {

// A count of records held by value, then the records; the count is checked against the bytes that
// are left before the list is sized.
template <class Record>
void SerializeValueList(platform::Archive& ar, std::vector<Record>& records, std::size_t minRecordSize) {
    if (ar.IsStoring()) {
        ar.WriteCount(records.size());
        for (Record& record : records) record.Serialize(ar);
        return;
    }
    records.clear();
    const std::size_t n = ar.ReadCount();
    // Dividing the bytes left avoids the overflow that multiplying the count could cause. A
    // reaction takes 28 bytes, so 280 bytes left allow at most 10. For rows the size is the
    // minimum, that of an empty row, and each row checks its own count again.
    if (n > ar.Remaining() / minRecordSize)
        platform::ThrowArchive(platform::ArchiveException::Cause::EndOfFile, "pile reaction count");
    records.resize(n);
    for (Record& record : records) record.Serialize(ar);
}

}  // namespace

void CPileReactInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dR);
    ar.Transfer(m_dH);
    ar.Transfer(m_dM);
}

void CPileRowReactInfo::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    SerializeValueList(ar, m_reacts, CPileReactInfo::kStoredSize);
}

void CPileRowReactInfo::SetSize(int n) {
    // A negative count must not reach the cast, where it would become a huge size.
    m_reacts.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
}

int CPileRowReactInfo::GetReact(int index, CPileReactInfo& out) const {
    if (index < 0 || index >= GetCount()) return 0;
    out = m_reacts[static_cast<std::size_t>(index)];
    return 1;
}

int CPileRowReactInfo::SetReact(int index, const CPileReactInfo& in) {
    if (index < 0 || index >= GetCount()) return 0;
    m_reacts[static_cast<std::size_t>(index)] = in;
    return 1;
}

void CPileRowReactInfo::FillWithFirst() {
    // Starts at the second pile, so a row with one pile or none is left alone and front() is not
    // called on an empty row.
    for (std::size_t i = 1; i < m_reacts.size(); ++i) m_reacts[i] = m_reacts.front();
}

void PileRowReactList::Serialize(platform::Archive& ar) {
    SerializeValueList(ar, m_rows, CPileRowReactInfo::kMinStoredSize);
}

void PileRowReactList::MatchArrangement(const PileRowLayout* arrangement, int direction) {
    if (!arrangement) {
        m_rows.clear();
        return;
    }
    const int rowCount = arrangement->GetRowCount(direction);
    // Rows are kept by position: going from 3 rows to 2 drops the last one, and going back adds an
    // empty row that is then filled with zero reactions.
    m_rows.resize(rowCount > 0 ? static_cast<std::size_t>(rowCount) : 0);
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].SetSize(arrangement->GetPileCountInRow(direction, static_cast<int>(i)));
}

const CPileRowReactInfo* PileRowReactList::GetRow(int row) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return nullptr;
    return &m_rows[static_cast<std::size_t>(row)];
}

int PileRowReactList::GetReact(int row, int index, CPileReactInfo& out) const {
    const CPileRowReactInfo* r = GetRow(row);
    return r ? r->GetReact(index, out) : 0;
}

int PileRowReactList::SetReact(int row, int index, const CPileReactInfo& in) {
    const CPileRowReactInfo* r = GetRow(row);
    // GetRow serves here as the index check; it returns a const row, so the write goes through
    // m_rows.
    return r ? m_rows[static_cast<std::size_t>(row)].SetReact(index, in) : 0;
}

int PileRowReactList::GetReactCount(int row) const {
    const CPileRowReactInfo* r = GetRow(row);
    return r ? r->GetCount() : 0;
}

void PileRowReactList::FillRowsWithFirst() {
    for (CPileRowReactInfo& row : m_rows) row.FillWithFirst();
}

void CPileReactRoot::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    m_rows.Serialize(ar);
}

void CPileReactRoot::CopyFrom(const CPileReactRoot& other) {
    m_nVersion = other.m_nVersion;
    m_rows = other.m_rows;
}
