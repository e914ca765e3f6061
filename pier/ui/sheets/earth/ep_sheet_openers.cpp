/*
 * Translates an opener's block into the display inputs of an earth-pressure coefficient sheet; the
 * block itself is only read, and its record travels separately.
 */
#include "pier/ui/sheets/earth/ep_sheet_openers.h"

namespace pier::ui {

EpSheetInputs EpSheetInputsOf(EpSheetKind kind, const EpCoefficientSheetBlock& block) {
    EpSheetInputs inputs;
    inputs.initialAlpha = block.surchargeHeight;
    inputs.initialHeight = block.referenceHeight;
    inputs.khShown = kind == EpSheetKind::StepLevel1 || block.modes[1] != 0;
    inputs.editable = block.editable != 0;
    return inputs;
}

}  // namespace pier::ui
