/*
 * Holds a sparse grid in which a cell comes into being at its first write through the current
 * position. Writes outside the row and column counts are dropped silently, so the counts must be
 * set before the cells are filled. The setters that take a row and column move the current
 * position and leave it there.
 */
#include "common/ui/forms/grid_cells.h"

#include <algorithm>

namespace forms {

namespace {
template <class Map, class Outside>
void EraseIf(Map& map, Outside outside) {
    // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
    for (auto it = map.begin(); it != map.end();) it = outside(it->first) ? map.erase(it) : std::next(it);
}
}  // namespace

void GridCells::SetRows(int rows) {
    m_rows = std::max(rows, 0);
    // Going from 5 rows to 3 drops the cells of rows 3 and 4. The current position is not moved,
    // and writes do nothing while it lies outside.
    EraseIf(m_cells, [this](const std::pair<int, int>& at) { return at.first >= m_rows; });
}

void GridCells::SetCols(int cols) {
    m_cols = std::max(cols, 0);
    EraseIf(m_cells, [this](const std::pair<int, int>& at) { return at.second >= m_cols; });
}

GridCell* GridCells::Current() {
    if (m_row < 0 || m_col < 0 || m_row >= m_rows || m_col >= m_cols) return nullptr;
    // Creates the cell with its defaults if absent, so setting just a colour is enough for Cell()
    // to find it.
    return &m_cells[{m_row, m_col}];
}

void GridCells::SetCellAlignment(int alignment) {
    if (GridCell* cell = Current()) cell->alignment = alignment;
}

void GridCells::SetText(const std::string& text) {
    if (GridCell* cell = Current()) cell->text = text;
}

void GridCells::SetCellBackColour(std::int32_t colour) {
    if (GridCell* cell = Current()) cell->backColour = colour;
}

void GridCells::SetCellForeColour(std::int32_t colour) {
    if (GridCell* cell = Current()) cell->foreColour = colour;
}

void GridCells::SetGridCell(int row, int col, const std::string& text, int alignment) {
    SetRow(row);
    SetCol(col);
    SetCellAlignment(alignment);
    SetText(text);
}

void GridCells::SetVerdictCell(int row, int col, const std::string& verdict) {
    SetGridCell(row, col, verdict, kAlignCentre);
    // Relies on SetGridCell having left this cell current. The default colour is written too, so a
    // cell that was red for "OUT" loses the red when its verdict changes.
    SetCellBackColour(verdict == "OUT" ? kGridRed : kGridDefaultColour);
}

void GridCells::SetFailureCountCell(int row, int col, int count, int alignment) {
    SetGridCell(row, col, std::to_string(count), alignment);
    SetCellBackColour(count >= 1 ? kGridRed : kGridWhite);
}

int GridCells::RowHeight(int row) const {
    auto it = m_rowHeights.find(row);
    return it != m_rowHeights.end() ? it->second : 1;
}

const GridCell* GridCells::Cell(int row, int col) const {
    auto it = m_cells.find({row, col});
    return it != m_cells.end() ? &it->second : nullptr;
}

std::string GridCells::Text(int row, int col) const {
    const GridCell* cell = Cell(row, col);
    return cell != nullptr ? cell->text : std::string();
}

}  // namespace forms
