/*
 * Reads and writes the pile rows of one axis, each list storing its header before its rows. Older
 * records are brought up to version 1 while loading, so the rest of the program sees a single
 * layout. Row access is bounds-checked in the const GetRow, which the other overload reuses.
 */
#include "common/pile/arrangement/pile_position.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPilePosition, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPilePositionArr, platform::PersistentObject, 0)

void CPilePosition::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dPosition);
    ar.Transfer(m_dInclination);
    ar.Transfer(m_nPileCount);
    // The version has been transferred by now and decides whether the stream holds a factor;
    // reading one from a version-0 row would shift everything after it.
    if (ar.IsStoring() || m_nVersion >= 1) ar.Transfer(m_dGroupFactor);
    else m_dGroupFactor = 1.0;
    m_nVersion = 1;
}

void CPilePositionArr::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        m_nVersion = 1;
        ar << m_nVersion << static_cast<std::int32_t>(m_rows.size()) << m_nAxisValue << m_dAxisValue << m_bInclined;
        for (CPilePosition& row : m_rows) row.Serialize(ar);
        return;
    }
    std::int32_t rowCount = 0;
    ar >> m_nVersion >> rowCount >> m_nAxisValue >> m_dAxisValue;
    if (m_nVersion >= 1) ar >> m_bInclined;
    if (rowCount < 0) platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "negative pile row count");
    // Dividing the bytes left avoids an overflowing product. A stored row takes at least 24 bytes,
    // so 100 bytes left allow at most 4 rows.
    if (static_cast<std::size_t>(rowCount) > ar.Remaining() / CPilePosition::kMinStoredSize)
        platform::ThrowArchive(platform::ArchiveException::Cause::EndOfFile, "pile row count");
    m_rows.assign(static_cast<std::size_t>(rowCount), CPilePosition{});
    for (CPilePosition& row : m_rows) row.Serialize(ar);
    // Needs the inclinations, so it can run only after the rows are loaded.
    if (m_nVersion < 1) UpdateInclinedFlag();
    m_nVersion = 1;
}

void CPilePositionArr::UpdateInclinedFlag() {
    m_bInclined = 0;
    for (const CPilePosition& row : m_rows) {
        if (row.m_dInclination != 0.0) {
            m_bInclined = 1;
            return;
        }
    }
}

void CPilePositionArr::CopyFrom(const CPilePositionArr& other) {
    if (&other == this) return;
    m_nVersion = other.m_nVersion;
    m_nAxisValue = other.m_nAxisValue;
    m_dAxisValue = other.m_dAxisValue;
    m_bInclined = other.m_bInclined;
    m_rows = other.m_rows;
}

const CPilePosition* CPilePositionArr::GetRow(int row) const {
    if (row < 0 || row >= GetRowCount()) return nullptr;
    return &m_rows[static_cast<std::size_t>(row)];
}

CPilePosition* CPilePositionArr::GetRow(int row) {
    // The cast is valid because this overload runs on a non-const object.
    return const_cast<CPilePosition*>(static_cast<const CPilePositionArr*>(this)->GetRow(row));
}
