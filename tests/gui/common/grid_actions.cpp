#include "gui/common/grid_actions.h"

#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"

#include <wx/uiaction.h>

namespace guitest {

void ClickCell(platform::FlexGrid& grid, int row, int col, bool twice) {
    grid.MakeCellVisible(row, col);
    PumpEvents();
    const wxRect cell = grid.CellToRect(row, col);
    int x = 0, y = 0;
    grid.CalcScrolledPosition(cell.x, cell.y, &x, &y);
    // The main grid window begins after the frozen headings.
    const int headingsWidth = grid.FixedCols() > 0 ? grid.CellToRect(0, grid.FixedCols()).x : 0;
    const int headingsHeight = grid.FixedRows() > 0 ? grid.CellToRect(grid.FixedRows(), 0).y : 0;
    const wxPoint at = grid.GetGridWindow()->ClientToScreen(
        wxPoint(x - headingsWidth + cell.width / 2, y - headingsHeight + cell.height / 2));
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    PumpEvents();
    if (twice) sim.MouseDblClick();
    else sim.MouseClick();
    PumpEvents();
    PumpEvents();
}

}  // namespace guitest
