/*
 * Shows two heights in a fixed 2 × 3 grid and takes edits to them. BuildLayout fills the value row
 * through ValueText, and ValidateEdit stores an accepted number and writes the cell text back
 * through the same function.
 */
#include "pier/ui/dialogs/column/inertia_position_presenter.h"

#include "common/model/text/name_tables.h"
#include "common/ui/fields/field_text.h"

namespace pier {

std::string InertiaPositionPresenter::ValueText(int col) const {
    // Column 1 reads heights_[0] and column 2 heights_[1]; the heading column yields an empty
    // text.
    if (col != 1 && col != 2) return {};
    return fields::NumberText(kFormat, heights_[static_cast<std::size_t>(col - 1)]);
}

editgrid::Layout InertiaPositionPresenter::BuildLayout() const {
    editgrid::Layout layout;
    layout.rows = 2;
    layout.cols = 3;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {800, 1300, 1300};
    layout.cells = {{0, 0, "方向", editgrid::kCentre},
                    {0, 1, GetDirectionName(0, 1), editgrid::kCentre},
                    {0, 2, GetDirectionName(1, 1), editgrid::kCentre},
                    {1, 0, "Ｈo(m)", editgrid::kCentre},
                    {1, 1, ValueText(1), editgrid::kRight},
                    {1, 2, ValueText(2), editgrid::kRight}};
    layout.currentRow = 1;
    layout.currentCol = 1;
    return layout;
}

void InertiaPositionPresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    double value = 0.0;
    if (!TakeValue(edit, focus, {0.0, 100.0, fields::kLowerClosed | fields::kUpperOpen}, kFormat, kCheckCaption,
                   ValueText(edit.col), true, value))
        return;
    // The index needs edit.col to be 1 or 2, the columns CanEdit opens.
    heights_[static_cast<std::size_t>(edit.col - 1)] = value;
    edit.text = ValueText(edit.col);
}

}  // namespace pier
