/*
 * Connects an editable grid to a presenter's callbacks and writes layouts into grids, fitting them
 * to their contents. An edit is validated while the editor is closing, and the display follows
 * later through CallAfter, because ShowLayerGrid does nothing during editing.
 */
#include "common/ui/dialogs/main_bars/view/main_bar_grid.h"

#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/results/view/result_grid_view.h"
#include "platform/ui/flex_grid.h"

namespace mainbars_view {

platform::FlexGrid* NewLayerGrid(wxWindow* parent, int id, std::function<bool(int row, int col)> canEdit,
                                 std::function<void(editgrid::Edit&)> validate, std::function<void()> afterEdit) {
    auto* grid = new platform::FlexGrid(parent, id);
    grid->SetEditable(true);
    grid->OnBeforeEdit([canEdit](int row, int col, bool& cancel) { cancel = !canEdit(row, col); });
    grid->OnValidateEdit([grid, validate, afterEdit](platform::FlexCellEdit& cell) {
        // The presenter works on a copy; its text and its refusal are both carried back to the
        // cell. afterEdit is queued for a refused edit too.
        editgrid::Edit edit{cell.row, cell.col, cell.text, false};
        validate(edit);
        cell.text = edit.text;
        cell.cancel = edit.cancel;
        // The derived cells and the totals again once the grid has closed its editor.
        grid->CallAfter([afterEdit] { afterEdit(); });
    });
    return grid;
}

namespace {

void FitToContents(platform::FlexGrid& grid) {
    results::WidenColumnsToHeadings(grid);
    // The old minimum is cleared first so that it cannot enter into the new measurement.
    grid.SetMinSize(wxSize(-1, -1));
    grid.SetMinSize(grid.GetBestSize());
}

}  // namespace

void ShowGrid(platform::FlexGrid& grid, const editgrid::StyledLayout& layout) {
    editgrid::ApplyStyledLayout(grid, layout);
    FitToContents(grid);
}

void ShowLayerGrid(platform::FlexGrid& grid, const editgrid::StyledLayout& layout) {
    if (grid.IsEditing()) return;
    // With 1 fixed row and 4 rows, a user at row 3 stays there; row 4 no longer exists, so the
    // layout's own current cell applies.
    const int row = grid.CurrentRow();
    const int col = grid.CurrentCol();
    editgrid::StyledLayout kept = layout;
    // The cell the user is at stays current when the grid is written again.
    if (row >= layout.fixedRows && col >= layout.fixedCols && row < layout.rows && col < layout.cols) {
        kept.currentRow = row;
        kept.currentCol = col;
    }
    editgrid::ApplyStyledLayout(grid, kept);
    FitToContents(grid);
}

}  // namespace mainbars_view
