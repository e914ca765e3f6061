#pragma once
// How the level-2 seismic forms reach "上部構造の慣性力ﾃﾞｰﾀ" through the opener seam: the column form
// hands a SuperInertiaSheetBlock under "CPSheetFootingEqInfo" (column_blocks.h): per direction a
// copy of the record, whether Me, khcF and khcG apply and the names of the direction's load cases.
// The sheet takes both motion types, with khcG as the block says for either.

#include "pier/ui/forms/column/column_blocks.h"
#include "pier/ui/sheets/inertia/inertia_host_page.h"

#include <array>

namespace pier::ui {

std::array<InertiaPageInputs, 2> InertiaInputsOf(const SuperInertiaSheetBlock& block);
// After OK: the records of the sheet's pages into the block.
void TakeInertiaRecords(const std::array<InertiaPageInputs, 2>& pages, SuperInertiaSheetBlock& block);

}  // namespace pier::ui
