/*
 * Works on its own copy of the coefficients: CopyIn fills it, BuildLayout turns it into grid
 * cells, ValidateEdit writes accepted input back and Result hands over the whole set. Grid
 * positions map to the array as [direction][side][type]. Row 3, column 4 gives direction (4 − 1) /
 * 2 = 1, side 3 % 2 = 1 and type 3 − 2 = 1.
 */
#include "pier/ui/dialogs/column/equivalent_kh_presenter.h"

#include "common/model/text/name_tables.h"
#include "common/ui/fields/field_text.h"

namespace pier {

void EquivalentKhPresenter::CopyIn(int edition, const std::array<bool, 2>& inUse, const Coefficients& coefficients) {
    edition_ = edition;
    inUse_ = inUse;
    coefficients_ = coefficients;
}

const char* EquivalentKhPresenter::Caption() const { return edition_ >= 4 ? "設計水平震度" : "等価水平震度"; }

// The cell test comes first because it keeps row − 2 and the column arithmetic inside the array; a
// heading cell yields an empty text.
std::string EquivalentKhPresenter::ValueText(int row, int col) const {
    if (!IsValueCell(row, col)) return {};
    if (!UsesDirection(DirectionOf(col))) return "-";
    return fields::NumberText(kFormat, coefficients_[DirectionOf(col)][SideOf(col)][row - 2]);
}

editgrid::Layout EquivalentKhPresenter::BuildLayout() const {
    editgrid::Layout layout;
    layout.rows = TypeCount() + 2;
    layout.cols = 5;
    layout.fixedRows = 2;
    layout.fixedCols = 1;
    layout.colWidths = {1400, 1100, 1100, 1100, 1100};
    // Headings only: row 0 across the two sides of a direction, column 0 across the two heading rows.
    layout.mergeRows = {0};
    layout.mergeCols = {0};
    const char* heading = "慣性力の方向";
    layout.cells.push_back({0, 0, heading, editgrid::kCentre});
    layout.cells.push_back({1, 0, heading, editgrid::kCentre});
    for (int col = 1; col <= 4; ++col) {
        layout.cells.push_back({0, col, GetDirectionName(DirectionOf(col), 1), editgrid::kCentre});
        layout.cells.push_back({1, col, GetDirectionSideName(DirectionOf(col), SideOf(col)), editgrid::kCentre});
    }
    if (TypeCount() == 1) {
        layout.cells.push_back({2, 0, "等価水平震度", editgrid::kCentre});
        layout.rowHeightTimes[2] = 2;
    } else {
        for (int type = 0; type < 2; ++type) layout.cells.push_back({2 + type, 0, GetSeismicTypeName(type, 0), editgrid::kCentre});
    }
    // With one type only row 2 is built, so the values of type 1 stay in coefficients_ unseen and
    // unchanged.
    for (int row = 2; row < 2 + TypeCount(); ++row) {
        for (int col = 1; col <= 4; ++col)
            layout.cells.push_back(
                {row, col, ValueText(row, col), UsesDirection(DirectionOf(col)) ? editgrid::kRight : editgrid::kCentre});
    }
    layout.currentRow = 2;
    layout.currentCol = 1;
    return layout;
}

bool EquivalentKhPresenter::CanEdit(int row, int col) const {
    return IsValueCell(row, col) && UsesDirection(DirectionOf(col));
}

// Indexes the array without a test of its own, so the edit must name a value cell, as CanEdit
// demands.
void EquivalentKhPresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    // A refused value: the cell keeps its value, the editor stays open for a correction.
    double value = 0.0;
    if (!TakeValue(edit, focus, {0.0, 1000.0, fields::kLowerClosed | fields::kUpperOpen}, kFormat, kCheckCaption,
                   ValueText(edit.row, edit.col), false, value))
        return;
    coefficients_[DirectionOf(edit.col)][SideOf(edit.col)][edit.row - 2] = value;
    // The text is formatted again from the stored number, so the cell shows two decimals whatever
    // was typed.
    edit.text = ValueText(edit.row, edit.col);
}

}  // namespace pier
