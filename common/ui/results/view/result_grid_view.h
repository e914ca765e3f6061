#pragma once
// Copies a result table into a read-only grid: counts, headings, widths, merges, the taller rows,
// every cell's text, alignment and background, and the current cell.

#include "common/ui/results/result_table.h"

class wxSize;
class wxWindow;

namespace platform {
class FlexGrid;
}

namespace results {

// A read-only grid for a result table: no selection highlight, no focus frame, no resizing.
platform::FlexGrid* NewResultGrid(wxWindow* parent, int id);

// Replaces whatever the grid showed; redrawing waits until the table is in. A column whose texts
// need more room under the toolkit's font than its width in twips gives is widened to fit them.
void ShowResultTable(const ResultTable& table, platform::FlexGrid& grid);

// The grid's least size: `least` (the template's place for it), grown to show every row and column
// of what it holds without scrolling.
void FitGridToContents(platform::FlexGrid& grid, const wxSize& least);

// Widths in twips are those of the templates' font: a column grows to show each heading of its
// heading rows whole in the toolkit's font (a heading that spans columns is left to them).
void WidenColumnsToHeadings(platform::FlexGrid& grid);

}  // namespace results
