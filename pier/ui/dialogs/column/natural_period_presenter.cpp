/*
 * Presents four periods as one value row under two heading rows, two columns for each direction.
 * DirectionOf and SideOf turn a grid column into the indices of periods_, and display, editing and
 * storing use the same mapping. UsesDirection decides whether a direction's cells show numbers and
 * can be edited.
 */
#include "pier/ui/dialogs/column/natural_period_presenter.h"

#include "common/model/text/name_tables.h"
#include "common/ui/fields/field_text.h"

namespace pier {

void NaturalPeriodPresenter::CopyIn(const std::array<bool, 2>& level2Input, const Periods& periods) {
    level2Input_ = level2Input;
    periods_ = periods;
}

std::string NaturalPeriodPresenter::ValueText(int col) const {
    // The column test must come first: column 0 would map to direction 0 but side -1, outside the
    // array.
    if (col < 1 || col > 4 || !UsesDirection(DirectionOf(col))) return "-";
    return fields::NumberText(kFormat, periods_[DirectionOf(col)][SideOf(col)]);
}

editgrid::Layout NaturalPeriodPresenter::BuildLayout() const {
    editgrid::Layout layout;
    layout.rows = 3;
    layout.cols = 5;
    layout.fixedRows = 2;
    layout.fixedCols = 1;
    layout.colWidths = {1400, 1100, 1100, 1100, 1100};
    layout.mergeRows = {0, 1};
    layout.mergeCols = {0, 1, 2, 3, 4};
    const char* heading = "慣性力の方向";
    layout.cells.push_back({0, 0, heading, editgrid::kCentre});
    layout.cells.push_back({1, 0, heading, editgrid::kCentre});
    for (int col = 1; col <= 4; ++col) {
        // Columns 1 and 2 are direction 0 with sides 0 and 1, columns 3 and 4 direction 1; column
        // 3 gives (3 - 1) / 2 = 1 and (3 - 1) % 2 = 0.
        const int direction = DirectionOf(col);
        layout.cells.push_back({0, col, GetDirectionName(direction, 1), editgrid::kCentre});
        layout.cells.push_back({1, col, GetDirectionSideName(direction, SideOf(col)), editgrid::kCentre});
        const bool used = UsesDirection(direction);
        layout.cells.push_back({kValueRow, col, ValueText(col), used ? editgrid::kRight : editgrid::kCentre});
    }
    layout.cells.push_back({kValueRow, 0, "固有周期 Ｔ(s)", editgrid::kCentre});
    layout.currentRow = kValueRow;
    layout.currentCol = 1;
    return layout;
}

bool NaturalPeriodPresenter::CanEdit(int row, int col) const {
    return row == kValueRow && col >= 1 && col <= 4 && UsesDirection(DirectionOf(col));
}

void NaturalPeriodPresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    // Focus to Cancel, the dialog or nowhere: nothing is checked or stored, and the cell shows the
    // stored period again rather than a text that was never taken. A refused period stays in the
    // editor as typed.
    double value = 0.0;
    if (!TakeValue(edit, focus, {0.0, 1000.0, fields::kLowerClosed | fields::kUpperOpen}, kFormat, kCheckCaption,
                   ValueText(edit.col), false, value))
        return;
    // CanEdit keeps edit.col within 1 to 4, so both indices stay in range.
    periods_[DirectionOf(edit.col)][SideOf(edit.col)] = value;
    edit.text = ValueText(edit.col);
}

}  // namespace pier
