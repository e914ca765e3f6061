#include "pier/model/pile/tarvo_pile_position.h"

#include "platform/core/archive.h"

#include <cmath>

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CTarvoPilePosition, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CTarvoPilePositionArr, platform::PersistentObject, 0)

void CTarvoPilePosition::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_dPosition);
    ar.Transfer(m_dInclination);
    ar.Transfer(m_nPileCount);
    ar.Transfer(m_dHeadLevel);
}

int CTarvoPilePosition::IsSameRow(const CTarvoPilePosition& other) const {
    return std::fabs(m_dPosition - other.m_dPosition) < 0.0001 && m_nPileCount == other.m_nPileCount ? 1 : 0;
}

void CTarvoPilePositionArr::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        m_nVersion = 1;
        ar << m_nVersion << static_cast<std::int32_t>(m_rows.size()) << m_bSymmetric << m_dSpan << m_bLevelsDiffer;
        for (CTarvoPilePosition& row : m_rows) row.Serialize(ar);
        return;
    }
    std::int32_t rowCount = 0;
    ar >> m_nVersion >> rowCount >> m_bSymmetric >> m_dSpan;
    if (m_nVersion >= 1)
        ar >> m_bLevelsDiffer;
    else
        m_bLevelsDiffer = 0;
    if (rowCount < 0) platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "negative pile row count");
    if (static_cast<std::size_t>(rowCount) > ar.Remaining() / CTarvoPilePosition::kStoredSize)
        platform::ThrowArchive(platform::ArchiveException::Cause::EndOfFile, "pile row count");
    m_rows.assign(static_cast<std::size_t>(rowCount), CTarvoPilePosition{});
    for (CTarvoPilePosition& row : m_rows) row.Serialize(ar);
}

void CTarvoPilePositionArr::SetSize(int count) {
    if (count < 0) count = 0;
    if (count == GetRowCount()) return;
    m_rows.assign(static_cast<std::size_t>(count), CTarvoPilePosition{});
}

const CTarvoPilePosition* CTarvoPilePositionArr::GetRow(int row) const {
    if (row < 0 || row >= GetRowCount()) return nullptr;
    return &m_rows[static_cast<std::size_t>(row)];
}

CTarvoPilePosition* CTarvoPilePositionArr::GetRow(int row) {
    return const_cast<CTarvoPilePosition*>(static_cast<const CTarvoPilePositionArr*>(this)->GetRow(row));
}

}  // namespace pier
