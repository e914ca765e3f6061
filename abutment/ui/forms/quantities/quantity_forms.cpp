/*
 * Fills the fields and grids that show the abutment's quantity inputs, calculated quantities and
 * costs. Each Display reads the model's volume record afresh, so the record must be up to date
 * before it runs. The button handlers therefore let a dialog or a calculation change the document
 * first, and redraw only when it reports success. Both grids take their item rows from the same
 * cost table, and a dash replaces the calculated figures until the model's done flag for
 * quantities is set.
 */
#include "abutment/ui/forms/quantities/quantity_forms.h"

#include <array>
#include <cstdio>
#include <string>

#include "abutment/calc/quantities/quantities.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/structure/volume.h"
#include "abutment/ui/dialogs/loads_parapet/abutment_cost_grid.h"
#include "abutment/ui/dialogs/loads_parapet/unit_weight_volume_openers.h"
#include "common/model/text/unit_label.h"

namespace abutment::ui {

using forms::kAlignCentre;
using forms::kAlignLeft;
using forms::kAlignRight;

namespace {

// Rows 0 and 1 hold the headings, so this must equal the count both grids pass to SetFixedRows.
constexpr int kFirstRow = 2;

// Passes the number through a throwaway form display, so a grid cell is formatted by the same
// SetNumber that writes the form fields.
std::string Formatted(const char* format, double value, bool trimmed) {
    forms::FormDisplay scratch;
    scratch.SetNumber(0, format, value, trimmed);
    return scratch.Text(0);
}

// Columns 0 and 1 of the item rows (left), the unit in unitCol (centred); the headings of columns 0
// and 1 over rows 0 and 1.
void WriteItemRows(forms::GridCells& grid, int unitCol, int priceUnitCol) {
    // The same text in all four cells lets row and column merging join them into one heading
    // block.
    grid.SetGridCell(0, 0, "項　目", kAlignCentre);
    grid.SetGridCell(0, 1, "項　目", kAlignCentre);
    grid.SetGridCell(1, 0, "項　目", kAlignCentre);
    grid.SetGridCell(1, 1, "項　目", kAlignCentre);
    int row = kFirstRow;
    for (const CostRow& item : AbutmentCostGrid().rows) {
        grid.SetMergeRow(row, true);
        grid.SetGridCell(row, 0, item.group, kAlignLeft);
        grid.SetGridCell(row, 1, item.part, kAlignLeft);
        grid.SetGridCell(row, unitCol, item.unit, kAlignCentre);
        // A negative column means the grid has no price unit, as in the volume grid. In the cost
        // grid a unit of m3 gives 円/m3.
        if (priceUnitCol >= 0) {
            char text[32];
            std::snprintf(text, sizeof text, "円/%s", item.unit.c_str());
            grid.SetGridCell(row, priceUnitCol, text, kAlignCentre);
        }
        ++row;
    }
}

}  // namespace

// --- CFDataVolume ---

void CFDataVolume::Display() {
    const CTarvoVolume& volume = Model().GetVolume();
    const struct {
        int id;
        const char* format;
        int value;
    } rows[] = {{kSlope, "%10.2f", CTarvoVolume::kSlopeAngleValue},
                {kDepth, "%10.3f", CTarvoVolume::kExcavationDepthValue},
                {kMargin, "%10.3f", CTarvoVolume::kExcavationMarginValue},
                {kExcavationSlope, "%10.2f", CTarvoVolume::kExcavationSlopeValue},
                {kWallRebar, "%10.3f", CTarvoVolume::kWallRebarRateValue},
                {kFootingRebar, "%10.3f", CTarvoVolume::kFootingRebarRateValue}};
    for (const auto& r : rows)
        Out().SetNumber(r.id, r.format, volume.m_dValues[static_cast<std::size_t>(r.value)], true);
    // Reinforcement per cubic metre, always in the gravitational system.
    const std::string unit = CUnitLabel(0, 0).GetText(31);
    Out().SetText(kWallRebarUnit, unit);
    Out().SetText(kFootingRebarUnit, unit);
}

void CFDataVolume::OnSettings() {
    if (EditVolumeData(Opener(), Document())) Display();
}

// --- CFDataVolumeCalc ---

void CFDataVolumeCalc::Display() {
    forms::GridCells& grid = Out().Grid();
    // Starting from empty cells drops the previous display's texts, so a number shown before the
    // results were cleared cannot linger.
    grid = forms::GridCells();
    grid.SetMergeFixedOnly(true);
    // Two heading rows plus room for six items. The size is fixed here while the items come from
    // the cost table, so a longer table needs a larger count.
    grid.SetRows(8);
    grid.SetCols(4);
    grid.SetFixedRows(2);
    grid.SetFixedCols(2);
    for (int col : {0, 1, 3}) grid.SetMergeCol(col, true);
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(1, true);
    static constexpr std::array<int, 4> kWidths{700, 1000, 1000, 800};
    for (int col = 0; col < 4; ++col) grid.SetColWidth(col, kWidths[static_cast<std::size_t>(col)]);
    grid.SetGridCell(0, 2, "数　量", kAlignCentre);
    grid.SetGridCell(0, 3, "数　量", kAlignCentre);
    grid.SetGridCell(1, 2, "数量", kAlignCentre);
    grid.SetGridCell(1, 3, "単位", kAlignCentre);
    WriteItemRows(grid, 3, -1);
    const bool done = Model().IsCalcDone(kQuantitiesDoneMask, 0) != 0;
    const CTarvoVolume& volume = Model().GetVolume();
    int row = kFirstRow;
    for (const CostRow& item : AbutmentCostGrid().rows) {
        if (done)
            grid.SetGridCell(row, 2, Formatted("%10.1f", AbutmentCostItemQuantity(volume, item.item), true), kAlignRight);
        else
            grid.SetGridCell(row, 2, "-", kAlignCentre);
        ++row;
    }
}

// Checks the input first, then calculates. A zero from either step ends the run before the
// document is marked modified or the grid redrawn.
void CFDataVolumeCalc::OnCalculate() {
    // Both report their own failures; the form adds nothing.
    if (calc::CheckQuantityInput(Model()) == 0) return;
    int ok = 0;
    {
        WaitCursor wait(*this);
        ok = calc::CalcQuantities(Model());
    }
    if (ok == 0) return;
    MarkModified();
    Display();
}

// --- CFDataCostCalc ---

void CFDataCostCalc::Display() {
    forms::GridCells& grid = Out().Grid();
    grid = forms::GridCells();
    grid.SetMergeFixedOnly(true);
    grid.SetRows(9);
    grid.SetCols(7);
    grid.SetFixedRows(2);
    grid.SetFixedCols(2);
    for (int col : {0, 1, 3, 5, 6}) grid.SetMergeCol(col, true);
    grid.SetMergeRow(0, true);
    grid.SetMergeRow(1, true);
    static constexpr std::array<int, 7> kWidths{700, 1000, 1000, 700, 1000, 700, 1000};
    for (int col = 0; col < 7; ++col) grid.SetColWidth(col, kWidths[static_cast<std::size_t>(col)]);
    static constexpr std::array<const char*, 5> kTop{"数　量", "数　量", "単　価", "単　価", "工費(千円)"};
    static constexpr std::array<const char*, 5> kBottom{"数量", "単位", "単価", "単位", "工費(千円)"};
    for (int col = 2; col < 7; ++col) {
        grid.SetGridCell(0, col, kTop[static_cast<std::size_t>(col - 2)], kAlignCentre);
        grid.SetGridCell(1, col, kBottom[static_cast<std::size_t>(col - 2)], kAlignCentre);
    }
    WriteItemRows(grid, 3, 5);
    // Follows the two heading rows and six items (2 + 6 = 8), and is the last of the nine rows.
    const int totalRow = 8;
    grid.SetMergeRow(totalRow, true);
    grid.SetGridCell(totalRow, 0, "合　計", kAlignCentre);
    grid.SetGridCell(totalRow, 1, "合　計", kAlignCentre);

    const bool done = Model().IsCalcDone(kQuantitiesDoneMask, 0) != 0;
    const CTarvoVolume& volume = Model().GetVolume();
    int row = kFirstRow;
    for (const CostRow& item : AbutmentCostGrid().rows) {
        // Prices and costs are indexed by the item's own code, not by its grid row, so the table's
        // order does not affect which figure is read.
        const std::size_t i = static_cast<std::size_t>(item.item);
        grid.SetGridCell(row, 4, Formatted("%10.0f", volume.m_dUnitPrice[i], false), kAlignRight);
        if (done) {
            grid.SetGridCell(row, 2, Formatted("%10.1f", AbutmentCostItemQuantity(volume, item.item), false), kAlignRight);
            grid.SetGridCell(row, 6, Formatted("%10.0f", volume.m_dCost[i], false), kAlignRight);
        } else {
            grid.SetGridCell(row, 2, "-", kAlignCentre);
            grid.SetGridCell(row, 6, "-", kAlignCentre);
        }
        ++row;
    }
    // The total is read from the record, not added up from the rows, so rounding can make it
    // differ from the sum of the costs shown.
    if (done)
        grid.SetGridCell(totalRow, 6, Formatted("%10.0f", volume.m_dValues[CTarvoVolume::kTotalCostValue], false),
                         kAlignRight);
    else
        grid.SetGridCell(totalRow, 6, "-", kAlignCentre);
}

void CFDataCostCalc::OnCalculate() {
    if (CalculateCost(Opener(), Document())) Display();
}

}  // namespace abutment::ui
