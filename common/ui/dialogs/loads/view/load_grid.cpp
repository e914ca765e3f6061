/*
 * Creates the row-selecting grids of the load dialogs, fills them from a layout, moves their
 * current row and classifies the place of the keyboard focus. A layout goes in by a fixed order:
 * counts, fixed part, widths and merges, then texts, and the current cell last, when the rows it
 * is checked against exist.
 */
#include "common/ui/dialogs/loads/view/load_grid.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"

#include <algorithm>

#include <wx/toplevel.h>

namespace load_dialogs {

platform::FlexGrid* NewListGrid(wxWindow* parent, int id, int minWidth, int minHeight) {
    auto* grid = new platform::FlexGrid(parent, id);
    grid->SetMinSize(platform::DialogSizeToPixels(*parent, minWidth, minHeight));
    grid->SetEditable(false);
    grid->SetSelectionMode(wxGrid::wxGridSelectRows);
    grid->SetMergeFixedOnly(true);
    return grid;
}

void ShowLayout(platform::FlexGrid& grid, const editgrid::Layout& layout, bool keepRow) {
    // Taken before the counts change, because keepRow means the position held under the old
    // layout.
    const int row = grid.GetGridCursorRow();
    const int col = grid.GetGridCursorCol();
    // The selection of the old layout goes first: cleared after the columns were cut, its block
    // named columns that were no longer there.
    grid.ClearSelection();
    grid.SetRedraw(false);
    grid.SetRows(layout.rows);
    grid.SetCols(layout.cols);
    grid.SetFixedRows(layout.fixedRows);
    grid.SetFixedCols(layout.fixedCols);
    grid.SetMergeFixedOnly(true);
    // The width list may be shorter than the columns; those beyond it get no width here.
    for (int c = 0; c < layout.cols && c < static_cast<int>(layout.colWidths.size()); ++c)
        grid.SetColWidthTwips(c, layout.colWidths[static_cast<std::size_t>(c)]);
    for (const int r : layout.mergeRows) grid.SetMergeRow(r, true);
    for (const int c : layout.mergeCols) grid.SetMergeCol(c, true);
    // Rows refilled whole: cells the layout leaves out are empty.
    for (int r = layout.fixedRows; r < layout.rows; ++r) {
        for (int c = 0; c < layout.cols; ++c) grid.SetTextMatrix(r, c, std::string());
    }
    for (const editgrid::Cell& cell : layout.cells) {
        grid.SetTextMatrix(cell.row, cell.col, cell.text);
        grid.SetCellAlign(cell.row, cell.col, static_cast<platform::FlexAlignment>(cell.align));
    }
    grid.SetRedraw(true);
    // With 1 fixed row and 5 rows an old row 4 is kept, while an old row 5, a heading row or -1
    // falls through to the layout's own current cell.
    if (keepRow && row >= layout.fixedRows && row < layout.rows) {
        grid.SetGridCursor(row, std::max(col, layout.fixedCols));
    } else if (layout.currentRow >= 0 && layout.currentRow < layout.rows) {
        grid.SetGridCursor(layout.currentRow, std::max(layout.currentCol, layout.fixedCols));
    }
    if (grid.GetGridCursorRow() >= 0) grid.SelectRow(grid.GetGridCursorRow());
}

void SelectRow(platform::FlexGrid& grid, int row) {
    if (row < grid.FixedRows() || row >= grid.Rows()) return;
    const int col = std::max(grid.GetGridCursorCol(), grid.FixedCols());
    // Raised past the fixed columns, then capped at the last one: in a grid with a single, fixed
    // column the 1 becomes 0.
    grid.SetGridCursor(row, std::min(col, grid.Cols() - 1));
    grid.SelectRow(row);
    grid.MakeCellVisible(row, std::min(col, grid.Cols() - 1));
}

fields::FocusPlace FocusPlaceFrom(const wxWindow& window) {
    const wxWindow* focus = wxWindow::FindFocus();
    if (focus == nullptr) return {fields::FocusPlace::Nowhere, -1};
    const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(&window));
    if (focus == &window || focus == top) return {fields::FocusPlace::Self, -1};
    // Tested before the parent walk, which would report a Cancel button inside `window` as an
    // ordinary Control.
    if (top != nullptr && focus == top->FindWindow(wxID_CANCEL)) return {fields::FocusPlace::CancelButton, wxID_CANCEL};
    // The focus counts as inside at any depth, and the id returned is that of the focused window
    // itself.
    for (const wxWindow* w = focus; w != nullptr; w = w->GetParent()) {
        if (w == &window) return {fields::FocusPlace::Control, focus->GetId()};
    }
    return {fields::FocusPlace::Elsewhere, focus->GetId()};
}

}  // namespace load_dialogs
