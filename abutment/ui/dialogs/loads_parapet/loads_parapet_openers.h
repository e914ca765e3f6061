#pragma once
// What the abutment's input forms do around the dialogs of the overload, the approach slab and the
// members' materials: copy the model's block, open the dialog through the forms' opener, and on OK
// copy it back, mark the document modified and clear the results that depend on it. On Cancel
// nothing changes. Each returns true when the model was changed.

#include "common/ui/forms/form_opener.h"

#include <cstdint>

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

// "橋台背面の過載荷重の設定": the record, and the first earth-pressure record's intensities q with it;
// clears 0x7EF.
bool EditOverload(forms::FormOpener& opener, abutment::CTamsoloDoc& document);
// "踏掛版による作用力", forces from the slab's dimensions (263): Lo, w1, w2, L, kh; clears 0x3.
bool EditCushionSlabForce(forms::FormOpener& opener, abutment::CTamsoloDoc& document);
// "踏掛版による作用力", forces entered (265): Rv, Rh; clears 0x3.
bool EditCushionForceInput(forms::FormOpener& opener, abutment::CTamsoloDoc& document);

}  // namespace abutment::ui
