/*
 * Fills the grids that list a direction's load cases, in two layouts. SetupCaseGrid followed by
 * FillCaseRows gives a three-column summary, and FillCaseRows can be called again alone to refresh
 * the rows. ShowCalcCasePage instead rebuilds its whole grid from the layout the load-case dialog
 * uses. Both only read the model.
 */
#include "pier/ui/forms/loads/case_pages.h"

#include <string>

#include "common/ui/dialogs/loads/calc_case_page.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::ui {

void SetupCaseGrid(GridCells& grid) {
    grid.SetCols(3);
    grid.SetRows(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const int widths[] = {300, 3000, 800};
    const char* heads[] = {"No.", "荷重ケース名", "割当数"};
    for (int col = 0; col < 3; ++col) {
        grid.SetColWidth(col, widths[col]);
        grid.SetGridCell(0, col, heads[col], kAlignCentre);
    }
}

void FillCaseRows(const CTarvoPCalc& model, int direction, FormDisplay& page, int first, int last) {
    const int count = static_cast<int>(model.GetCalcCaseCount(direction));
    page.SetText(kCaseCountControl, std::to_string(count));
    GridCells& grid = page.Grid();
    grid.SetRows(count + 1);
    if (first < 0) first = 0;
    // With 5 cases, first = -1 and last = -1 become 0 and 4, which fills grid rows 1 to 5. With no
    // case, last becomes -1 and the loop does not run.
    if (last < 0 || last >= count) last = count - 1;
    for (int r = first; r <= last; ++r) {
        const CTarvoCalcCaseBase* c = model.GetCalcCase(direction, r);
        if (c == nullptr) break;
        grid.SetGridCell(r + 1, 0, std::to_string(r + 1), kAlignCentre);
        grid.SetGridCell(r + 1, 1, c->m_strName, kAlignLeft);
        grid.SetGridCell(r + 1, 2, std::to_string(c->GetAssignCount()), kAlignCentre);
    }
    // The case index plus the heading row; a direction without cases has no row to select.
    if (count > 0) grid.SetRow(first + 1);
}

void ShowCalcCasePage(const CTarvoPCalc& model, int direction, FormDisplay& page) {
    const int count = static_cast<int>(model.GetCalcCaseCount(direction));
    const editgrid::Layout layout = load_dialogs::CalcCaseLayout(
        count, [&model, direction](int i) { return model.GetCalcCase(direction, i); }, false);
    page.SetText(kCaseCountControl, std::to_string(count));
    GridCells& grid = page.Grid();
    // A fresh grid drops the cells and merges of the earlier layout, which may have had more rows.
    grid = GridCells();
    grid.SetCols(layout.cols);
    grid.SetRows(layout.rows);
    grid.SetFixedRows(layout.fixedRows);
    grid.SetFixedCols(layout.fixedCols);
    for (int col = 0; col < layout.cols; ++col) grid.SetColWidth(col, layout.colWidths[static_cast<std::size_t>(col)]);
    for (const int row : layout.mergeRows) grid.SetMergeRow(row, true);
    for (const int col : layout.mergeCols) grid.SetMergeCol(col, true);
    for (const editgrid::Cell& cell : layout.cells) grid.SetGridCell(cell.row, cell.col, cell.text, cell.align);
}

}  // namespace pier::ui
