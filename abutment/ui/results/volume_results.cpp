#include "abutment/ui/results/volume_results.h"

#include <string>

#include "abutment/ui/dialogs/loads_parapet/abutment_cost_grid.h"
#include "common/model/text/text_format.h"
#include "common/ui/forms/grid_cells.h"

namespace abutment::ui {

namespace {
using forms::kAlignCentre;
using forms::kAlignLeft;
using forms::kAlignRight;

constexpr int kFirstVolumeRow = 2;

void SetVolumeNumber(forms::GridCells& grid, int row, int col, const std::string& format, double value) {
    grid.SetGridCell(row, col, FormatNumberTrimmed(format.c_str(), value), kAlignRight);
}

// The headings both tables share and the item rows' labels; the unit in column 3 and, when
// `priceUnitColumn` is not negative, "円/" and the unit there.
void FillVolumeItemTexts(const CostGridSpec& items, forms::GridCells& grid, int priceUnitColumn) {
    // Only the headings merge: two items of equal quantity or cost (the wall's and the footing's
    // reinforcement) keep a cell each, as in the quantity and cost forms.
    grid.SetMergeFixedOnly(true);
    grid.SetFixedRows(2);
    grid.SetFixedCols(2);
    for (int row : {0, 1}) grid.SetMergeRow(row, true);
    for (int row : {0, 1})
        for (int col : {0, 1}) grid.SetGridCell(row, col, "項　目", kAlignCentre);
    for (int col : {2, 3}) grid.SetGridCell(0, col, "数　量", kAlignCentre);
    grid.SetGridCell(1, 2, "数量", kAlignCentre);
    grid.SetGridCell(1, 3, "単位", kAlignCentre);
    int row = kFirstVolumeRow;
    for (const CostRow& item : items.rows) {
        grid.SetMergeRow(row, true);
        grid.SetGridCell(row, 0, item.group, kAlignLeft);
        grid.SetGridCell(row, 1, item.part, kAlignLeft);
        grid.SetGridCell(row, 3, item.unit, kAlignCentre);
        if (priceUnitColumn >= 0) grid.SetGridCell(row, priceUnitColumn, "円/" + item.unit, kAlignCentre);
        ++row;
    }
}
}  // namespace

void FillQuantityResults(const CTarvoVolume& volume, forms::GridCells& grid) {
    using T = QuantityResultTable;
    const CostGridSpec items = AbutmentCostGrid();
    grid.SetRows(T::kRows);
    grid.SetCols(T::kCols);
    for (int col : {0, 1, 3}) grid.SetMergeCol(col, true);
    const int widths[T::kCols] = {700, 1000, 1000, 800};
    for (int col = 0; col < T::kCols; ++col) grid.SetColWidth(col, widths[col]);
    FillVolumeItemTexts(items, grid, -1);
    int row = kFirstVolumeRow;
    for (const CostRow& item : items.rows)
        SetVolumeNumber(grid, row++, 2, items.quantityFormat, AbutmentCostItemQuantity(volume, item.item));
}

void FillCostResults(const CTarvoVolume& volume, forms::GridCells& grid) {
    using T = CostResultTable;
    const CostGridSpec items = AbutmentCostGrid();
    grid.SetRows(T::kRows);
    grid.SetCols(T::kCols);
    for (int col : {0, 1, 3, 5, 6}) grid.SetMergeCol(col, true);
    // The cost dialog's column 5 is wider; here the view widens it where "円/m3" needs more room.
    const int widths[T::kCols] = {700, 1000, 1000, 700, 1000, 700, 1000};
    for (int col = 0; col < T::kCols; ++col) grid.SetColWidth(col, widths[col]);
    FillVolumeItemTexts(items, grid, 5);
    for (int col : {4, 5}) grid.SetGridCell(0, col, "単　価", kAlignCentre);
    for (int row : {0, 1}) grid.SetGridCell(row, 6, "工費(千円)", kAlignCentre);
    grid.SetGridCell(1, 4, "単価", kAlignCentre);
    grid.SetGridCell(1, 5, "単位", kAlignCentre);

    int row = kFirstVolumeRow;
    for (const CostRow& item : items.rows) {
        const auto i = static_cast<std::size_t>(item.item);
        SetVolumeNumber(grid, row, 2, items.quantityFormat, AbutmentCostItemQuantity(volume, item.item));
        SetVolumeNumber(grid, row, 4, items.moneyFormat, volume.m_dUnitPrice[i]);
        SetVolumeNumber(grid, row, 6, items.moneyFormat, volume.m_dCost[i]);
        ++row;
    }
    grid.SetMergeRow(T::kTotalRow, true);
    for (int col : {0, 1}) grid.SetGridCell(T::kTotalRow, col, "合　計", kAlignCentre);
    // The stored total, in the bottom row under "工費(千円)"; the table adds nothing itself.
    SetVolumeNumber(grid, grid.Rows() - 1, grid.Cols() - 1, items.moneyFormat,
                    volume.m_dValues[CTarvoVolume::kTotalCostValue]);
    grid.SetRow(kFirstVolumeRow);
    grid.SetCol(4);
}

}  // namespace abutment::ui
