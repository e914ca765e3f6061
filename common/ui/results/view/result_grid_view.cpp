#include "common/ui/results/view/result_grid_view.h"

#include "platform/ui/flex_grid.h"

namespace results {

platform::FlexGrid* NewResultGrid(wxWindow* parent, int id) {
    auto* grid = new platform::FlexGrid(parent, id);
    grid->SetEditable(false);
    grid->DisableDragColSize();
    grid->SetCellHighlightPenWidth(0);
    grid->SetCellHighlightROPenWidth(0);
    grid->SetSelectionBackground(grid->GetDefaultCellBackgroundColour());
    grid->SetSelectionForeground(grid->GetDefaultCellTextColour());
    return grid;
}

void ShowResultTable(const ResultTable& table, platform::FlexGrid& grid) {
    grid.SetRedraw(false);
    grid.SetRows(0);
    grid.SetCols(0);
    grid.SetRows(table.Rows());
    grid.SetCols(table.Cols());
    grid.SetFixedRows(table.FixedRows());
    grid.SetFixedCols(table.FixedCols());
    for (int col = 0; col < table.Cols(); ++col) {
        if (table.ColWidth(col) > 0) grid.SetColWidthTwips(col, table.ColWidth(col));
        grid.SetMergeCol(col, table.MergesCol(col));
    }
    const int rowTwips = grid.RowHeightTwips(0);
    for (int row = 0; row < table.Rows(); ++row) {
        grid.SetMergeRow(row, table.MergesRow(row));
        if (table.RowHeightTimes(row) > 1) grid.SetRowHeightTwips(row, rowTwips * table.RowHeightTimes(row));
        for (int col = 0; col < table.Cols(); ++col) {
            const TableCell& cell = table.Cell(row, col);
            grid.SetTextMatrix(row, col, cell.text);
            grid.SetCellAlign(row, col, static_cast<platform::FlexAlignment>(cell.align));
            grid.SetCellBackColour(row, col, cell.back != kDefaultBack ? platform::ColourFromBgr(cell.back)
                                                                        : wxNullColour);
        }
    }
    if (table.CurrentRow() >= 0 && table.CurrentCol() >= 0)
        grid.SetGridCursor(table.CurrentRow(), table.CurrentCol());
    grid.SetRedraw(true);
}

}  // namespace results
