/*
 * Brings an existing grid to the state a StyledLayout describes, and connects its edit events to a
 * GridLogic. ApplyStyledLayout first sets the frame (size, headings, widths, merging), then the
 * column editors, then each cell, and last the heading spans and the cursor. Most settings are
 * compared with the grid's present value and written only when they differ, so it can run after
 * each edit. BindGridLogic supplies the edit events, and its afterEdit callback is where a caller
 * lays the grid out again.
 */
#include "common/ui/dialogs/grid/view/styled_grid.h"

#include "platform/ui/flex_grid.h"

#include <algorithm>

namespace editgrid {

namespace {

// Rows, columns, headings and widths: the grid's frame.
void ShapeGrid(platform::FlexGrid& grid, const StyledLayout& layout) {
    grid.SetRows(layout.rows);
    grid.SetCols(layout.cols);
    if (grid.FixedRows() != layout.fixedRows) grid.SetFixedRows(layout.fixedRows);
    if (grid.FixedCols() != layout.fixedCols) grid.SetFixedCols(layout.fixedCols);
    const int widths = std::min(layout.cols, static_cast<int>(layout.colWidths.size()));
    for (int col = 0; col < widths; ++col) {
        const int twips = layout.colWidths[static_cast<std::size_t>(col)];
        if (grid.ColWidthTwips(col) != twips) grid.SetColWidthTwips(col, twips);
    }
    // Rows and columns are all visited, not just the listed ones, so that merging left from an
    // earlier layout is switched off.
    for (int row = 0; row < layout.rows; ++row) {
        const bool merges = std::find(layout.mergeRows.begin(), layout.mergeRows.end(), row) != layout.mergeRows.end();
        grid.SetMergeRow(row, merges);
    }
    for (int col = 0; col < layout.cols; ++col) {
        // With mergeHeadingsOnly the grid's column merging stays off altogether, and
        // MergeHeadingsDown makes the spans instead.
        const bool merges = !layout.mergeHeadingsOnly &&
                            std::find(layout.mergeCols.begin(), layout.mergeCols.end(), col) != layout.mergeCols.end();
        grid.SetMergeCol(col, merges);
    }
}

// Headings merged down their column only (the grid's own column merging would join body cells too):
// a heading equal to the one below it, and not joined with its row neighbours, spans both.
void MergeHeadingsDown(platform::FlexGrid& grid, const StyledLayout& layout) {
    for (const int col : layout.mergeCols) {
        for (int row = 0; row + 1 < layout.fixedRows; ++row) {
            const std::string text = layout.Text(row, col);
            // Empty headings never span. With two heading rows that both read "H" in column 3 and
            // different texts beside the upper one, the cell at row 0, column 3 becomes two rows
            // high.
            if (text.empty() || layout.Text(row + 1, col) != text) continue;
            // At the grid's edge the neighbour's column does not exist and Text answers "", which
            // cannot equal the non-empty heading, so no bounds check is needed.
            if (layout.Text(row, col - 1) == text || layout.Text(row, col + 1) == text) continue;
            grid.SetCellSize(row, col, 2, 1);
            // Steps past the row just covered, so that it cannot begin a span of its own: of three
            // equal headings, the first two join and the third stays single.
            ++row;
        }
    }
}

// What a body column edits with: its drop-down, its button, or text.
std::string ColumnList(const StyledLayout& layout, int col) {
    // The button list is looked at first, so a column that has both a button and a drop-down gets
    // the button. A column with neither yields an empty string, which also clears a list set
    // earlier.
    if (std::find(layout.buttonCols.begin(), layout.buttonCols.end(), col) != layout.buttonCols.end()) return "...";
    const auto found = layout.dropDowns.find(col);
    return found == layout.dropDowns.end() ? std::string() : platform::FlexGrid::MakeComboList(found->second);
}

}  // namespace

void ApplyStyledLayout(platform::FlexGrid& grid, const StyledLayout& layout) {
    grid.SetRedraw(false);
    ShapeGrid(grid, layout);
    for (int col = layout.fixedCols; col < layout.cols; ++col) {
        const std::string list = ColumnList(layout, col);
        if (grid.ColComboList(col) != list) grid.SetColComboList(col, list);
    }
    // Every cell is written: a cell that the layout leaves out becomes empty.
    for (int row = 0; row < layout.rows; ++row) {
        for (int col = 0; col < layout.cols; ++col) {
            const std::string text = layout.Text(row, col);
            if (grid.TextMatrix(row, col) != text) grid.SetTextMatrix(row, col, text);
            grid.SetCellAlign(row, col, static_cast<platform::FlexAlignment>(layout.AlignOf(row, col)));
            const bool body = row >= layout.fixedRows && col >= layout.fixedCols;
            // Body cells always get a colour, so one that was cyan turns white again when the
            // layout drops it. A heading cell is coloured only if it is listed.
            if (body || layout.HasBack(row, col)) {
                const long bgr = layout.BackOf(row, col);
                if (grid.CellBackColorBgr(row, col) != bgr) grid.SetCellBackColorBgr(row, col, bgr);
            }
            // Text colours are touched only when the layout lists at least one; body cells not
            // listed are then set to black.
            if (body && !layout.fores.empty()) {
                const long fore = layout.ForeOf(row, col);
                if (grid.CellForeColorBgr(row, col) != fore) grid.SetCellForeColorBgr(row, col, fore);
            }
        }
    }
    grid.SetRedraw(true);
    if (layout.mergeHeadingsOnly) MergeHeadingsDown(grid, layout);
    // Both indices must be set; the default of -1 leaves the cursor where the user has it.
    if (layout.currentRow >= 0 && layout.currentCol >= 0) grid.SetGridCursor(layout.currentRow, layout.currentCol);
}

void BindGridLogic(platform::FlexGrid& grid, GridLogic& logic, std::function<fields::FocusPlace()> focus,
                   std::function<void()> afterEdit) {
    // The logic is captured by reference and must outlive the grid's event handlers.
    grid.OnBeforeEdit([&logic](int row, int col, bool& cancel) { cancel = !logic.CanEdit(row, col); });
    grid.OnValidateEdit([&logic, focus = std::move(focus)](platform::FlexCellEdit& cell) {
        Edit edit{cell.row, cell.col, cell.text, false};
        logic.ValidateEdit(edit, focus());
        cell.text = edit.text;
        cell.cancel = edit.cancel;
    });
    grid.OnAfterEdit([afterEdit = std::move(afterEdit)](int, int) { afterEdit(); });
}

}  // namespace editgrid
