/*
 * Writes a list of shear-bar ranges into a grid: ShowShearBarGrid sets up the whole grid once, and
 * FillShearBarRows rewrites only the rows below the headings. The second relies on the columns and
 * headings set by the first, so it must not be called on a fresh grid.
 */
#include "pier/ui/dialogs/column/view/shear_bar_grid.h"

#include "pier/ui/dialogs/column/shear_bar_list_presenter.h"
#include "platform/ui/flex_grid.h"

namespace pier {

void ShowShearBarGrid(platform::FlexGrid& grid, const ShearBarListPresenter& list) {
    const int h = list.HeaderRows();
    grid.SetRedraw(false);
    grid.SetRows(list.Rows());
    grid.SetCols(list.Cols());
    grid.SetFixedRows(h);
    grid.SetFixedCols(1);
    // Merging is turned on for the columns and heading rows but limited to fixed cells, so equal
    // values in neighbouring ranges are not joined outside the fixed column.
    grid.SetMergeFixedOnly(true);
    for (int col = 0; col < list.Cols(); ++col) {
        grid.SetColWidthTwips(col, list.ColWidthTwips(col));
        grid.SetMergeCol(col, true);
        for (int row = 0; row < h; ++row) {
            grid.SetTextMatrix(row, col, list.HeaderText(row, col));
            grid.SetCellAlign(row, col, platform::FlexAlignment::CenterCenter);
        }
    }
    for (int row = 0; row < h; ++row) grid.SetMergeRow(row, true);
    FillShearBarRows(grid, list);
    grid.SetRedraw(true);
    // An empty list has only heading rows, so there is no range row to put the cursor on.
    if (grid.Rows() > h) grid.SetGridCursor(h, 1);
}

void FillShearBarRows(platform::FlexGrid& grid, const ShearBarListPresenter& list) {
    const int h = list.HeaderRows();
    // The cursor is read before SetRows, which can move it when the grid gets shorter.
    const int row = grid.GetGridCursorRow();
    const int col = grid.GetGridCursorCol();
    grid.SetRedraw(false);
    grid.SetRows(list.Rows());
    for (int r = h; r < list.Rows(); ++r) {
        for (int c = 0; c < list.Cols(); ++c) {
            grid.SetTextMatrix(r, c, list.CellText(r, c));
            grid.SetCellAlign(r, c, list.IsRightAligned(c) ? platform::FlexAlignment::RightCenter
                                                           : platform::FlexAlignment::CenterCenter);
        }
    }
    grid.SetRedraw(true);
    // The old row may be gone. With 2 heading rows and 3 ranges the last row is 4; after one range
    // is deleted the grid has 4 rows, 4 < 4 fails, and the cursor stays where SetRows left it.
    if (row >= 0 && row < grid.Rows() && col >= 0) grid.SetGridCursor(row, col);
}

}  // namespace pier
