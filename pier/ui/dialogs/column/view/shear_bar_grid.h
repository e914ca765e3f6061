#pragma once
// The grid of a list of shear-bar ranges (the shear-bar dialogs 355 and 761, the hoop and tie pages of
// the level-2 check): its headings, widths and merging, and its range rows with the cursor kept.

namespace platform {
class FlexGrid;
}

namespace pier {

class ShearBarListPresenter;

// Headings, widths, merging, then the rows; the cursor on the first range row, column 1.
void ShowShearBarGrid(platform::FlexGrid& grid, const ShearBarListPresenter& list);
// The range rows again after a change, the cursor put back where it was.
void FillShearBarRows(platform::FlexGrid& grid, const ShearBarListPresenter& list);

}  // namespace pier
