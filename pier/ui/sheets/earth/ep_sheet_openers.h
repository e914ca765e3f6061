#pragma once
// How the pier's openers reach the earth-pressure coefficient sheets behind the step: the step
// earth-pressure form (read-only, "詳細...") and the dialog "土圧の設定" (editable, its "詳細(&D)...")
// hand an EpCoefficientSheetBlock under the sheet's class name (earth_press_blocks.h); the sheet
// takes from it:
//   - the first value (the block's surchargeHeight) as the initial α of "α,Hを初期設定" (the dialog
//     passes the surcharge slope there; the form's display hides that button);
//   - the reference height as the initial height;
//   - its second mode as the kH flag of the column sheets and of the level-2 step sheet (the form
//     passes 1 for the column at level 1 and 0 at level 2); the level-1 step sheet always shows kH;
//   - editable: OK puts the edited record into the block's record; a read-only run changes nothing.

#include "common/ui/sheets/earth/ep_coefficient_sheet.h"
#include "pier/ui/forms/soil/earth_press_blocks.h"

namespace pier::ui {

EpSheetInputs EpSheetInputsOf(EpSheetKind kind, const EpCoefficientSheetBlock& block);

}  // namespace pier::ui
