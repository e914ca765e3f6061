#pragma once
// Brings a FlexGrid in line with a styled layout (styled_layout.h): its size, headings, widths,
// merging, every cell's text, alignment and colour, the columns' drop-down lists and cell buttons,
// and the current cell when the layout names one. Called when a dialog opens and again after every
// change; what is already so is left alone.

#include "common/ui/dialogs/grid/styled_layout.h"

namespace platform {
class FlexGrid;
}

namespace editgrid {

void ApplyStyledLayout(platform::FlexGrid& grid, const StyledLayout& layout);

}  // namespace editgrid
