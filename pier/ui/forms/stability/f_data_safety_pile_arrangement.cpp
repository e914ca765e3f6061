#include "pier/ui/forms/stability/f_data_safety_pile_arrangement.h"

#include <algorithm>
#include <string>

#include "common/model/text/text_format.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/piles/pile_arrangement_opener.h"

namespace pier::ui {

namespace {

constexpr int kMinimumRows = 4;  // the heading and three rows, with or without piles

void FillRowGrid(const CTarvoPileArrangement& piles, int direction, GridCells& grid) {
    grid = GridCells();
    const int rows = piles.GetRowCount(direction);
    grid.SetCols(4);
    grid.SetRows(std::max(rows + 1, kMinimumRows));
    for (int row = rows + 1; row < kMinimumRows; ++row) {
        for (int col = 0; col < 4; ++col) grid.SetGridCell(row, col, "", kAlignLeft);
    }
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
    grid.SetRow(0);
    grid.SetCol(1);
}

}  // namespace

void CFDataSafetyPileArrangement::Display() {
    const CTarvoPileArrangement& piles = Model().GetPileArrangement();
    Out().SetText(kTotalCount, std::to_string(piles.m_nTotalPileCount));
    Out().SetText(kTitle, piles.m_strName);
    Out().SetNumber(kDiameter, "%10.3f", piles.m_dDiameter, true);
    Out().SetNumber(kLength, "%10.3f", piles.m_dPileLength, true);
    for (int direction = 0; direction < 2; ++direction) FillRowGrid(piles, direction, m_grids[direction != 0 ? 1 : 0]);
}

void CFDataSafetyPileArrangement::OnSettings() {
    if (EditPileArrangement(Context())) Display();
}

}  // namespace pier::ui
