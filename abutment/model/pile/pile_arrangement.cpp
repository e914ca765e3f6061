/*
 * Keeps the pile grid as two row lists and a bit mask, and spaces the rows along each axis. The
 * mask decides where piles stand, while the total and the counts in the row and column records are
 * copies that TogglePile adjusts and CountPiles rebuilds. Single crossings are read and flipped
 * through Locate, which turns a row and column into a byte and bit. After SetRowCount has changed
 * a count, CountPiles must run before the stored counts are used; MirrorPile is meant to follow a
 * toggle.
 */
#include "abutment/model/pile/pile_arrangement.h"

#include "common/model/text/design_rounding.h"
#include "platform/core/archive.h"

namespace abutment {

using platform::ArchiveException;

// 8 columns need 1 byte and 9 need 2. For 0 columns, -1 / 8 truncates to 0, which gives 1.
std::int32_t MaskBytesPerRow(int columns) { return (columns - 1) / 8 + 1; }

namespace {
std::size_t PileMaskSize(int rows, std::int32_t bytesPerRow) {
    // Both factors are widened before the product so that it is not formed in int.
    return rows > 0 && bytesPerRow > 0 ? static_cast<std::size_t>(rows) * static_cast<std::size_t>(bytesPerRow) : 0u;
}
}  // namespace

void CPileArrangement::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nPileCount);
    ar.Transfer(m_dDiameter);
    m_rows.Serialize(ar);
    m_columns.Serialize(ar);
    ar.Transfer(m_nBytesPerRow);
    if (ar.IsStoring()) {
        // Fits the mask to the size the reader will work out from the row count and width. Bytes
        // added here are 0, meaning no pile.
        m_mask.resize(PileMaskSize(m_rows.GetRowCount(), m_nBytesPerRow));
        if (!m_mask.empty()) ar.Write(m_mask.data(), m_mask.size());
        ar << m_strTitle;
    } else {
        m_mask.clear();
        // Needs both row lists and the mask width already read, and must come before the resize so
        // that a bad size is refused before memory is taken for it.
        CheckLoadedLayout(ar.Remaining());
        m_mask.resize(PileMaskSize(m_rows.GetRowCount(), m_nBytesPerRow));
        if (!m_mask.empty()) ar.Read(m_mask.data(), m_mask.size());
        // Version 0 data ends with the mask; reading a title there would eat into whatever
        // follows.
        if (m_nVersion >= 1) ar >> m_strTitle;
    }
    m_nVersion = kCurrentVersion;
}

void CPileArrangement::CheckLoadedLayout(std::size_t bytesLeft) const {
    const int rows = m_rows.GetRowCount();
    const int columns = m_columns.GetRowCount();
    // The program stores 0 before the columns were ever set, else the width the columns need.
    if (m_nBytesPerRow != 0 && m_nBytesPerRow != MaskBytesPerRow(columns))
        platform::ThrowArchive(ArchiveException::Cause::Generic, "pile mask row width does not fit the columns");
    if (PileMaskSize(rows, m_nBytesPerRow) > bytesLeft) platform::ThrowArchive(ArchiveException::Cause::EndOfFile, "pile mask");
    // A row meets each column once, so its count cannot exceed the number of columns. The counts
    // are not compared with the mask bits; CountPiles brings them into line.
    for (const CPilePosition& row : m_rows.m_rows) {
        if (row.m_nPileCount < 0 || row.m_nPileCount > columns)
            platform::ThrowArchive(ArchiveException::Cause::Generic, "more piles than crossings in a row");
    }
    for (const CPilePosition& column : m_columns.m_rows) {
        if (column.m_nPileCount < 0 || column.m_nPileCount > rows)
            platform::ThrowArchive(ArchiveException::Cause::Generic, "more piles than crossings in a column");
    }
}

int CPileArrangement::GetRowCount(int axis) const { return Rows(axis).GetRowCount(); }

int CPileArrangement::GetPileCountInRow(int axis, int index) const {
    const CPilePosition* row = Rows(axis).GetRow(index);
    return row ? row->m_nPileCount : 0;
}

double CPileArrangement::GetRowPosition(int axis, int index) const {
    const CPilePosition* row = Rows(axis).GetRow(index);
    return row ? row->m_dPosition : 0.0;
}

double CPileArrangement::GetRowInclination(int axis, int index) const {
    const CPilePosition* row = Rows(axis).GetRow(index);
    return row ? row->m_dInclination : 0.0;
}

double CPileArrangement::GetRowReduction(int axis, int index) const {
    const CPilePosition* row = Rows(axis).GetRow(index);
    return row ? row->m_dReduction : 0.0;
}

void CPileArrangement::SetRowPosition(int axis, int index, double value) {
    if (CPilePosition* row = Rows(axis).GetRow(index)) row->m_dPosition = value;
}

void CPileArrangement::SetRowInclination(int axis, int index, double value) {
    if (CPilePosition* row = Rows(axis).GetRow(index)) row->m_dInclination = value;
}

void CPileArrangement::SetRowReduction(int axis, int index, double value) {
    if (CPilePosition* row = Rows(axis).GetRow(index)) row->m_dReduction = value;
}

int CPileArrangement::GetRow(int axis, int index, CPilePosition& out) const {
    const CPilePosition* row = Rows(axis).GetRow(index);
    if (!row) return 0;
    out = *row;
    return 1;
}

bool CPileArrangement::Locate(int row, int column, std::size_t& byte, unsigned& bit) const {
    // Negative indexes have to be turned away before the casts below make them huge.
    if (row < 0 || row >= m_rows.GetRowCount() || column < 0 || column >= m_columns.GetRowCount()) return false;
    // Row 2, column 10 with 2 bytes per row gives byte 2 × 2 + 1 = 5 and bit 2.
    byte = static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nBytesPerRow) + static_cast<std::size_t>(column / 8);
    bit = static_cast<unsigned>(column & 7);
    // The width test keeps a column from reaching into the next row's bytes. The outputs may be
    // set even when the result is false, so callers must look at the result first.
    return m_nBytesPerRow > 0 && column / 8 < m_nBytesPerRow && byte < m_mask.size();
}

int CPileArrangement::IsPilePresent(int row, int column) const {
    std::size_t byte = 0;
    unsigned bit = 0;
    if (!Locate(row, column, byte, bit)) return 0;
    return (m_mask[byte] >> bit) & 1u;
}

int CPileArrangement::ResetMask() {
    // The spare bits after the last column are set too, but Locate rejects those columns, so they
    // are never counted.
    m_mask.assign(PileMaskSize(m_rows.GetRowCount(), m_nBytesPerRow), 0xFF);
    return 1;
}

int CPileArrangement::TogglePile(int row, int column) {
    std::size_t byte = 0;
    unsigned bit = 0;
    if (!Locate(row, column, byte, bit)) return -1;
    m_mask[byte] = static_cast<std::uint8_t>(m_mask[byte] ^ (1u << bit));
    // Read after the flip, so a pile now present means one was added. The counts are only stepped,
    // not recounted, and stay right only if they were right before.
    const int step = IsPilePresent(row, column) ? 1 : -1;
    m_nPileCount += step;
    m_rows.GetRow(row)->m_nPileCount += step;
    m_columns.GetRow(column)->m_nPileCount += step;
    return step > 0 ? 1 : 0;
}

int CPileArrangement::CountPiles() {
    const int rows = m_rows.GetRowCount();
    const int columns = m_columns.GetRowCount();
    int total = 0;
    for (int r = 0; r < rows; ++r) {
        int count = 0;
        // Going through IsPilePresent leaves out the spare bits that counting whole mask bytes
        // would include.
        for (int c = 0; c < columns; ++c) count += IsPilePresent(r, c);
        m_rows.GetRow(r)->m_nPileCount = count;
        total += count;
    }
    for (int c = 0; c < columns; ++c) {
        int count = 0;
        for (int r = 0; r < rows; ++r) count += IsPilePresent(r, c);
        m_columns.GetRow(c)->m_nPileCount = count;
    }
    m_nPileCount = total;
    return total;
}

void CPileArrangement::MirrorPile(int row, int column) {
    // The state after the change is the pattern to copy, so the pile itself must be toggled before
    // this call.
    const int present = IsPilePresent(row, column);
    const int mirroredRow = m_rows.GetRowCount() - row - 1;
    // Of 5 columns, column 1 mirrors to 3, and column 2 to itself.
    const int mirroredColumn = m_columns.GetRowCount() - column - 1;
    auto follow = [&](int r, int c) {
        // Flipping only on a difference leaves matching piles alone and keeps a pile on the centre
        // line from being undone by its own mirror.
        if (IsPilePresent(r, c) != present) TogglePile(r, c);
    };
    if (IsSymmetric(1)) {
        follow(row, mirroredColumn);
        // With both symmetries on, the pile has up to three partners, including the diagonally
        // opposite one.
        if (IsSymmetric(0)) {
            follow(mirroredRow, column);
            follow(mirroredRow, mirroredColumn);
        }
    } else if (IsSymmetric(0)) {
        follow(mirroredRow, column);
    }
}

void CPileArrangement::SetRowCount(int axis, int count) {
    CPilePositionArr& rows = Rows(axis);
    const int before = rows.GetRowCount();
    rows.SetRowCount(count);
    // Set before ResetMask, which sizes the mask from this width.
    if (axis != 0) m_nBytesPerRow = MaskBytesPerRow(count);
    // Compares the resulting size, as a negative count becomes 0. With the size unchanged, removed
    // piles and edited positions survive.
    if (rows.GetRowCount() != before) {
        ResetMask();
        SpaceRowsEvenly(axis, 0);
    }
}

void CPileArrangement::SpaceRowsEvenly(int axis, int resetInclinations) {
    CPilePositionArr& rows = Rows(axis);
    const int n = rows.GetRowCount();
    const double length = rows.m_dLength;
    const double edge = m_dDiameter;  // the pile diameter keeps the outer rows off the edge
    double spacing = 0.0;
    // Length 10, diameter 1 and 5 rows give 8 / 4 = 2, so the outer rows sit at ±4, one diameter
    // from the edge. On an axis too short for that, equal gaps are used instead: length 1.5 with 2
    // rows gives 0.5. A single row keeps spacing 0 and goes to the centre.
    if (n >= 2) spacing = length > 2.0 * edge ? (length - 2.0 * edge) / (n - 1) : length / (n + 1);
    auto place = [&](int index, double coordinate) {
        // No null test is needed, because the loops below only produce indexes from 0 to n - 1.
        CPilePosition* row = rows.GetRow(index);
        row->m_dPosition = RoundDesignValue(coordinate, 3);
        if (resetInclinations) row->m_dInclination = 0.0;
    };
    const int half = n / 2;
    if (n % 2 == 0) {
        for (int i = 0; i < half; ++i) {
            // No row lies on the centre: 4 rows at spacing 2 get offsets 1 and 3, filling indexes
            // 2 and 3 and, negated, 1 and 0.
            const double offset = spacing / 2.0 + spacing * i;
            place(half + i, offset);
            place(half - 1 - i, -offset);
        }
    } else {
        place(half, 0.0);
        for (int i = 1; i <= half; ++i) {
            place(half + i, spacing * i);
            place(half - i, -spacing * i);
        }
    }
}

}  // namespace abutment
