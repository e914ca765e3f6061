/*
 * Runs the quantity calculation and lists its results, one row per quantity item. The layout and
 * item names are written once, while Display rewrites just the value column from the document's
 * record.
 */
#include "pier/ui/forms/quantities/f_data_volume_calc.h"

#include "common/model/text/text_format.h"
#include "pier/calc/checks/preconditions.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/quantities/quantity_items.h"

namespace pier::ui {

namespace {

constexpr int kValueColumn = 2, kUnitColumn = 3;

}  // namespace

void CFDataVolumeCalc::OnInitialUpdate() {
    GridCells& grid = Out().Grid();
    // Two heading rows and twelve items give 14 rows, the last item standing in row 13.
    grid.SetRows(kFirstItemRow + kQuantityItemCount);
    grid.SetCols(4);
    grid.SetFixedRows(2);
    grid.SetFixedCols(2);
    for (int col : {0, 1, 3}) grid.SetMergeCol(col, true);
    for (int row : {0, 1}) grid.SetMergeRow(row, true);
    const int widths[] = {700, 1000, 1000, 800};
    for (int col = 0; col < 4; ++col) grid.SetColWidth(col, widths[col]);
    for (int row : {0, 1}) {
        for (int col : {0, 1}) grid.SetGridCell(row, col, "項　目", kAlignCentre);
    }
    grid.SetGridCell(0, 2, "数　量", kAlignCentre);
    grid.SetGridCell(0, 3, "数　量", kAlignCentre);
    grid.SetGridCell(1, 2, "数量", kAlignCentre);
    grid.SetGridCell(1, 3, "単位", kAlignCentre);
    WriteQuantityItemRows(grid, kUnitColumn);
    CFormBase::OnInitialUpdate();
}

void CFDataVolumeCalc::Display() {
    const CTarvoVolume& volume = Model().GetVolume();
    GridCells& grid = Out().Grid();
    ForEachQuantityRow(Model(), [&](int row, const QuantityItem& item, bool shown) {
        if (shown)
            grid.SetGridCell(row, kValueColumn, FormatNumberTrimmed("%20.1f", QuantityOf(volume, item)), kAlignRight);
        else
            grid.SetGridCell(row, kValueColumn, "-", kAlignCentre);
    });
}

void CFDataVolumeCalc::OnCalculate() {
    if (!CheckPreconditions(calc::CalcType::Quantities)) return;
    {
        // The inner block ends the wait cursor's life before the document is marked and the grid
        // filled.
        WaitCursor wait(*this);
        // A result of 0 means failure: the method leaves before MarkModified and Display, so the
        // document isn't marked here.
        if (Model().CalcQuantities() == 0) return;
    }
    MarkModified();
    Display();
}

}  // namespace pier::ui
