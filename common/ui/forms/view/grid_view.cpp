/*
 * Copies a form's grid description into the grid control, with redrawing held back until
 * everything is set. The row and column counts go in first, because the sizes, cells and merges
 * that follow refer to rows and columns by index.
 */
#include "common/ui/forms/view/grid_view.h"

#include <algorithm>

#include "common/ui/forms/grid_cells.h"
#include "platform/ui/flex_grid.h"

namespace forms {

namespace {
// The grid's colour number 0x00BBGGRR; 0 gives the grid's default colour back.
wxColour GridColour(std::int32_t colour) {
    // The low byte is red: 0x000000FF gives pure red.
    return colour == kGridDefaultColour ? wxNullColour : platform::ColourFromBgr(colour);
}
}  // namespace

void ApplyGridCells(const GridCells& cells, platform::FlexGrid& grid) {
    grid.SetRedraw(false);
    grid.SetRows(cells.Rows());
    grid.SetCols(cells.Cols());
    grid.SetFixedRows(cells.FixedRows());
    grid.SetFixedCols(cells.FixedCols());
    for (const auto& [col, twips] : cells.ColWidths()) grid.SetColWidthTwips(col, twips);
    // Heights are multiples of the default row: 2 doubles it, while 0 or less counts as 1. Rows
    // outside the grid are skipped.
    for (const auto& [row, times] : cells.RowHeights())
        if (row >= 0 && row < grid.Rows()) grid.SetRowSize(row, grid.GetDefaultRowSize() * std::max(times, 1));
    for (const auto& [at, cell] : cells.Cells()) {
        // The alignment number is cast unchanged, so the cells must use FlexAlignment's own
        // values.
        grid.SetGridCell(at.first, at.second, cell.text, static_cast<platform::FlexAlignment>(cell.alignment));
        grid.SetCellBackColour(at.first, at.second, GridColour(cell.backColour));
        grid.SetCellForeColour(at.first, at.second, GridColour(cell.foreColour));
    }
    grid.SetMergeFixedOnly(cells.MergeFixedOnly());
    for (const auto& [row, merge] : cells.MergeRows()) grid.SetMergeRow(row, merge);
    for (const auto& [col, merge] : cells.MergeCols()) grid.SetMergeCol(col, merge);
    grid.SetRedraw(true);
    grid.ForceRefresh();
}

}  // namespace forms
