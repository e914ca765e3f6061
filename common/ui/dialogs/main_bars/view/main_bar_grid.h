#pragma once
// A layer grid of the decision dialogs bound to its presenter: the editor opens only where the
// presenter allows, a committed edit goes to the presenter (which refuses it or reformats it), and
// afterwards the dialog shows its values again once the grid has closed its editor.

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/dialogs/grid/styled_layout.h"

#include <functional>

class wxWindow;

namespace platform {
class FlexGrid;
}

namespace mainbars_view {

platform::FlexGrid* NewLayerGrid(wxWindow* parent, int id, std::function<bool(int row, int col)> canEdit,
                                 std::function<void(editgrid::Edit&)> validate, std::function<void()> afterEdit);
// The grid brought in line with the layout, sized to show it whole; nothing while an editor is open.
void ShowLayerGrid(platform::FlexGrid& grid, const editgrid::StyledLayout& layout);
// The grid brought in line with a layout that is not edited (the candidate grids), sized likewise.
void ShowGrid(platform::FlexGrid& grid, const editgrid::StyledLayout& layout);

}  // namespace mainbars_view
