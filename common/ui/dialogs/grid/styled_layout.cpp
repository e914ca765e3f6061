/*
 * Keeps cell colours as lists of exceptions, with a default answer for cells not listed. The
 * setters overwrite an existing entry, so the last colour set for a cell wins and the lists do not
 * grow on repeated calls.
 */
#include "common/ui/dialogs/grid/styled_layout.h"

namespace editgrid {

long StyledLayout::BackOf(int row, int col) const {
    for (const CellBack& back : backs) {
        if (back.row == row && back.col == col) return back.bgr;
    }
    return kWhite;
}

// Tells a cell set to white from one never set, which BackOf answers alike; ApplyStyledLayout
// relies on this for heading cells.
bool StyledLayout::HasBack(int row, int col) const {
    for (const CellBack& back : backs) {
        if (back.row == row && back.col == col) return true;
    }
    return false;
}

void StyledLayout::SetBack(int row, int col, long bgr) {
    for (CellBack& back : backs) {
        if (back.row == row && back.col == col) {
            back.bgr = bgr;
            return;
        }
    }
    backs.push_back({row, col, bgr});
}

long StyledLayout::ForeOf(int row, int col) const {
    for (const CellBack& fore : fores) {
        if (fore.row == row && fore.col == col) return fore.bgr;
    }
    return kBlackText;
}

void StyledLayout::SetFore(int row, int col, long bgr) {
    for (CellBack& fore : fores) {
        if (fore.row == row && fore.col == col) {
            fore.bgr = bgr;
            return;
        }
    }
    fores.push_back({row, col, bgr});
}

}  // namespace editgrid
