#include "pier/model/pile/tarvo_pile_arrangement.h"

#include "common/model/text/design_rounding.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <cmath>

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CTarvoPileArrangement, platform::PersistentObject, 0)

namespace {

using platform::ArchiveException;

std::size_t PileBitmapSize(std::int64_t rows0, std::int64_t bytesPerRow) {
    if (rows0 <= 0 || bytesPerRow <= 0) return 0;
    return static_cast<std::size_t>(rows0 * bytesPerRow);
}

// The bytes per bitmap row that the program gives to an axis-1 row count: (count − 1) / 8 + 1.
std::int32_t BytesPerBitmapRow(int rows1) { return (rows1 - 1) / 8 + 1; }

}  // namespace

void CTarvoPileArrangement::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 2;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nTotalPileCount);
    ar.Transfer(m_dDiameter);
    if (ar.IsStoring() || m_nVersion >= 2)
        ar.Transfer(m_dPileLength);
    else
        m_dPileLength = 0.0;
    m_rows[0].Serialize(ar);
    m_rows[1].Serialize(ar);
    ar.Transfer(m_nBytesPerRow);
    if (ar.IsStoring()) {
        m_bitmap.resize(PileBitmapSize(GetRowCount(0), m_nBytesPerRow));
        if (!m_bitmap.empty()) ar.Write(m_bitmap.data(), m_bitmap.size());
        ar << m_strName;
        return;
    }
    m_bitmap.clear();
    CheckLoadedLayout(ar.Remaining());
    m_bitmap.resize(PileBitmapSize(GetRowCount(0), m_nBytesPerRow));
    if (!m_bitmap.empty()) ar.Read(m_bitmap.data(), m_bitmap.size());
    if (m_nVersion >= 1)
        ar >> m_strName;
    else
        m_strName.clear();
}

void CTarvoPileArrangement::CheckLoadedLayout(std::size_t bytesLeft) const {
    const int rows0 = GetRowCount(0);
    const int rows1 = GetRowCount(1);
    // No bitmap (0 bytes per row) marks no pile; otherwise a bitmap row is as wide as the program
    // makes it for the axis-1 rows, a bit for each.
    if (m_nBytesPerRow != 0 && m_nBytesPerRow != BytesPerBitmapRow(rows1))
        platform::ThrowArchive(ArchiveException::Cause::Generic, "pile bitmap row does not fit the pile rows");
    if (PileBitmapSize(rows0, m_nBytesPerRow) > bytesLeft)
        platform::ThrowArchive(ArchiveException::Cause::EndOfFile, "pile bitmap");
    // The reaction tables are sized by the row pile counts: a row cannot hold more piles than it
    // crosses rows of the other axis.
    for (int axis = 0; axis < 2; ++axis) {
        const int crossings = GetRowCount(axis == 0 ? 1 : 0);
        for (const CTarvoPilePosition& row : m_rows[static_cast<std::size_t>(axis)].m_rows) {
            if (row.m_nPileCount > crossings)
                platform::ThrowArchive(ArchiveException::Cause::Generic, "more piles than crossings in a pile row");
        }
    }
}

int CTarvoPileArrangement::GetRowCount(int axis) const { return Rows(axis).GetRowCount(); }

void CTarvoPileArrangement::SetRowCount(int axis, int count) {
    if (count < 0) count = 0;
    const int old = GetRowCount(axis);
    Rows(axis).SetSize(count);
    if (axis != 0) m_nBytesPerRow = BytesPerBitmapRow(count);
    if (count == old) return;
    SetAllPresent();
    SpaceEvenly(axis, 0);
}

double CTarvoPileArrangement::GetRowPosition(int axis, int row) const {
    const CTarvoPilePosition* r = Rows(axis).GetRow(row);
    return r ? r->m_dPosition : 0.0;
}

void CTarvoPileArrangement::SetRowPosition(int axis, int row, double value) {
    if (CTarvoPilePosition* r = Rows(axis).GetRow(row)) r->m_dPosition = value;
}

double CTarvoPileArrangement::GetRowInclination(int axis, int row) const {
    const CTarvoPilePosition* r = Rows(axis).GetRow(row);
    return r ? r->m_dInclination : 0.0;
}

void CTarvoPileArrangement::SetRowInclination(int axis, int row, double value) {
    if (CTarvoPilePosition* r = Rows(axis).GetRow(row)) r->m_dInclination = value;
}

int CTarvoPileArrangement::GetPileCountInRow(int axis, int row) const {
    const CTarvoPilePosition* r = Rows(axis).GetRow(row);
    return r ? r->m_nPileCount : 0;
}

void CTarvoPileArrangement::SetPileCountInRow(int axis, int row, int value) {
    if (CTarvoPilePosition* r = Rows(axis).GetRow(row)) r->m_nPileCount = value;
}

double CTarvoPileArrangement::GetRowHeadLevel(int axis, int row) const {
    const CTarvoPilePosition* r = Rows(axis).GetRow(row);
    return r ? r->m_dHeadLevel : 0.0;
}

void CTarvoPileArrangement::SetRowHeadLevel(int axis, int row, double value) {
    if (CTarvoPilePosition* r = Rows(axis).GetRow(row)) r->m_dHeadLevel = value;
}

int CTarvoPileArrangement::GetRow(int axis, int row, CTarvoPilePosition& out) const {
    const CTarvoPilePosition* r = Rows(axis).GetRow(row);
    if (!r) return 0;
    out.CopyFrom(*r);
    return 1;
}

void CTarvoPileArrangement::UpdateLevelsDiffer(int axis) {
    CTarvoPilePositionArr& rows = Rows(axis);
    rows.m_bLevelsDiffer = 0;
    for (const CTarvoPilePosition& row : rows.m_rows) {
        if (std::fabs(row.m_dHeadLevel - rows.m_rows.front().m_dHeadLevel) > 0.0001) {
            rows.m_bLevelsDiffer = 1;
            return;
        }
    }
}

bool CTarvoPileArrangement::LocateBit(int row0, int row1, std::size_t& byte, unsigned& bit) const {
    if (row0 < 0 || row0 >= GetRowCount(0) || row1 < 0 || row1 >= GetRowCount(1)) return false;
    if (row1 / 8 >= m_nBytesPerRow) return false;
    byte = static_cast<std::size_t>(row0) * static_cast<std::size_t>(m_nBytesPerRow) + static_cast<std::size_t>(row1 / 8);
    bit = static_cast<unsigned>(row1 % 8);
    return byte < m_bitmap.size();
}

int CTarvoPileArrangement::IsPilePresent(int row0, int row1) const {
    std::size_t byte = 0;
    unsigned bit = 0;
    if (!LocateBit(row0, row1, byte, bit)) return 0;
    return (m_bitmap[byte] >> bit) & 1u;
}

int CTarvoPileArrangement::TogglePile(int row0, int row1) {
    std::size_t byte = 0;
    unsigned bit = 0;
    if (!LocateBit(row0, row1, byte, bit)) return 0;
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    const bool present = (m_bitmap[byte] & mask) != 0;
    const int step = present ? -1 : 1;
    m_nTotalPileCount += step;
    Rows(0).GetRow(row0)->m_nPileCount += step;
    Rows(1).GetRow(row1)->m_nPileCount += step;
    m_bitmap[byte] = static_cast<std::uint8_t>(m_bitmap[byte] ^ mask);
    return present ? 0 : 1;
}

void CTarvoPileArrangement::ToggleMirrored(int row0, int row1) {
    const int state = IsPilePresent(row0, row1);
    const int mirror0 = GetRowCount(0) - row0 - 1;
    const int mirror1 = GetRowCount(1) - row1 - 1;
    auto follow = [&](int a, int b) {
        if (IsPilePresent(a, b) != state) TogglePile(a, b);
    };
    if (IsSymmetric(1)) {
        follow(row0, mirror1);
        if (IsSymmetric(0)) {
            follow(mirror0, row1);
            follow(mirror0, mirror1);
        }
    } else if (IsSymmetric(0)) {
        follow(mirror0, row1);
    }
}

int CTarvoPileArrangement::CountPiles() {
    m_nTotalPileCount = 0;
    for (int i = 0; i < GetRowCount(0); ++i) {
        int count = 0;
        for (int k = 0; k < GetRowCount(1); ++k) count += IsPilePresent(i, k);
        Rows(0).GetRow(i)->m_nPileCount = count;
        m_nTotalPileCount += count;
    }
    for (int i = 0; i < GetRowCount(1); ++i) {
        int count = 0;
        for (int k = 0; k < GetRowCount(0); ++k) count += IsPilePresent(k, i);
        Rows(1).GetRow(i)->m_nPileCount = count;
    }
    return m_nTotalPileCount;
}

void CTarvoPileArrangement::SpaceEvenly(int axis, int resetInclination) {
    CTarvoPilePositionArr& rows = Rows(axis);
    const int n = rows.GetRowCount();
    const double span = rows.m_dSpan;
    const double d = m_dDiameter;
    double s = 0.0;
    if (n >= 2) s = span > 2.0 * d ? (span - 2.0 * d) / (n - 1) : span / (n + 1);
    const int m = n / 2;
    auto place = [&](int row, double coordinate) { rows.GetRow(row)->m_dPosition = RoundDesignValue(coordinate, 3); };
    if (n % 2 == 0) {
        for (int i = 0; i < m; ++i) {
            place(m + i, s / 2.0 + s * i);
            place(m - 1 - i, -(s / 2.0 + s * i));
        }
    } else {
        place(m, 0.0);
        for (int i = 1; i <= m; ++i) {
            place(m + i, s * i);
            place(m - i, -s * i);
        }
    }
    if (resetInclination != 0)
        for (CTarvoPilePosition& row : rows.m_rows) row.m_dInclination = 0.0;
}

int CTarvoPileArrangement::SetAllPresent() {
    m_bitmap.assign(PileBitmapSize(GetRowCount(0), m_nBytesPerRow), 0xFF);
    return 1;
}

void CTarvoPileArrangement::ResetLayout() {
    SetAllPresent();
    CountPiles();
    SpaceEvenly(0, 1);
    SpaceEvenly(1, 1);
}

int CTarvoPileArrangement::CheckImported(const std::string& kind, const std::string& title,
                                         const CTarvoPileArrangement& other, int takeInclinations) {
    auto mismatch = [&](const std::string& detail) {
        platform::ShowMessage(kind + "\nﾌｧｲﾙ表題 :" + title + "\n\n次のﾃﾞｰﾀが一致しません\n" + detail,
                              platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return 0;
    };
    if (std::fabs(m_dDiameter - other.m_dDiameter) > 0.0001)
        return mismatch("杭径 : " + FormatNumberTrimmed("%20.3f", m_dDiameter) + " m(元ﾃﾞｰﾀ) ≠ " +
                        FormatNumberTrimmed("%20.3f", other.m_dDiameter) + " m(入力ﾃﾞｰﾀ)");
    for (int axis = 0; axis < 2; ++axis) {
        const std::string axisName = GetDirectionName(axis, 1);
        const int count = GetRowCount(axis);
        if (count != other.GetRowCount(axis))
            return mismatch(axisName + "杭列数 : " + std::to_string(count) + "(元ﾃﾞｰﾀ) ≠ " +
                            std::to_string(other.GetRowCount(axis)) + "(入力ﾃﾞｰﾀ)");
        for (int row = 0; row < count; ++row) {
            const CTarvoPilePosition& mine = *Rows(axis).GetRow(row);
            const CTarvoPilePosition& theirs = *other.Rows(axis).GetRow(row);
            if (mine.IsSameRow(theirs)) continue;
            return mismatch(axisName + " " + std::to_string(row + 1) + "列 : " +
                            FormatNumberTrimmed("%20.3f", mine.m_dPosition) + "[" + std::to_string(mine.m_nPileCount) +
                            "本](元ﾃﾞｰﾀ) ≠ " + FormatNumberTrimmed("%20.3f", theirs.m_dPosition) + "[" +
                            std::to_string(theirs.m_nPileCount) + "本](入力ﾃﾞｰﾀ)");
        }
    }
    if (takeInclinations != 0) {
        for (int axis = 0; axis < 2; ++axis)
            for (int row = 0; row < GetRowCount(axis); ++row)
                SetRowInclination(axis, row, other.GetRowInclination(axis, row));
    }
    return 1;
}

}  // namespace pier
