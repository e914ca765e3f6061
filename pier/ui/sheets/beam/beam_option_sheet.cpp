/*
 * Hands the option sheet its own copy of the options.
 */
#include "pier/ui/sheets/beam/beam_option_sheet.h"

namespace pier {

void BeamOptionSheetPresenter::CopyIn(const ui::BeamOptionBlock& block, int edition) {
    block_ = block;
    edition_ = edition;
}

}  // namespace pier
