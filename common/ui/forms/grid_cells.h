#pragma once
// The summary grid of a form as its display routine writes it, without the toolkit: counts of rows
// and columns (headings included), fixed rows and columns, column widths in twips, merged rows and
// columns, and per cell its text, alignment and colours. The form's view copies it into its
// FlexGrid (ApplyGridCells).
//
// Cells are addressed as the grid control addresses them: through the current cell. SetGridCell
// selects the row, then the column, sets that cell's alignment and then its text, in this order:
// the text always goes to the cell selected just before. Colours are the grid's colour numbers
// (0x00BBGGRR); 0 is the grid's default colour.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace forms {

// Alignment codes of the grid.
inline constexpr int kAlignLeft = 1, kAlignCentre = 4, kAlignRight = 7;
// Colours of the grid.
inline constexpr std::int32_t kGridDefaultColour = 0;
inline constexpr std::int32_t kGridRed = 255;
inline constexpr std::int32_t kGridWhite = 0xFFFFFF;

struct GridCell {
    std::string text;
    int alignment = kAlignLeft;
    std::int32_t backColour = kGridDefaultColour;
    std::int32_t foreColour = kGridDefaultColour;
};

class GridCells {
public:
    // Changing the counts keeps the cells that remain inside.
    void SetRows(int rows);
    void SetCols(int cols);
    int Rows() const { return m_rows; }
    int Cols() const { return m_cols; }
    void SetFixedRows(int rows) { m_fixedRows = rows; }
    void SetFixedCols(int cols) { m_fixedCols = cols; }
    int FixedRows() const { return m_fixedRows; }
    int FixedCols() const { return m_fixedCols; }
    void SetColWidth(int col, int twips) { m_colWidths[col] = twips; }
    const std::map<int, int>& ColWidths() const { return m_colWidths; }
    void SetMergeRow(int row, bool merge) { m_mergeRows[row] = merge; }
    void SetMergeCol(int col, bool merge) { m_mergeCols[col] = merge; }
    const std::map<int, bool>& MergeRows() const { return m_mergeRows; }
    const std::map<int, bool>& MergeCols() const { return m_mergeCols; }
    // Only heading cells merge: equal values in the data cells stay apart.
    void SetMergeFixedOnly(bool fixedOnly) { m_mergeFixedOnly = fixedOnly; }
    bool MergeFixedOnly() const { return m_mergeFixedOnly; }
    // Row heights as multiples of the grid's default row height (1 for a row never set).
    void SetRowHeight(int row, int times) { m_rowHeights[row] = times; }
    int RowHeight(int row) const;
    const std::map<int, int>& RowHeights() const { return m_rowHeights; }

    // The current cell and what acts on it.
    void SetRow(int row) { m_row = row; }
    void SetCol(int col) { m_col = col; }
    int Row() const { return m_row; }
    int Col() const { return m_col; }
    void SetCellAlignment(int alignment);
    void SetText(const std::string& text);
    void SetCellBackColour(std::int32_t colour);
    void SetCellForeColour(std::int32_t colour);

    // Row, column, alignment, text, in this order.
    void SetGridCell(int row, int col, const std::string& text, int alignment);
    // A check verdict: "OK", "OUT" or "-", centred, with a red background for "OUT" and the
    // default colour for the others.
    void SetVerdictCell(int row, int col, const std::string& verdict);
    // A count of failed cases: red when at least 1, white when 0.
    void SetFailureCountCell(int row, int col, int count, int alignment = kAlignCentre);

    // The cell, or null when it lies outside the grid or was never written.
    const GridCell* Cell(int row, int col) const;
    std::string Text(int row, int col) const;
    const std::map<std::pair<int, int>, GridCell>& Cells() const { return m_cells; }

private:
    GridCell* Current();

    int m_rows = 0, m_cols = 0, m_fixedRows = 0, m_fixedCols = 0;
    int m_row = 0, m_col = 0;
    std::map<int, int> m_colWidths;
    std::map<int, bool> m_mergeRows, m_mergeCols;
    std::map<int, int> m_rowHeights;
    bool m_mergeFixedOnly = false;
    std::map<std::pair<int, int>, GridCell> m_cells;
};

}  // namespace forms
