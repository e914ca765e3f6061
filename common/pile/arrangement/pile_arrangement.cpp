/*
 * Keeps the pile grid as two row lists plus a bitmap of occupied crossings, and derives from them
 * the group factor stored in each row. Loading fills the rows first, since the bitmap's size and
 * checks depend on their counts. Single crossings are read and written through LocateBit.
 * SetGroupReductions drives the factor calculation through CalcGroupReduction, which combines a
 * row's stored pile count with the outermost piles marked in the bitmap. No method here
 * synchronises those counts with the marks, so code that changes one must update the other.
 */
#include "common/pile/arrangement/pile_arrangement.h"

#include "common/model/text/design_rounding.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CPileArrangement, platform::PersistentObject, 0)

namespace {

using platform::ArchiveException;

// Non-positive arguments give 0 before the casts, because a negative value cast to size_t would
// become a huge size.
std::size_t BitmapSize(int rows0, std::int32_t bytesPerRow) {
    if (rows0 <= 0 || bytesPerRow <= 0) return 0;
    return static_cast<std::size_t>(rows0) * static_cast<std::size_t>(bytesPerRow);
}

}  // namespace

void CPileArrangement::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nLayoutValue1);
    ar.Transfer(m_nTotalPileCount);
    ar.Transfer(m_nLayoutValue2);
    ar.Transfer(m_dDiameter);
    m_rows0.Serialize(ar);
    m_rows1.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nBytesPerRow;
        // The rows can be edited through GetRows without touching the bitmap, so it is fitted here
        // to the size a reader will compute from the row count and width. Added bytes are zero,
        // meaning no pile.
        m_bitmap.resize(BitmapSize(m_rows0.GetRowCount(), m_nBytesPerRow));
        if (!m_bitmap.empty()) ar.Write(m_bitmap.data(), m_bitmap.size());
        return;
    }
    ar >> m_nBytesPerRow;
    m_bitmap.clear();
    // Must run after both row lists and the width are read and before the resize, so that a
    // damaged size is refused without allocating. The bytes left then cover the bitmap and
    // whatever follows it.
    CheckLoadedLayout(ar.Remaining());
    m_bitmap.resize(BitmapSize(m_rows0.GetRowCount(), m_nBytesPerRow));
    if (!m_bitmap.empty()) ar.Read(m_bitmap.data(), m_bitmap.size());
}

void CPileArrangement::CheckLoadedLayout(std::size_t bytesLeft) const {
    const int rows0 = m_rows0.GetRowCount();
    const int rows1 = m_rows1.GetRowCount();
    if (rows0 > 0 && m_nBytesPerRow < 0)
        platform::ThrowArchive(ArchiveException::Cause::Generic, "negative bitmap row width");
    // A bitmap row holds one bit per axis-1 row; no bitmap at all means no pile is marked.
    const std::int64_t neededPerRow = (static_cast<std::int64_t>(rows1) + 7) / 8;
    if (rows0 > 0 && m_nBytesPerRow > 0 && m_nBytesPerRow < neededPerRow)
        platform::ThrowArchive(ArchiveException::Cause::Generic, "bitmap row narrower than the pile rows");
    if (BitmapSize(rows0, m_nBytesPerRow) > bytesLeft)
        platform::ThrowArchive(ArchiveException::Cause::EndOfFile, "pile bitmap");
    // A row cannot hold more piles than it crosses rows of the other axis; the reaction tables are
    // sized by these counts.
    for (const CPilePosition& row : m_rows0.m_rows) {
        if (row.m_nPileCount > rows1)
            platform::ThrowArchive(ArchiveException::Cause::Generic, "more piles than crossings in a row");
    }
    for (const CPilePosition& row : m_rows1.m_rows) {
        if (row.m_nPileCount > rows0)
            platform::ThrowArchive(ArchiveException::Cause::Generic, "more piles than crossings in a row");
    }
}

void CPileArrangement::CopyFrom(const CPileArrangement& other) {
    if (&other == this) return;
    m_nLayoutValue1 = other.m_nLayoutValue1;
    m_nTotalPileCount = other.m_nTotalPileCount;
    m_nLayoutValue2 = other.m_nLayoutValue2;
    m_dDiameter = other.m_dDiameter;
    m_rows0.CopyFrom(other.m_rows0);
    m_rows1.CopyFrom(other.m_rows1);
    m_nBytesPerRow = other.m_nBytesPerRow;
    m_bitmap = other.m_bitmap;
    // Gives the copy a bitmap that matches its rows even when the source's rows changed after its
    // bitmap was sized.
    m_bitmap.resize(BitmapSize(m_rows0.GetRowCount(), m_nBytesPerRow));
}

int CPileArrangement::GetRowCount(int axis) const { return GetRows(axis).GetRowCount(); }

int CPileArrangement::GetPileCountInRow(int axis, int row) const {
    const CPilePosition* position = GetRows(axis).GetRow(row);
    return position ? position->m_nPileCount : 0;
}

double CPileArrangement::GetRowPosition(int axis, int row) const {
    const CPilePosition* position = GetRows(axis).GetRow(row);
    return position ? position->m_dPosition : 0.0;
}

int CPileArrangement::GetRow(int axis, int row, CPilePosition& out) const {
    const CPilePosition* position = GetRows(axis).GetRow(row);
    if (!position) return 0;
    out = *position;
    return 1;
}

void CPileArrangement::SetRowReduction(int axis, int row, double factor) {
    if (CPilePosition* position = GetRows(axis).GetRow(row)) position->m_dGroupFactor = factor;
}

// With 2 bytes per row, crossing (2, 10) lies in byte 2 × 2 + 1 = 5, bit 2. The width test keeps a
// large row1 from running into the next row's bytes, and the final size test covers rows added
// since the bitmap was last sized.
bool CPileArrangement::LocateBit(int row0, int row1, std::size_t& byte, unsigned& bit) const {
    if (row0 < 0 || row0 >= m_rows0.GetRowCount() || row1 < 0 || row1 >= m_rows1.GetRowCount()) return false;
    if (row1 / 8 >= m_nBytesPerRow) return false;
    byte = static_cast<std::size_t>(row0) * static_cast<std::size_t>(m_nBytesPerRow) + static_cast<std::size_t>(row1 / 8);
    bit = static_cast<unsigned>(row1 % 8);
    return byte < m_bitmap.size();
}

int CPileArrangement::IsPilePresent(int row0, int row1) const {
    std::size_t byte = 0;
    unsigned bit = 0;
    if (!LocateBit(row0, row1, byte, bit)) return 0;
    return (m_bitmap[byte] >> bit) & 1u;
}

// The axis-0 rows must be in place before this call, because their count sets the size; marks for
// rows added later fall outside the bitmap and are ignored.
void CPileArrangement::ResetBitmap(std::int32_t bytesPerRow) {
    m_nBytesPerRow = bytesPerRow < 0 ? 0 : bytesPerRow;
    m_bitmap.assign(BitmapSize(m_rows0.GetRowCount(), m_nBytesPerRow), 0);
}

void CPileArrangement::SetPilePresent(int row0, int row1, bool present) {
    std::size_t byte = 0;
    unsigned bit = 0;
    if (!LocateBit(row0, row1, byte, bit)) return;
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    if (present) m_bitmap[byte] |= mask; else m_bitmap[byte] &= static_cast<std::uint8_t>(~mask);
}

int CPileArrangement::FindFirstPileInLine(int axis, int row) const {
    // The line is walked along the other axis, so that axis gives the number of crossings, and the
    // argument order of IsPilePresent swaps with it.
    const int crossings = GetRowCount(axis != 0 ? 0 : 1);
    for (int i = 0; i < crossings; ++i) {
        if (axis != 0 ? IsPilePresent(i, row) : IsPilePresent(row, i)) return i;
    }
    return 0;
}

int CPileArrangement::FindLastPileInLine(int axis, int row) const {
    const int crossings = GetRowCount(axis != 0 ? 0 : 1);
    for (int i = crossings - 1; i >= 0; --i) {
        if (axis != 0 ? IsPilePresent(i, row) : IsPilePresent(row, i)) return i;
    }
    return 0;
}

double CPileArrangement::CalcGroupReduction(int axis, int row) const {
    const int n = GetPileCountInRow(axis, row);
    if (n < 1) return -1.0;
    // Returning here also keeps the division by n - 1 below from dividing by zero.
    if (n == 1) return 1.0;
    const int other = axis != 0 ? 0 : 1;
    const double first = GetRowPosition(other, FindFirstPileInLine(axis, row));
    const double last = GetRowPosition(other, FindLastPileInLine(axis, row));
    // Mean spacing between the outermost marked piles, so unequal gaps are averaged. The divisor
    // comes from the row's stored count, not from the bits set between them.
    const double spacing = (last - first) / (n - 1);
    // The diameter is held in mm and the row positions in m.
    const double diameter = m_dDiameter * 0.001;
    // Without a diameter the spacing ratio grows without bound: no reduction, rather than a factor
    // that is not a number.
    if (!(diameter > 0.0)) return 1.0;
    // The factor reaches 1 at a spacing of 2.5 diameters. Three piles over 4 m with a 1000 mm
    // diameter have a spacing of 2 m, a ratio of 2 and a factor of 1 - 0.2 × 0.5 = 0.9.
    const double factor = 1.0 - 0.2 * (2.5 - spacing / diameter);
    return factor > 1.0 ? 1.0 : factor;
}

// CalcGroupReduction does not read the stored factors, so when both axes are done the second pass
// is unaffected by what the first one wrote.
void CPileArrangement::SetGroupReductions(int axis) {
    for (int k = 0; k < 2; ++k) {
        if (axis >= 0 && (axis != 0 ? 1 : 0) != k) continue;
        const int other = k == 0 ? 1 : 0;
        double sum = 0.0;
        int counted = 0;
        for (int r = 0; r < GetRowCount(other); ++r) {
            const double c = CalcGroupReduction(other, r);
            // Rows without piles return -1 and must stay out of both the sum and the count.
            if (c > 0.0) {
                sum += c;
                ++counted;
            }
        }
        const double mean = counted > 0 ? RoundDesignValue(sum / counted, 3) : 1.0;
        for (int r = 0; r < GetRowCount(k); ++r) {
            const double c = CalcGroupReduction(k, r);
            // A row without piles takes 1 here, so it ends up with the other axis' mean alone. A
            // row factor of 0.9 with a mean of 0.95 is stored as 0.855.
            const double d = c >= 0.0 ? RoundDesignValue(c, 3) : 1.0;
            SetRowReduction(k, r, RoundDesignValue(d * mean, 3));
        }
    }
}
