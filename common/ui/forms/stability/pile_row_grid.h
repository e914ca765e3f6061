#pragma once
// The pile-arrangement form's grid of one direction's pile rows, as both programs' forms show it:
// "列 | 座標 | 本数 | 斜角(度)" over the rows (position to 3 decimals, inclination to 1, trailing
// zeros dropped), at least three body rows, blank where there are fewer piles' rows. The arrangement
// is the program's (the pier's and the abutment's classes answer the same row questions).

#include <string>

#include "common/model/text/text_format.h"
#include "common/ui/forms/grid_cells.h"

namespace forms {

inline constexpr int kPileRowGridMinimumRows = 4;  // the heading and three body rows

// `blankAlignment`: the alignment of the blank rows' cells (the pier's forms left, the abutment's right).
template <class Arrangement>
void FillPileRowGrid(const Arrangement& piles, int direction, int blankAlignment, GridCells& grid) {
    grid = GridCells();
    const int rows = piles.GetRowCount(direction);
    grid.SetCols(4);
    grid.SetRows(rows + 1 > kPileRowGridMinimumRows ? rows + 1 : kPileRowGridMinimumRows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const struct {
        const char* text;
        int width;
    } heads[] = {{"列", 400}, {"座標", 800}, {"本数", 600}, {"斜角(度)", 800}};
    for (int col = 0; col < 4; ++col) {
        grid.SetColWidth(col, heads[col].width);
        grid.SetGridCell(0, col, heads[col].text, kAlignCentre);
    }
    for (int k = 1; k <= rows; ++k) {
        grid.SetGridCell(k, 0, std::to_string(k), kAlignRight);
        grid.SetGridCell(k, 1, FormatNumberTrimmed("%10.3f", piles.GetRowPosition(direction, k - 1)), kAlignRight);
        grid.SetGridCell(k, 2, std::to_string(piles.GetPileCountInRow(direction, k - 1)), kAlignRight);
        grid.SetGridCell(k, 3, FormatNumberTrimmed("%10.1f", piles.GetRowInclination(direction, k - 1)), kAlignRight);
    }
    for (int k = rows + 1; k < kPileRowGridMinimumRows; ++k)
        for (int col = 0; col < 4; ++col) grid.SetGridCell(k, col, "", blankAlignment);
    grid.SetRow(0);
    grid.SetCol(1);
}

}  // namespace forms
