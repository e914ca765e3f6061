#pragma once
// The case grid of dialogs 806 and 754 on the screen: the layout applied, the single type row made
// twice as high as row 0, the grid as large as its cells.

#include "common/ui/dialogs/grid/styled_layout.h"

namespace platform {
class FlexGrid;
}

namespace pier {

void ShowLevel2CaseGrid(platform::FlexGrid& grid, const editgrid::StyledLayout& layout);

}  // namespace pier
