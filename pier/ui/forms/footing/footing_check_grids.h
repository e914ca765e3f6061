#pragma once
#include "pier/ui/forms/grid_cells.h"
// The summary grids of the footing check forms, filled from the model's check lists (four sections,
// "A-A断面" to "D-D断面", by upper "上側鉄筋" and lower "下側鉄筋" reinforcement).

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {


// Level-1 bending (shear 0, level1 1), level-1 shear (1, 1) and level-2 shear (1, 0): 5 rows by 6
// columns, one fixed row and two fixed columns, "断面" over the first two columns and each side's
// name over its two rows (equal neighbours merge in row 0 and in every column). Per side and
// section "照査数" (positions with a result) and "ｱｳﾄ数" (failing positions, red with black text from
// 1 on); "-" in both for a side and section that is not checked. Every cell centred.
void ShowCheckCountGrid(const CTarvoPCalc& model, int shear, int level1, GridCells& grid);

// Level-2 bending: 3 rows by 5 columns, one fixed row and column; per side and section "-" when not
// checked, "OK" when the first position has a result that passes, else "OUT" in black on red.
void ShowEqMomentGrid(const CTarvoPCalc& model, GridCells& grid);

// The slab check: 2 rows by 5 columns ("計算位置", "判定"); per section "-" where no slab check is
// needed, "OK" when the slab passes, else "OUT" on red (the background only).
void ShowSlabGrid(const CTarvoPCalc& model, GridCells& grid);

}  // namespace pier::ui
