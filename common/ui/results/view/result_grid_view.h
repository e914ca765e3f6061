#pragma once
// Copies a result table into a read-only grid: counts, headings, widths, merges, the taller rows,
// every cell's text, alignment and background, and the current cell.

#include "common/ui/results/result_table.h"

class wxWindow;

namespace platform {
class FlexGrid;
}

namespace results {

// A read-only grid for a result table: no selection highlight, no focus frame, no resizing.
platform::FlexGrid* NewResultGrid(wxWindow* parent, int id);

// Replaces whatever the grid showed; redrawing waits until the table is in.
void ShowResultTable(const ResultTable& table, platform::FlexGrid& grid);

}  // namespace results
