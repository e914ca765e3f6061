/*
 * Fills the two read-only grids from one table of items, kItems. Both Fill methods lay out
 * headings and item texts first, which need no data, and then walk kItems again with a row counter
 * from kFirstItemRow, so values and texts meet only because both loops keep the same order.
 * IsVolumeItemShown chooses between a number and "-", and VolumeItemQuantity picks the figure out
 * of the record. The presenters keep just a pointer to the opener's block, which must still exist
 * when Fill runs.
 */
#include "pier/ui/results/volume_results.h"

#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "pier/ui/forms/grid_cells.h"

namespace pier {

namespace {
using ui::kAlignCentre;
using ui::kAlignLeft;
using ui::kAlignRight;

// The position gives the row, the index gives the quantity, price and amount. With index 9 left
// out the two drift apart: index 8 is in row 10, index 10 in row 11. Another entry also needs a
// larger kRows in both presenters and a larger kTotalRow.
constexpr VolumeItem kItems[] = {
    {0, "ｺﾝｸﾘｰﾄ", "梁部", 14},    {1, "ｺﾝｸﾘｰﾄ", "柱部", 14},      {2, "ｺﾝｸﾘｰﾄ", "底版部", 14},
    {3, "型枠", "普通型枠", 13},   {4, "型枠", "円形型枠", 13},     {5, "型枠", "中空部型枠", 13},
    {6, "鉄筋", "梁部", 17},       {7, "鉄筋", "柱部", 17},         {8, "鉄筋", "底版部", 17},
    {10, "支保工", "中空部", 44},  {11, "掘削", "掘削", 14},        {12, "杭", "杭", 12},
};
constexpr int kFirstItemRow = 2;
constexpr const char* kQuantityFormat = "%20.1f";
constexpr const char* kPriceFormat = "%20.0f";

// Rows 0 and 1 of columns 0 and 1, and the item rows' names and units; `unitColumns` get the unit
// text, `priceUnitColumn` (when not negative) "円/" and the unit.
void FillItemTexts(ui::GridCells& grid, int unitColumn, int priceUnitColumn) {
    // The unit texts follow the global unit system at the moment of filling, so a later change
    // shows only after another Fill.
    CUnitLabel units(g_UnitSystem, 1);
    // All four cells get the same text, and both callers mark these rows and columns for merging,
    // so they read as one heading.
    for (int row : {0, 1})
        for (int col : {0, 1}) grid.SetGridCell(row, col, "項　目", kAlignCentre);
    int row = kFirstItemRow;
    for (const VolumeItem& item : kItems) {
        grid.SetMergeRow(row, true);
        grid.SetGridCell(row, 0, item.group, kAlignLeft);
        grid.SetGridCell(row, 1, item.name, kAlignLeft);
        const std::string unit = units.GetPlainText(item.unitKind);
        grid.SetGridCell(row, unitColumn, unit, kAlignCentre);
        if (priceUnitColumn >= 0) grid.SetGridCell(row, priceUnitColumn, "円/" + unit, kAlignCentre);
        ++row;
    }
}

void SetValue(ui::GridCells& grid, int row, int col, const char* format, double value) {
    grid.SetGridCell(row, col, FormatNumberTrimmed(format, value), kAlignRight);
}

void SetNotApplicable(ui::GridCells& grid, int row, int col) { grid.SetGridCell(row, col, "-", kAlignCentre); }
}  // namespace

std::span<const VolumeItem> VolumeItems() { return kItems; }

// An index outside 0 to kItemCount - 1 gives false, so a caller needs no range check of its own.
bool IsVolumeItemShown(const VolumeResultBlock& block, int index) {
    switch (index) {
    case 4: return block.columnShape != 0;
    case 5:
    case CTarvoVolume::kShoringItem: return block.columnInterior != 0;
    case CTarvoVolume::kScaffoldItem: return false;
    case CTarvoVolume::kPileItem: return block.volume.m_bPile != 0;
    default: return index >= 0 && index < CTarvoVolume::kItemCount;
    }
}

// Does not ask whether the item applies; both Fill methods call IsVolumeItemShown first. The
// scaffolding and unknown indices give 0.
double VolumeItemQuantity(const CTarvoVolume& volume, int index) {
    switch (index) {
    case 0:
    case 1:
    case 2: return volume.m_dQuantity[CTarvoVolume::kConcrete][static_cast<std::size_t>(index)];
    case 3: return volume.m_dNormalFormworkTotal;
    case 4: return volume.m_dCircularFormworkTotal;
    case 5: return volume.m_dHollowFormworkTotal;
    case 6:
    case 7:
    // Rebar items 6 to 8 map to parts 0 to 2, so item 7 reads part 1, the column.
    case 8: return volume.m_dQuantity[CTarvoVolume::kRebar][static_cast<std::size_t>(index - 6)];
    case CTarvoVolume::kShoringItem: return volume.m_dHollowShoring;
    case CTarvoVolume::kExcavationItem: return volume.m_dExcavation;
    case CTarvoVolume::kPileItem: return volume.m_dPileTotalLength;
    default: return 0.0;
    }
}

void QuantityResultPresenter::Fill(ui::GridCells& grid) const {
    grid.SetRows(kRows);
    grid.SetCols(kCols);
    grid.SetFixedRows(2);
    grid.SetFixedCols(2);
    for (int row : {0, 1}) grid.SetMergeRow(row, true);
    // Column 2 is left out, so that equal values in neighbouring rows, such as two "-", stay
    // separate cells.
    for (int col : {0, 1, 3}) grid.SetMergeCol(col, true);
    const int widths[kCols] = {700, 1000, 1000, 800};
    for (int col = 0; col < kCols; ++col) grid.SetColWidth(col, widths[col]);

    for (int col : {2, 3}) grid.SetGridCell(0, col, "数　量", kAlignCentre);
    grid.SetGridCell(1, 2, "数量", kAlignCentre);
    grid.SetGridCell(1, 3, "単位", kAlignCentre);
    FillItemTexts(grid, 3, -1);

    // Without a block the grid still has its headings, item names and units; the value cells are
    // just not written.
    if (block_ == nullptr) return;
    int row = kFirstItemRow;
    for (const VolumeItem& item : kItems) {
        if (IsVolumeItemShown(*block_, item.index))
            SetValue(grid, row, 2, kQuantityFormat, VolumeItemQuantity(block_->volume, item.index));
        else
            SetNotApplicable(grid, row, 2);
        // The row also advances past an item that does not apply, which keeps the later values
        // beside their own texts.
        ++row;
    }
}

void CostResultPresenter::Fill(ui::GridCells& grid) const {
    grid.SetRows(kRows);
    grid.SetCols(kCols);
    grid.SetFixedRows(2);
    grid.SetFixedCols(2);
    for (int row : {0, 1}) grid.SetMergeRow(row, true);
    for (int col : {0, 1, 3, 5, 6}) grid.SetMergeCol(col, true);
    const int widths[kCols] = {700, 1000, 1000, 700, 1000, 800, 1000};
    for (int col = 0; col < kCols; ++col) grid.SetColWidth(col, widths[col]);

    for (int col : {2, 3}) grid.SetGridCell(0, col, "数　量", kAlignCentre);
    for (int col : {4, 5}) grid.SetGridCell(0, col, "単　価", kAlignCentre);
    for (int row : {0, 1}) grid.SetGridCell(row, 6, "工費(千円)", kAlignCentre);
    grid.SetGridCell(1, 2, "数量", kAlignCentre);
    grid.SetGridCell(1, 3, "単位", kAlignCentre);
    grid.SetGridCell(1, 4, "単価", kAlignCentre);
    grid.SetGridCell(1, 5, "単位", kAlignCentre);
    FillItemTexts(grid, 3, 5);

    grid.SetMergeRow(kTotalRow, true);
    for (int col : {0, 1}) grid.SetGridCell(kTotalRow, col, "合　計", kAlignCentre);
    // Only the amount has a total. These cells do not depend on the block, so they are filled even
    // when there is none.
    for (int col = 2; col <= 5; ++col) SetNotApplicable(grid, kTotalRow, col);

    if (block_ != nullptr) {
        const CTarvoVolume& volume = block_->volume;
        int row = kFirstItemRow;
        for (const VolumeItem& item : kItems) {
            if (IsVolumeItemShown(*block_, item.index)) {
                // Prices and amounts are read by item index, not by row: the excavation stands in
                // row 12 but reads element 11.
                const auto i = static_cast<std::size_t>(item.index);
                SetValue(grid, row, 2, kQuantityFormat, VolumeItemQuantity(volume, item.index));
                SetValue(grid, row, 4, kPriceFormat, volume.m_dUnitPrice[i]);
                SetValue(grid, row, 6, kPriceFormat, volume.m_dAmount[i]);
            } else {
                for (int col : {2, 4, 6}) SetNotApplicable(grid, row, col);
            }
            ++row;
        }
        // The total is taken from the record and not added up from the rows shown above.
        SetValue(grid, kTotalRow, 6, kPriceFormat, volume.m_dTotalCost);
    }
    // The first unit price.
    grid.SetRow(kFirstItemRow);
    grid.SetCol(4);
}

}  // namespace pier
