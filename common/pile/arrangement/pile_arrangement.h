#pragma once
// The plan layout of the piles of a pile foundation as the pile-foundation model holds it: pile
// rows along the two plan axes, which crossings of rows carry a pile, the pile diameter, and per
// row its pile count, inclination and group-pile reduction factor.
//
// Axis 0 holds the rows placed along the bridge axis, axis 1 the rows across it; every accessor
// reads axis 1 for a non-zero axis argument. The pile at the crossing of row i of axis 0 and row j
// of axis 1 stands there when bit (j mod 8) of byte i × (bytes per bitmap row) + j div 8 of the
// presence bitmap is set.

#include "common/pile/arrangement/pile_position.h"
#include "common/pile/arrangement/pile_row_layout.h"
#include "platform/core/persistent_object.h"

#include <cstdint>
#include <vector>

namespace platform {
class Archive;
}

class CPileArrangement : public platform::PersistentObject, public PileRowLayout {
    ZW_DECLARE_PERSISTENT()

public:
    // Three ints, the diameter, the two row lists inline, int32 bytes per bitmap row, then the bitmap
    // (axis-0 rows × bytes per row bytes, none when that is 0). No object version. Reading checks
    // the bitmap against the rows before anything is allocated: a bitmap row narrower than the
    // axis-1 rows need, a bitmap larger than the bytes left, or a row with more piles than it has
    // crossings is a damaged document.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileArrangement& other);

    int GetRowCount(int axis) const override;
    // Pile count and coordinate of a row; 0 for a row the axis does not have.
    int GetPileCountInRow(int axis, int row) const override;
    double GetRowPosition(int axis, int row) const;
    // Copies the row into out: 1, or 0 with out unchanged for a row the axis does not have.
    int GetRow(int axis, int row, CPilePosition& out) const;
    // Ignored for a row the axis does not have.
    void SetRowReduction(int axis, int row, double factor);

    // 1 when a pile stands at the crossing; 0 outside the grid and outside the bitmap.
    int IsPilePresent(int row0, int row1) const;
    // Index, in the other axis, of the first / last crossing of the row that carries a pile; 0 when
    // none does.
    int FindFirstPileInLine(int axis, int row) const;
    int FindLastPileInLine(int axis, int row) const;

    // Reduction factor of one row: 1 − 0.2 (2.5 − L/D) with the pile spacing L and the diameter D,
    // at most 1; −1 for a row without piles, 1 for a row of one pile or without a diameter.
    double CalcGroupReduction(int axis, int row) const;
    // Stores the factors of every row of an axis (both axes for a negative argument), each times the
    // mean factor of the other axis' rows that have piles.
    void SetGroupReductions(int axis);

    CPilePositionArr& GetRows(int axis) { return axis != 0 ? m_rows1 : m_rows0; }
    const CPilePositionArr& GetRows(int axis) const { return axis != 0 ? m_rows1 : m_rows0; }
    const std::vector<std::uint8_t>& GetBitmap() const { return m_bitmap; }
    std::int32_t GetBytesPerBitmapRow() const { return m_nBytesPerRow; }
    // Replaces the bitmap by an empty one of axis-0 rows × bytesPerRow bytes (for building layouts).
    void ResetBitmap(std::int32_t bytesPerRow);
    void SetPilePresent(int row0, int row1, bool present);

    std::int32_t m_nLayoutValue1 = 0;  // stored and copied only
    std::int32_t m_nTotalPileCount = 0;
    std::int32_t m_nLayoutValue2 = 0;  // stored and copied only
    double m_dDiameter = 0.0;          // mm

private:
    // Index of the bitmap byte of a crossing and its bit; false outside the grid or the bitmap.
    bool LocateBit(int row0, int row1, std::size_t& byte, unsigned& bit) const;
    void CheckLoadedLayout(std::size_t bytesLeft) const;

    CPilePositionArr m_rows0;
    CPilePositionArr m_rows1;
    std::int32_t m_nBytesPerRow = 0;
    std::vector<std::uint8_t> m_bitmap;  // axis-0 rows × bytes per row, or empty
};
