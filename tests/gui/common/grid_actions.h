#pragma once
// A user at a grid of an input dialog: clicks on a cell with the real pointer and keys typed into
// the cell's editor.

#include <string>

namespace platform {
class FlexGrid;
}

namespace guitest {

// Clicks the middle of a body cell (twice: a double click), scrolling it into view first.
void ClickCell(platform::FlexGrid& grid, int row, int col, bool twice = false);
// Types the keys into the window with the focus (a cell's editor opens on the first one).
void TypeKeys(const std::string& keys);
// Opens the editor of a cell as a click and a first key would, with `text` in it.
bool EditCell(platform::FlexGrid& grid, int row, int col, const std::string& text);

}  // namespace guitest
