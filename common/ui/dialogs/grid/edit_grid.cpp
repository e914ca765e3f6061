/*
 * Finds cells of a sparse grid layout by linear search, and settles a committed value cell in one
 * of three ways: put back unchecked, refused with the editor kept open, or passed to the caller as
 * a number.
 */
#include "common/ui/dialogs/grid/edit_grid.h"

#include "common/ui/fields/field_text.h"

namespace editgrid {

std::string Layout::Text(int row, int col) const {
    for (const Cell& cell : cells) {
        if (cell.row == row && cell.col == col) return cell.text;
    }
    return {};
}

// A cell that is not listed answers kLeft, although a listed Cell starts out as kCentre.
int Layout::AlignOf(int row, int col) const {
    for (const Cell& cell : cells) {
        if (cell.row == row && cell.col == col) return cell.align;
    }
    return kLeft;
}

bool FocusSkipsCheck(const fields::FocusPlace& focus) {
    return focus.kind == fields::FocusPlace::Nowhere || focus.kind == fields::FocusPlace::Self ||
           focus.kind == fields::FocusPlace::CancelButton;
}

bool GridLogic::TakeValue(Edit& edit, const fields::FocusPlace& focus, const fields::Range& range, const char* format,
                          const char* caption, const std::string& shown, bool resetOnRefusal, double& value) {
    // Skipping is no refusal: cancel is left as it came, and false only tells the caller to store
    // nothing.
    if (!CanEdit(edit.row, edit.col) || FocusSkipsCheck(focus)) {
        edit.text = shown;
        return false;
    }
    value = fields::ReadNumberText(edit.text);
    if (!fields_.CheckRange(value, range, format, caption)) {
        edit.cancel = true;
        if (resetOnRefusal) edit.text = shown;
        return false;
    }
    return true;
}

}  // namespace editgrid
