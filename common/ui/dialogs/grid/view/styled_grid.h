#pragma once
// Brings a FlexGrid in line with a styled layout (styled_layout.h): its size, headings, widths,
// merging, every cell's text, alignment and colour, the columns' drop-down lists and cell buttons,
// and the current cell when the layout names one. Called when a dialog opens and again after every
// change; what is already so is left alone.

#include "common/ui/dialogs/grid/styled_layout.h"

#include <functional>

namespace platform {
class FlexGrid;
}

namespace editgrid {

void ApplyStyledLayout(platform::FlexGrid& grid, const StyledLayout& layout);

// Hands a grid's in-place editing to its logic: the editor opens only where CanEdit allows, a
// committed edit goes to ValidateEdit with the place of the focus that `focus` tells, and after an
// edit the cell took, `afterEdit` runs (a dialog or page lays the grid out again there).
void BindGridLogic(platform::FlexGrid& grid, GridLogic& logic, std::function<fields::FocusPlace()> focus,
                   std::function<void()> afterEdit);

}  // namespace editgrid
