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

// "受台部の構造寸法": HR1, HR2, HR3 and BR back into the parapet (the wall's dimensions are only
// shown); clears 0x3.
bool EditParapetSeat(forms::FormOpener& opener, abutment::CTamsoloDoc& document);
// "Ｔ荷重による作用力": the whole T-load record, the factors the dialog does not show included; 0x3.
bool EditParapetTLoad(forms::FormOpener& opener, abutment::CTamsoloDoc& document);
// "落橋防止構造による作用力": H, B, L, HF, y, n and Sp (not the options); clears 0x3. With a circular
// buffer the dialog's B is the diameter held at opening, and that is what goes back into B.
bool EditFallingBridgeUnit(forms::FormOpener& opener, abutment::CTamsoloDoc& document);

// "土圧係数の設定": KA and δ behind the parapet, ordinary and seismic; clears 0x3.
bool EditParapetEpCoef(forms::FormOpener& opener, abutment::CTamsoloDoc& document);
// "任意荷重": H and y of the front-face (record 0) and back-face (record 1) loads; clears 0x3.
bool EditParapetAnyload(forms::FormOpener& opener, abutment::CTamsoloDoc& document);

}  // namespace abutment::ui
