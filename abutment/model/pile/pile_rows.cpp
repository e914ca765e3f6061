/*
 * Stores the rows of one pile axis and gives bounds-checked access to them. The list writes its
 * header first and then each row in place, so the row count has to be known before the rows can be
 * read.
 */
#include "abutment/model/pile/pile_rows.h"

#include "abutment/model/tolerances.h"
#include "platform/core/archive.h"

#include <cmath>

namespace abutment {

void CPilePosition::Serialize(platform::Archive& ar) {
    // These five fields must add up to kStoredSize, 32 bytes, which the list uses to check its
    // count.
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dPosition);
    ar.Transfer(m_dInclination);
    ar.Transfer(m_nPileCount);
    ar.Transfer(m_dReduction);
}

void CPilePositionArr::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    std::int32_t count = GetRowCount();
    ar.Transfer(count);
    ar.Transfer(m_nSymmetric);
    ar.Transfer(m_dLength);
    if (ar.IsStoring() || m_nVersion >= 1)
        ar.Transfer(m_nReductionsDiffer);
    else
        m_nReductionsDiffer = 0;
    if (ar.IsLoading()) {
        // Dividing the bytes left avoids an overflowing product: 100 bytes can hold at most 3
        // rows.
        if (count < 0 || static_cast<std::size_t>(count) > ar.Remaining() / CPilePosition::kStoredSize)
            platform::ThrowArchive(platform::ArchiveException::Cause::EndOfFile, "pile rows");
        m_rows.assign(static_cast<std::size_t>(count), CPilePosition{});
    }
    for (CPilePosition& row : m_rows) row.Serialize(ar);
    m_nVersion = kCurrentVersion;
}

const CPilePosition* CPilePositionArr::GetRow(int index) const {
    return index >= 0 && index < GetRowCount() ? &m_rows[static_cast<std::size_t>(index)] : nullptr;
}

CPilePosition* CPilePositionArr::GetRow(int index) {
    return index >= 0 && index < GetRowCount() ? &m_rows[static_cast<std::size_t>(index)] : nullptr;
}

// Rows that remain keep their values; shrinking drops them from the end.
void CPilePositionArr::SetRowCount(int count) { m_rows.resize(count > 0 ? static_cast<std::size_t>(count) : 0u); }

void CPilePositionArr::UpdateReductionsDiffer() {
    m_nReductionsDiffer = 0;
    for (const CPilePosition& row : m_rows) {
        // An empty list never reaches front(), and its flag stays 0.
        if (std::fabs(row.m_dReduction - m_rows.front().m_dReduction) > tolerance::kFactor) m_nReductionsDiffer = 1;
    }
}

}  // namespace abutment
