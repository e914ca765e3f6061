#pragma once
// The pile layout of a pier on a pile foundation: a grid of pile rows along the bridge axis (axis 0)
// and across it (axis 1), and a presence bitmap that says at which crossings a pile stands. The pile
// at the crossing of axis-0 row a and axis-1 row b stands there when bit (b mod 8) of byte
// a × (bytes per bitmap row) + b / 8 is set. The row pile counts and the total are derived from the
// bitmap (CountPiles). The pile arrangement dialog edits it; the stability and footing
// calculations, the pile drawing lists, the quantities and the reaction tables read it.
//
// Axis arguments are 0 or 1; any value other than 0 is axis 1. Row indices outside an axis are
// answered with 0 and ignored by the setters.

#include "common/pile/arrangement/pile_row_layout.h"
#include "pier/model/pile/tarvo_pile_position.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Archive;
}

namespace pier {

class CTarvoPileArrangement : public platform::PersistentObject, public PileRowLayout {
    ZW_DECLARE_PERSISTENT()

public:
    // Version (written as 2), total, diameter, pile length (from version 2 on), the axis-0 and
    // axis-1 rows, bytes per bitmap row, the bitmap (axis-0 rows × bytes per row bytes), the name
    // (from version 1 on). Reading checks the bitmap's sizes against the rows and against the bytes
    // left, and each row's pile count against the crossings it has, before anything is allocated.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CTarvoPileArrangement& other) { *this = other; }

    int GetRowCount(int axis) const override;
    // Resizes the axis (a negative count counts as 0); axis 1 also sets the bytes per bitmap row to
    // (count − 1) / 8 + 1. When the count changed, every pile becomes present and the axis is spaced
    // evenly with its inclinations kept; the pile counts wait for CountPiles.
    void SetRowCount(int axis, int count);

    double GetRowPosition(int axis, int row) const;
    void SetRowPosition(int axis, int row, double value);
    double GetRowInclination(int axis, int row) const;
    void SetRowInclination(int axis, int row, double value);
    int GetPileCountInRow(int axis, int row) const override;
    void SetPileCountInRow(int axis, int row, int value);
    double GetRowHeadLevel(int axis, int row) const;
    void SetRowHeadLevel(int axis, int row, double value);
    // Copies the row into out: 1, or 0 with out unchanged for a row the axis does not have.
    int GetRow(int axis, int row, CTarvoPilePosition& out) const;
    // Replaces the rows of the axis and nothing else: for the layout of an imported file, which is
    // only compared with this document's (CheckImported) and never drawn or counted.
    void SetRows(int axis, std::vector<CTarvoPilePosition> rows) { Rows(axis).m_rows = std::move(rows); }
    double GetSpan(int axis) const { return Rows(axis).m_dSpan; }
    void SetSpan(int axis, double span) { Rows(axis).m_dSpan = span; }

    int IsSymmetric(int axis) const { return Rows(axis).m_bSymmetric; }
    void SetSymmetric(int axis, int value) { Rows(axis).m_bSymmetric = value; }
    // 1 when a row's pile-head level differs from the first row's by more than 0.0001.
    void UpdateLevelsDiffer(int axis);
    int GetLevelsDiffer(int axis) const { return Rows(axis).m_bLevelsDiffer; }

    // 1 when a pile stands at the crossing; 0 outside the grid or the bitmap.
    int IsPilePresent(int row0, int row1) const;
    // Switches the pile, keeping the total and both rows' counts; returns the new state (0 and
    // nothing changed outside the grid).
    int TogglePile(int row0, int row1);
    // After the dialog toggled (row0, row1): brings the mirrored crossings of the symmetric axes to
    // its state.
    void ToggleMirrored(int row0, int row1);
    // Recounts every row's piles and the total from the bitmap; returns the total.
    int CountPiles();
    // Spacing s = (L − 2D)/(n − 1) when the span L exceeds 2D, else L/(n + 1), centred on the
    // footing, coordinates to 3 decimals; resetInclination sets the axis's inclinations to 0.
    void SpaceEvenly(int axis, int resetInclination);
    // A new bitmap with every pile present; returns 1.
    int SetAllPresent();
    // Every pile present and counted, both axes spaced evenly with the inclinations reset.
    void ResetLayout();

    // Compares this arrangement (entered in this document, "元ﾃﾞｰﾀ" in the messages) with other (the
    // layout of an imported file, "入力ﾃﾞｰﾀ"): the diameter, then per axis the row count and each
    // row. The first mismatch is shown in a message with the kind text (the file's path) and the
    // file title, and 0 is returned; when everything matches, takeInclinations copies the other's
    // row inclinations into this one, and 1 is returned.
    int CheckImported(const std::string& kind, const std::string& title, const CTarvoPileArrangement& other,
                      int takeInclinations);

    std::int32_t GetBytesPerBitmapRow() const { return m_nBytesPerRow; }
    const std::vector<std::uint8_t>& GetBitmap() const { return m_bitmap; }

    std::int32_t m_nVersion = 2;
    std::int32_t m_nTotalPileCount = 0;  // "総杭本数"
    double m_dDiameter = 0.0;            // "杭径" D, m
    double m_dPileLength = 0.0;          // "杭長", m
    std::string m_strName;               // "名称"

private:
    CTarvoPilePositionArr& Rows(int axis) { return m_rows[axis != 0 ? 1 : 0]; }
    const CTarvoPilePositionArr& Rows(int axis) const { return m_rows[axis != 0 ? 1 : 0]; }
    // Byte and bit of a crossing; false outside the grid or the bitmap.
    bool LocateBit(int row0, int row1, std::size_t& byte, unsigned& bit) const;
    void CheckLoadedLayout(std::size_t bytesLeft) const;

    std::array<CTarvoPilePositionArr, 2> m_rows;
    std::int32_t m_nBytesPerRow = 0;
    std::vector<std::uint8_t> m_bitmap;  // axis-0 rows × bytes per row, or empty
};

}  // namespace pier
