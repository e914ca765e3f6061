#pragma once
// What the abutment's quantity dialog ("数量計算結果", 421) and cost dialog ("概算工費計算結果", 423)
// show, without the toolkit. Both list six quantity items in rows 2 to 7: the concrete of the wall
// and the footing, the formwork, the reinforcement of the wall and the footing, and the excavation.
// The units are those of the gravitational unit system in both unit systems ("m3", "m2", "tf").
//
// The items, their units and number formats are those of the cost dialog's grid
// (AbutmentCostGrid, abutment/ui/dialogs/loads_parapet/abutment_cost_grid.h).
//
// Opener contract (main frame commands 32793 and 32794): the model root; the dialog shows a copy of
// its quantity record and returns nothing.

#include "abutment/model/structure/volume.h"

namespace forms {
class GridCells;
}

namespace abutment::ui {

struct QuantityResultTable {
    static constexpr int kTemplateId = 421;
    static constexpr const char* kCaption = "数量計算結果";
    static constexpr int kRows = 8, kCols = 4;
};
struct CostResultTable {
    static constexpr int kTemplateId = 423;
    static constexpr const char* kCaption = "概算工費計算結果";
    static constexpr int kRows = 9, kCols = 7;
    static constexpr int kTotalRow = 8;
};

// The grids as the dialogs' OnInitDialog build them.
void FillQuantityResults(const CTarvoVolume& volume, forms::GridCells& grid);
// The total is the record's stored total cost; the table adds nothing itself. The current cell is
// left on the first unit price (row 2, column 4).
void FillCostResults(const CTarvoVolume& volume, forms::GridCells& grid);

}  // namespace abutment::ui
