#pragma once
// The grids of the stability sheets and pages: laid out from a styled layout (its widths in twips are
// minimums, widened where the toolkit's font needs more room for a column's texts) and sized to show
// a number of rows.

#include "common/ui/dialogs/grid/styled_layout.h"

class wxWindow;

namespace platform {
class FlexGrid;
}

namespace stability_view {

// A grid without resizing by the user; editable only where a page hands its edits to a logic.
platform::FlexGrid* NewGrid(wxWindow* parent, int id);
// The layout into the grid, every column as wide as its texts need at least.
void ShowGrid(platform::FlexGrid& grid, const editgrid::StyledLayout& layout);

}  // namespace stability_view
