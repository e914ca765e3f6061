/*
 * Shows the verdicts of the level-2 cases in a grid and keeps the print mode chosen for each.
 * CopyIn keeps a pointer to the column, which must outlive the presenter, and takes a working copy
 * of the print modes. OpenCase changes just that working copy, and OnOk writes it back, so leaving
 * without OnOk changes nothing in the column.
 */
#include "pier/ui/dialogs/level2/column_lv2_result_presenter.h"

#include "pier/model/column/pier_column_info.h"

namespace pier {

void ColumnLv2ResultPresenter::CopyIn(CPierColumnInfo& column) {
    column_ = &column;
    typeCount_ = Level2TypeCount();
    printModes_ = PrintModesOf(column);
}

bool ColumnLv2ResultPresenter::HasResult(const Level2Case& c) const {
    const CColumnEqDirectionInfo* direction = column_->GetLevel2Direction(c.direction);
    return direction != nullptr && direction->HasLevel2Result(c.side, c.type) != 0;
}

// Empty for headings and "-" without a result. A case reported as having a result but whose record
// is null reads "OUT", not "OK".
std::string ColumnLv2ResultPresenter::VerdictText(int row, int col) const {
    Level2Case c;
    if (!Level2CaseOfCell(row, col, typeCount_, c)) return std::string();
    if (!HasResult(c)) return "-";
    const CColumnLevel2Result* result = column_->GetLevel2Result(c.direction, c.side, c.type);
    return result != nullptr && result->m_bOverallOk != 0 ? "OK" : "OUT";
}

editgrid::StyledLayout ColumnLv2ResultPresenter::Grid() const {
    editgrid::StyledLayout grid = Level2CaseGrid(typeCount_, kSingleTypeHeading);
    // Columns 1 to 4 hold the cases; column 0 and rows 0 and 1 are headings, so verdicts start at
    // row 2.
    grid.buttonCols = {1, 2, 3, 4};
    for (int k = 0; k < typeCount_; ++k)
        for (int col = 1; col <= 4; ++col) grid.cells.push_back({2 + k, col, VerdictText(2 + k, col)});
    return grid;
}

// Derived from the displayed text, so colour and verdict cannot disagree.
long ColumnLv2ResultPresenter::TextColour(int row, int col) const { return VerdictText(row, col) == "OUT" ? kRed : 0; }

bool ColumnLv2ResultPresenter::CanEdit(int, int) const { return false; }

bool ColumnLv2ResultPresenter::ReportEnabled() const { return column_->m_eqBasic.GetMessageCount() > 0; }

bool ColumnLv2ResultPresenter::OpenCase(int row, int col, const CaseRunner& run) {
    Level2Case c;
    if (!Level2CaseOfCell(row, col, typeCount_, c)) return false;
    const CColumnLevel2Result* result = column_->GetLevel2Result(c.direction, c.side, c.type);
    if (result == nullptr || result->m_bPresent == 0) return false;
    CheckResultViewPresenter view;
    // Passes the pending print mode, not the column's, so reopening a case shows the choice made
    // earlier in this dialog.
    view.CopyIn(c.type, c.side, c.direction, *result, column_->GetLevel2Direction(c.direction), PrintMode(c));
    if (!run || !run(view)) return false;
    printModes_[c.direction][c.side][c.type] = view.PrintMode();
    return true;
}

void ColumnLv2ResultPresenter::OnOk() { StorePrintModes(*column_, printModes_); }

}  // namespace pier
