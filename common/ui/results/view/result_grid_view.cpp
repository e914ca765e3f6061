/*
 * Copies a finished result table into a grid and sizes the grid to what it holds. NewResultGrid
 * makes the control, ShowResultTable empties and refills it and ends by widening the columns to
 * their texts, and FitGridToContents then turns the outcome into a minimum size. That last step
 * measures the grid as it stands, so it belongs after anything that changes rows, columns or
 * widths, WidenColumnsToHeadings included. Nothing is kept here between calls: all state lives in
 * the table and the grid.
 */
#include "common/ui/results/view/result_grid_view.h"

#include "platform/ui/flex_grid.h"

#include <algorithm>

#include <wx/dcclient.h>

namespace results {

namespace {

// The table's widths are those of the grid the tables were laid out for; where the toolkit's font
// needs more room for a column's texts, the column gets it. A text that merges with its neighbour
// in the row is left out: it spans several columns.
void WidenToFit(const ResultTable& table, platform::FlexGrid& grid) {
    wxClientDC dc(grid.GetGridWindow());
    dc.SetFont(grid.GetDefaultCellFont());
    const int padding = grid.FromDIP(8);
    for (int col = 0; col < table.Cols(); ++col) {
        int widest = 0;
        for (int row = 0; row < table.Rows(); ++row) {
            const std::string& text = table.Text(row, col);
            // Both neighbours are asked for even in the edge columns, as column -1 and column
            // Cols(), so Text has to answer for positions outside the table.
            const bool spans = table.MergesRow(row) && (table.Text(row, col - 1) == text || table.Text(row, col + 1) == text);
            if (text.empty() || spans) continue;
            widest = std::max(widest, dc.GetTextExtent(wxString::FromUTF8(text)).x);
        }
        // Columns only grow: with a widest text of 90 pixels and padding 8, a column of 80 becomes
        // 98, while one of 120 keeps its width.
        if (widest > 0 && widest + padding > grid.GetColSize(col)) grid.SetColSize(col, widest + padding);
    }
}

}  // namespace

platform::FlexGrid* NewResultGrid(wxWindow* parent, int id) {
    auto* grid = new platform::FlexGrid(parent, id);
    grid->SetEditable(false);
    grid->DisableDragColSize();
    grid->SetCellHighlightPenWidth(0);
    grid->SetCellHighlightROPenWidth(0);
    // Selected cells take the ordinary cell colours, so a click or a moved cursor leaves no
    // visible mark.
    grid->SetSelectionBackground(grid->GetDefaultCellBackgroundColour());
    grid->SetSelectionForeground(grid->GetDefaultCellTextColour());
    return grid;
}

void FitGridToContents(platform::FlexGrid& grid, const wxSize& least) {
    // wxWidgets caches a window's best size; without this the size from before the table went in
    // could be used.
    grid.InvalidateBestSize();
    // A little more than the cells, so that no scroll bar comes for the last pixel.
    const wxSize best = grid.GetBestSize() + grid.FromDIP(wxSize(4, 4));
    // Width and height are decided separately: least 320 x 150 with best 500 x 120 gives 500 x
    // 150.
    grid.SetMinSize(wxSize(std::max(least.x, best.x), std::max(least.y, best.y)));
}

void WidenColumnsToHeadings(platform::FlexGrid& grid) {
    const int margin = grid.FromDIP(8);
    wxClientDC dc(grid.GetGridWindow());
    for (int col = 0; col < grid.Cols(); ++col) {
        for (int row = 0; row < grid.FixedRows(); ++row) {
            const std::string text = grid.TextMatrix(row, col);
            if (text.empty() || grid.TextMatrix(row, col - 1) == text || grid.TextMatrix(row, col + 1) == text) continue;
            // Headings are measured in their own cell's font, unlike WidenToFit, which uses the
            // default cell font for every text.
            dc.SetFont(grid.GetCellFont(row, col));
            const int wanted = dc.GetTextExtent(wxString::FromUTF8(text)).x + margin;
            if (wanted > grid.GetColSize(col)) grid.SetColSize(col, wanted);
        }
    }
}

void ShowResultTable(const ResultTable& table, platform::FlexGrid& grid) {
    grid.SetRedraw(false);
    // Going through zero rows and columns drops the old cells before the new counts are set.
    grid.SetRows(0);
    grid.SetCols(0);
    grid.SetRows(table.Rows());
    grid.SetCols(table.Cols());
    grid.SetFixedRows(table.FixedRows());
    grid.SetFixedCols(table.FixedCols());
    grid.SetMergeFixedOnly(table.MergesFixedOnly());
    for (int col = 0; col < table.Cols(); ++col) {
        if (table.ColWidth(col) > 0) grid.SetColWidthTwips(col, table.ColWidth(col));
        grid.SetMergeCol(col, table.MergesCol(col));
    }
    // Read before the loop makes any row taller, so each multiple is taken of the ordinary height:
    // at 300 twips, a row of 2 times gets 600.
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
    // Has to follow the twips widths set above, since it compares against the current column sizes
    // and they would overwrite its result.
    WidenToFit(table, grid);
    // A negative current row or column means the table names no current cell, and the cursor is
    // left alone.
    if (table.CurrentRow() >= 0 && table.CurrentCol() >= 0)
        grid.SetGridCursor(table.CurrentRow(), table.CurrentCol());
    grid.SetRedraw(true);
}

}  // namespace results
