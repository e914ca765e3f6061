/*
 * Fits a grid to its layout and contents, with the listed rows scaled from row 0.
 */
#include "pier/ui/dialogs/level2/view/level2_case_grid_view.h"

#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "platform/ui/flex_grid.h"

namespace pier {

void ShowLevel2CaseGrid(platform::FlexGrid& grid, const editgrid::StyledLayout& layout) {
    editgrid::ApplyStyledLayout(grid, layout);
    for (const auto& [row, times] : layout.rowHeightTimes) grid.SetRowHeightTwips(row, times * grid.RowHeightTwips(0));
    // The earlier minimum is cleared so that it cannot carry over into the new best size.
    grid.SetMinSize(wxSize(-1, -1));
    grid.SetMinSize(grid.GetBestSize());
}

}  // namespace pier
