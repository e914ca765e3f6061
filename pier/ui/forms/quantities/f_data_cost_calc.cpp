/*
 * Lays out and fills the approximate cost grid from the document's quantity record. The initial
 * update writes the headings, item names and units once; Display then writes the cells that depend
 * on the record, and runs again on updates and after an accepted calculation. Both walk the shared
 * quantity item list, so the fixed cells and the values meet on the same rows.
 */
#include "pier/ui/forms/quantities/f_data_cost_calc.h"

#include "common/model/text/text_format.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/quantities/quantity_openers.h"
#include "pier/ui/forms/quantities/quantity_items.h"

namespace pier::ui {

namespace {

constexpr int kQuantity = 2, kUnit = 3, kPrice = 4, kPriceUnit = 5, kCost = 6;

}  // namespace

void CFDataCostCalc::OnInitialUpdate() {
    GridCells& grid = Out().Grid();
    // Two heading rows and twelve item rows take rows 0 to 13, so the total stands in row 14 and
    // the grid has 15 rows. A new item in the list has to move kTotalRow too.
    grid.SetRows(kTotalRow + 1);
    grid.SetCols(7);
    grid.SetFixedRows(2);
    grid.SetFixedCols(2);
    const int widths[] = {700, 1000, 1000, 700, 1000, 800, 1000};
    for (int col = 0; col < 7; ++col) grid.SetColWidth(col, widths[col]);
    for (int row : {0, 1, kTotalRow}) grid.SetMergeRow(row, true);
    for (int col : {0, 1, 3, 5, 6}) grid.SetMergeCol(col, true);
    const char* heads[2][7] = {{"項　目", "項　目", "数　量", "数　量", "単　価", "単　価", "工費(千円)"},
                               {"項　目", "項　目", "数量", "単位", "単価", "単位", "工費(千円)"}};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 7; ++col) grid.SetGridCell(row, col, heads[row][col], kAlignCentre);
    }
    WriteQuantityItemRows(grid, kUnit);
    int row = kFirstItemRow;
    // Starts at the same row and follows the same list as WriteQuantityItemRows, which keeps each
    // price unit beside its item.
    for (const QuantityItem& item : QuantityItems()) grid.SetGridCell(row++, kPriceUnit, "円/" + QuantityUnitText(item), kAlignCentre);
    grid.SetGridCell(kTotalRow, 0, "合　計", kAlignCentre);
    grid.SetGridCell(kTotalRow, 1, "合　計", kAlignCentre);
    for (int col = kQuantity; col <= kPriceUnit; ++col) grid.SetGridCell(kTotalRow, col, "-", kAlignCentre);
    CFormBase::OnInitialUpdate();
}

void CFDataCostCalc::Display() {
    const CTarvoVolume& volume = Model().GetVolume();
    GridCells& grid = Out().Grid();
    ForEachQuantityRow(Model(), [&](int row, const QuantityItem& item, bool shown) {
        if (shown) {
            // The price and amount arrays go by the record's item index, not by the grid row.
            const std::size_t i = static_cast<std::size_t>(item.item);
            grid.SetGridCell(row, kQuantity, FormatNumberTrimmed("%20.1f", QuantityOf(volume, item)), kAlignRight);
            grid.SetGridCell(row, kPrice, FormatNumberTrimmed("%20.0f", volume.m_dUnitPrice[i]), kAlignRight);
            grid.SetGridCell(row, kCost, FormatNumberTrimmed("%20.0f", volume.m_dAmount[i]), kAlignRight);
        } else {
            for (int col : {kQuantity, kPrice, kCost}) grid.SetGridCell(row, col, "-", kAlignCentre);
        }
    });
    // The total is no item row, so it tests the calculation bit itself.
    if (Model().IsCalcDone(CalcBit::Volume, 0) != 0)
        grid.SetGridCell(kTotalRow, kCost, FormatNumberTrimmed("%20.0f", volume.m_dTotalCost), kAlignRight);
    else
        grid.SetGridCell(kTotalRow, kCost, "-", kAlignCentre);
}

void CFDataCostCalc::OnCalculate() {
    if (CalculateCost(Context())) Display();
}

}  // namespace pier::ui
