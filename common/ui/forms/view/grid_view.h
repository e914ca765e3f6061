#pragma once
#include "common/ui/forms/grid_cells.h"
// A form's summary grid (GridCells) shown in its FlexGrid.

namespace platform {
class FlexGrid;
}

namespace forms {


// Counts, fixed rows and columns, widths, row heights, merges and every written cell's text,
// alignment and colours (0 gives the grid's default colour back).
void ApplyGridCells(const GridCells& cells, platform::FlexGrid& grid);

}  // namespace forms
