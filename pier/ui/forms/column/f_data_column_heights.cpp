/*
 * Shows and edits heights kept in the document's model: one form has the height Ho per direction,
 * the other the basis of the column height together with Hc. Each Display writes the current model
 * values into the form's output. Each OnSettings copies them into a local value, and the function
 * passed to ExchangeSettings stores the edited value back in the model.
 */
#include "pier/ui/forms/column/f_data_column_heights.h"

#include <array>
#include <cstdio>
#include <string>

#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "pier/model/column/column_names.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/column/column_blocks.h"

namespace pier::ui {

// ---- 上部構造の慣性力作用位置 ----

void CFDataColumnSuperloadPosition::Display() {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    GridCells& grid = Out().Grid();
    grid = GridCells();
    grid.SetRows(2);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const int widths[] = {800, 1300, 1300};
    for (int col = 0; col < 3; ++col) grid.SetColWidth(col, widths[col]);
    grid.SetGridCell(0, 0, "方向", kAlignCentre);
    grid.SetGridCell(1, 0, "Ｈo(m)", kAlignCentre);
    // Direction d goes to column d + 1, because column 0 holds the row headings.
    for (int d = 0; d < 2; ++d) {
        grid.SetGridCell(0, d + 1, GetDirectionName(d, 1), kAlignCentre);
        grid.SetGridCell(1, d + 1, FormatNumberTrimmed("%10.3f", column.m_dExtraHeight[static_cast<std::size_t>(d)]),
                         kAlignRight);
    }
}

void CFDataColumnSuperloadPosition::OnSettings() {
    std::array<double, 2> heights = Model().GetColumnInfo().m_dExtraHeight;
    ExchangeSettings(kInertiaPositionDialog, heights,
                     [this](const std::array<double, 2>& edited) { Model().GetColumnInfo().m_dExtraHeight = edited; },
                     kClearMask, false);
}

// ---- 柱の計算範囲 ----

void CFDataColumnCalcRange::Display() {
    const std::int32_t basis = Model().GetColumnInfo().m_nHeightBase;
    std::string text = GetColumnHeightBaseName(basis);
    // The pier record holds an Hc under any basis, but it is shown only for basis 3, the entered
    // height.
    if (basis == kEnteredHeight)
        text += " (Hc=" + FormatNumberTrimmed("%10.3f", Model().GetStructPier().m_dColumnHeight) + " m)";
    Out().SetText(kRange, text);
}

void CFDataColumnCalcRange::OnSettings() {
    ColumnCalcRangeBlock block{Model().GetColumnInfo().m_nHeightBase, Model().GetStructPier().m_dColumnHeight};
    ExchangeSettings(kColumnCalcRangeDialog, block,
                     [this](const ColumnCalcRangeBlock& edited) {
                         Model().GetColumnInfo().m_nHeightBase = edited.heightBase;
                         Model().GetStructPierRecord().m_dColumnHeight = edited.hc;
                         // Must stay after the two assignments, because the dimensions are derived
                         // from the basis and Hc stored there.
                         Model().UpdateFootingShape();
                     },
                     kClearMask, true);
}

}  // namespace pier::ui
