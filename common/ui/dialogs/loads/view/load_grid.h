#pragma once
// The grids of the load dialogs, shown from their logic's layout (editgrid::Layout): counts,
// headings (only heading cells merge), widths, texts and alignments, and the current cell. A list
// grid selects whole rows and is not edited in place.

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/fields/field_editor.h"

class wxWindow;

namespace platform {
class FlexGrid;
}

namespace load_dialogs {

// A grid of `minWidth` × `minHeight` dialog units.
platform::FlexGrid* NewListGrid(wxWindow* parent, int id, int minWidth, int minHeight);
// Shows the layout; the layout's current cell (when it names one) becomes current unless keepRow,
// in which case the current row stays where it was (within the new rows).
void ShowLayout(platform::FlexGrid& grid, const editgrid::Layout& layout, bool keepRow = false);
// Makes the row current (the column as it is, or 1) when the grid has it.
void SelectRow(platform::FlexGrid& grid, int row);
// Where the focus is, seen from `window` (a dialog or a page) and the top-level window holding it.
fields::FocusPlace FocusPlaceFrom(const wxWindow& window);

}  // namespace load_dialogs
