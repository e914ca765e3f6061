/*
 * Creates grids that start out neither editable nor resizable by the user, and fills them from a
 * styled layout whose column widths are then corrected by measuring the texts.
 */
#include "common/ui/option_sheets/stability/view/stability_grid.h"

#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "platform/ui/flex_grid.h"

#include <algorithm>

#include <wx/dcclient.h>

namespace stability_view {

platform::FlexGrid* NewGrid(wxWindow* parent, int id) {
    auto* grid = new platform::FlexGrid(parent, id);
    grid->SetEditable(false);
    grid->DisableDragColSize();
    grid->DisableDragRowSize();
    return grid;
}

void ShowGrid(platform::FlexGrid& grid, const editgrid::StyledLayout& layout) {
    editgrid::ApplyStyledLayout(grid, layout);
    wxClientDC dc(grid.GetGridWindow());
    dc.SetFont(grid.GetDefaultCellFont());
    const int padding = grid.FromDIP(10);
    for (int col = 0; col < layout.cols; ++col) {
        int widest = 0;
        for (const editgrid::Cell& cell : layout.cells) {
            if (cell.col == col && !cell.text.empty())
                widest = std::max(widest, dc.GetTextExtent(wxString::FromUTF8(cell.text)).x);
        }
        // Columns only grow here: with a widest text of 95 pixels and a padding of 10, a column of
        // 100 becomes 105 and one of 120 stays.
        if (widest + padding > grid.GetColSize(col)) grid.SetColSize(col, widest + padding);
    }
}

}  // namespace stability_view
