#pragma once
// A grid layout (edit_grid.h) with what the reinforcement dialogs add to it: the background colour
// of cells (cyan for cells that may not be edited or hold derived values), drop-down lists of
// columns and columns of cell buttons. The layout is the whole grid as it should look now: a dialog
// builds it again after every change, and the view (view/styled_grid.h) brings the grid in line.

#include "common/ui/dialogs/grid/edit_grid.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace editgrid {

// Colours as the grid's numbers (0xBBGGRR).
inline constexpr long kWhite = 0xFFFFFF;
inline constexpr long kCyan = 0xFFFF00;
inline constexpr long kBlackText = 0x000000;

struct CellBack {
    int row = 0;
    int col = 0;
    long bgr = kWhite;
};

// A drop-down item: its number (handed back as the chosen entry's data) and its text.
using DropDownItem = std::pair<int, std::string>;

struct StyledLayout : Layout {
    std::vector<CellBack> backs;  // a body cell left out is white; a heading cell keeps the grid's own
    std::vector<CellBack> fores;  // text colours; a body cell left out is black
    std::map<int, std::vector<DropDownItem>> dropDowns;    // by column
    std::vector<int> buttonCols;                           // columns whose body cells carry a "..." button
    // The merging of mergeCols applies to the heading rows only: a heading that stands in both
    // heading rows shows as one cell, equal values of neighbouring body rows stay apart.
    bool mergeHeadingsOnly = false;

    // The cell's colour; kWhite when none is set.
    long BackOf(int row, int col) const;
    bool HasBack(int row, int col) const;
    void SetBack(int row, int col, long bgr);
    // The cell's text colour; kBlackText when none is set.
    long ForeOf(int row, int col) const;
    void SetFore(int row, int col, long bgr);
};

}  // namespace editgrid
