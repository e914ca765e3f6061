/*
 * Fills the three summary grids from results already stored in the model; no check is run and the
 * model is not changed. Each fill starts from a fresh grid, sets size and headings, then visits
 * the four sections, the two bar grids once per reinforcement side. Text is written with a row and
 * column, but the colour calls carry none and act on the cell written last, so a cell must be
 * coloured right after its text.
 */
#include "pier/ui/forms/footing/footing_check_grids.h"

#include <initializer_list>
#include <string>

#include "common/model/text/name_tables.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/slab_fields.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/grid_cells.h"

namespace pier::ui {

namespace {

// The verdict grids take their column count from this (1 + 4 = 5), but the count grid writes its 6
// columns out as a number, so the two must be changed together.
constexpr int kSections = 4;
// The text of a failing count: black (a colour number of 0 would be the grid's default).
constexpr std::int32_t kBlackText = 0x010101;

void Centred(GridCells& grid, int row, int col, const std::string& text) { grid.SetGridCell(row, col, text, kAlignCentre); }

// The section headings from column `first` on.
void SectionHeadings(GridCells& grid, int first) {
    // Section s lands in column first + s: columns 2 to 5 of the count grid, 1 to 4 of a verdict
    // grid.
    for (int s = 0; s < kSections; ++s) Centred(grid, 0, first + s, GetFootingSectionName(s, 1));
}

// A grid of one heading row and one heading column over the four sections: its size, the column
// widths (the first, then the sections'), the row headings from row 0 down and the section headings.
void SectionVerdictGrid(GridCells& grid, std::initializer_list<const char*> rowHeadings, int firstWidth, int width) {
    // The grid is filled again at every display, so a fresh one drops the colours and texts of the
    // last fill.
    grid = GridCells();
    // Row 0 counts as a heading too: three headings give the heading row and two result rows.
    grid.SetRows(static_cast<int>(rowHeadings.size()));
    grid.SetCols(1 + kSections);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int col = 0; col <= kSections; ++col) grid.SetColWidth(col, col == 0 ? firstWidth : width);
    int row = 0;
    for (const char* heading : rowHeadings) Centred(grid, row++, 0, heading);
    SectionHeadings(grid, 1);
}

}  // namespace

void ShowCheckCountGrid(const CTarvoPCalc& model, int shear, int level1, GridCells& grid) {
    grid = GridCells();
    grid.SetRows(5);
    grid.SetCols(6);
    grid.SetFixedRows(1);
    grid.SetFixedCols(2);
    // The headings merge ("断面" over two columns, each side's name over its two rows); the counts
    // stay apart.
    grid.SetMergeFixedOnly(true);
    grid.SetMergeRow(0, true);
    for (int col = 0; col < 6; ++col) {
        grid.SetMergeCol(col, true);
        grid.SetColWidth(col, col < 2 ? 800 : 900);
    }
    // Both cells get the same text because merging joins equal neighbours; with only one filled,
    // the heading would not span the two columns.
    Centred(grid, 0, 0, "断面");
    Centred(grid, 0, 1, "断面");
    SectionHeadings(grid, 2);
    for (int side = 0; side < 2; ++side) {
        // Side 0 takes rows 1 and 2, side 1 rows 3 and 4, which with the heading row makes the 5
        // rows set above.
        const int countRow = 1 + 2 * side, outRow = countRow + 1;
        Centred(grid, countRow, 0, GetRebarSideName(side));
        Centred(grid, outRow, 0, GetRebarSideName(side));
        Centred(grid, countRow, 1, "照査数");
        Centred(grid, outRow, 1, "ｱｳﾄ数");
        for (int s = 0; s < kSections; ++s) {
            const int col = 2 + s;
            const CCheckPositionRoot* root = calc::GetFootingCheckRoot(model, shear, s, side, level1);
            // A dash keeps "not checked" apart from a check that ran and found 0 failures.
            if (root == nullptr || root->m_nCalculated == 0) {
                Centred(grid, countRow, col, "-");
                Centred(grid, outRow, col, "-");
                continue;
            }
            Centred(grid, countRow, col, std::to_string(root->GetPositionCount(1)));
            // Written after the number of checked positions so that the red below falls on the
            // failing count.
            Centred(grid, outRow, col, std::to_string(root->m_nNgPositions));
            if (root->m_nNgPositions >= 1) {
                grid.SetCellBackColour(kGridRed);
                grid.SetCellForeColour(kBlackText);
            }
        }
    }
}

void ShowEqMomentGrid(const CTarvoPCalc& model, GridCells& grid) {
    SectionVerdictGrid(grid, {"断面", GetRebarSideName(0), GetRebarSideName(1)}, 800, 900);
    for (int side = 0; side < 2; ++side) {
        const int row = 1 + side;
        for (int s = 0; s < kSections; ++s) {
            const CCheckPositionRoot* root = calc::GetFootingCheckRoot(model, 0, s, side, 0);
            if (root == nullptr || root->m_nCalculated == 0) {
                Centred(grid, row, 1 + s, "-");
                continue;
            }
            // Only position 0 decides. A calculated list that is empty, or whose first position is
            // not enabled, shows "OUT" and not the dash.
            const CRcPosition* first = root->GetPosition(0);
            const bool passes = first != nullptr && first->IsEnabled() != 0 && first->m_nPositionOk != 0;
            Centred(grid, row, 1 + s, passes ? "OK" : "OUT");
            if (!passes) {
                grid.SetCellBackColour(kGridRed);
                grid.SetCellForeColour(kBlackText);
            }
        }
    }
}

void ShowSlabGrid(const CTarvoPCalc& model, GridCells& grid) {
    SectionVerdictGrid(grid, {"計算位置", "判定"}, 850, 850);
    for (int s = 0; s < kSections; ++s) {
        const CFootingSlabRoot* slab = model.GetFootingSlabRoot(s);
        if (slab == nullptr || calc::slab::Needed(*slab) == 0) {
            Centred(grid, 1, 1 + s, "-");
            continue;
        }
        // The dash depends only on whether the check is needed, so a needed slab shows "OUT" as
        // long as this flag is 0.
        const bool passes = slab->m_nPositionOk != 0;
        Centred(grid, 1, 1 + s, passes ? "OK" : "OUT");
        if (!passes) grid.SetCellBackColour(kGridRed);
    }
}

}  // namespace pier::ui
