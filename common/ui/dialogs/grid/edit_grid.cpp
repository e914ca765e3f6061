#include "common/ui/dialogs/grid/edit_grid.h"

namespace editgrid {

std::string Layout::Text(int row, int col) const {
    for (const Cell& cell : cells) {
        if (cell.row == row && cell.col == col) return cell.text;
    }
    return {};
}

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

}  // namespace editgrid
