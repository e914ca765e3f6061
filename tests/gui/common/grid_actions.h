#pragma once
// A user at a dialog's grid under Xvfb: a click or a double click on a cell with the real pointer.

namespace platform {
class FlexGrid;
}

namespace guitest {

// Clicks the middle of a body cell (twice: a double click), scrolling it into view first.
void ClickCell(platform::FlexGrid& grid, int row, int col, bool twice = false);

}  // namespace guitest
