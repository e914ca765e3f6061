#pragma once
// The piles of the abutment's pile foundation: rows along each axis of the footing (axis 0 the
// bridge axis, axis 1 across it), a presence mask saying which crossings carry a pile, the pile
// diameter and a title. The diameter is also the distance that even spacing keeps from the footing
// edge to the outermost row's centre, so that an edge pile stands whole on the footing with half a
// diameter of concrete beyond it (the pier's arrangement spaces its rows by the same rule).
//
// The pile at row r of axis 0 and column c of axis 1 is present when bit (c & 7) of mask byte
// r × (bytes per mask row) + c / 8 is set.

#include "abutment/model/pile/pile_rows.h"
#include "common/pile/arrangement/pile_row_layout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Archive;
}

namespace abutment {

class CPileArrangement : public PileRowLayout {
public:
    static constexpr std::int32_t kCurrentVersion = 1;

    // Version, pile count, pile diameter, both row lists, bytes per mask row, the mask (axis-0 rows
    // × bytes per row bytes), then the title (only from version 1 on when reading). Reading refuses
    // a mask row width other than the one the columns need ((columns − 1) / 8 + 1), a mask larger
    // than the bytes left, and a row with more piles than it crosses. The version is 1 afterwards.
    void Serialize(platform::Archive& ar);
    void CopyFrom(const CPileArrangement& other) { *this = other; }

    int GetRowCount(int axis) const override;
    // 0 for a row the axis does not have.
    int GetPileCountInRow(int axis, int index) const override;
    double GetRowPosition(int axis, int index) const;
    double GetRowInclination(int axis, int index) const;
    double GetRowReduction(int axis, int index) const;
    // Ignored for a row the axis does not have.
    void SetRowPosition(int axis, int index, double value);
    void SetRowInclination(int axis, int index, double value);
    // The pile drawing keeps each row's head level here (see UpdatePileHeadLevels).
    void SetRowReduction(int axis, int index, double value);
    // Copies the row into out: 1, or 0 (out unchanged) for a row the axis does not have.
    int GetRow(int axis, int index, CPilePosition& out) const;
    int IsSymmetric(int axis) const { return Rows(axis).m_nSymmetric; }
    void SetSymmetric(int axis, int flag) { Rows(axis).m_nSymmetric = flag; }
    int GetReductionsDiffer(int axis) const { return Rows(axis).m_nReductionsDiffer; }
    void UpdateReductionsDiffer(int axis) { Rows(axis).UpdateReductionsDiffer(); }
    double GetAxisLength(int axis) const { return Rows(axis).m_dLength; }
    void SetAxisLength(int axis, double length) { Rows(axis).m_dLength = length; }

    // 1 when a pile stands at the crossing; 0 outside the grid.
    int IsPilePresent(int row, int column) const;
    // Frees the mask and makes one with every pile present; returns 1.
    int ResetMask();
    // Flips the pile: a removed pile lowers the total and the counts of its row and column and gives
    // 0, an added one raises them and gives 1; -1 outside the grid.
    int TogglePile(int row, int column);
    // Recounts the piles of every row and column into the row records; stores and returns the total.
    int CountPiles();
    // Keeps the arrangement symmetric after the pile at (row, column) changed (see the .cpp).
    void MirrorPile(int row, int column);
    // Resizes the axis's rows; for axis 1 the mask row width follows. A changed count resets the
    // mask (the counts are not recounted) and spaces that axis evenly, inclinations kept.
    void SetRowCount(int axis, int count);
    // Spaces the rows of the axis evenly about the footing centre (see the .cpp), coordinates
    // rounded to 3 decimals; resetInclinations sets their inclinations to 0.
    void SpaceRowsEvenly(int axis, int resetInclinations);

    std::int32_t GetBytesPerMaskRow() const { return m_nBytesPerRow; }
    const std::vector<std::uint8_t>& GetMask() const { return m_mask; }

    std::int32_t m_nVersion = kCurrentVersion;
    std::int32_t m_nPileCount = 0;
    // Pile diameter D, m; the edge distance of even spacing (SpaceRowsEvenly). The file holds it in
    // the double after the pile count.
    double m_dDiameter = 0.0;
    std::string m_strTitle;

private:
    CPilePositionArr& Rows(int axis) { return axis != 0 ? m_columns : m_rows; }
    const CPilePositionArr& Rows(int axis) const { return axis != 0 ? m_columns : m_rows; }
    // Mask byte and bit of a crossing; false outside the grid or the mask.
    bool Locate(int row, int column, std::size_t& byte, unsigned& bit) const;
    void CheckLoadedLayout(std::size_t bytesLeft) const;

    CPilePositionArr m_rows;     // axis 0
    CPilePositionArr m_columns;  // axis 1
    std::int32_t m_nBytesPerRow = 0;
    std::vector<std::uint8_t> m_mask;
};

// (columns − 1) / 8 + 1, in the integer arithmetic that the program stores it with (1 for none).
std::int32_t MaskBytesPerRow(int columns);

}  // namespace abutment
