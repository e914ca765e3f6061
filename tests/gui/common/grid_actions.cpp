/*
 * Drives a grid with simulated pointer and keyboard input, pumping events so that handlers have
 * run before the caller looks at the result. EditCell builds on ClickCell, then opens the editor
 * and fills it without committing. TypeKeys names no grid, so the right window must already have
 * the focus.
 */
#include "gui/common/grid_actions.h"

#include "gui/common/user_actions.h"
#include "platform/ui/flex_grid.h"

#include <wx/uiaction.h>

namespace guitest {

void ClickCell(platform::FlexGrid& grid, int row, int col, bool twice) {
    grid.MakeCellVisible(row, col);
    PumpEvents();
    const wxRect cell = grid.CellToRect(row, col);
    int x = 0, y = 0;
    grid.CalcScrolledPosition(cell.x, cell.y, &x, &y);
    // From the grid's own corner: with frozen headings the main grid window begins after them.
    const wxPoint at = grid.ClientToScreen(wxPoint(x + cell.width / 2, y + cell.height / 2));
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    PumpEvents();
    if (twice) sim.MouseDblClick();
    else sim.MouseClick();
    PumpEvents();
    PumpEvents();
}

void TypeKeys(const std::string& keys) {
    wxUIActionSimulator sim;
    sim.Text(keys.c_str());
    PumpEvents();
    PumpEvents();
}

bool EditCell(platform::FlexGrid& grid, int row, int col, const std::string& text) {
    ClickCell(grid, row, col);
    grid.EnableCellEditControl();
    // False means that no editor opened and the text was not set.
    if (!grid.IsEditing()) return false;
    grid.SetEditText(text);
    PumpEvents();
    return true;
}

}  // namespace guitest
