#pragma once
// What the abutment's earth-pressure forms do with the dialogs they open: each opens its dialog on
// a copy of the model's block and, on OK, copies it back, marks the document modified and marks
// the calculations that the block feeds not done. Cancel changes nothing. True on OK.

#include "common/ui/forms/form_opener.h"

#include <array>
#include <cstdint>
#include <functional>

namespace abutment {
class CTamsoloDoc;
class CTarvoACalc;
}

namespace abutment::ui {

// The calculation groups an earth-pressure record feeds, by member kind (kEpMember…) and level:
// the parapet 0x3, the wall 0xC, the footing 0x180 at level 2 and 0x7E0 at level 1.
std::int32_t EarthPressClearMask(std::int32_t memberKind, bool level2);

// The motion types the earth-pressure dialogs take (type I, type II): both at level 1; at level 2
// by "計算対象とする地震動ﾀｲﾌﾟ" of the level-2 data (1 type I only, 2 type II only, else both).
std::array<std::int32_t, 2> EarthPressMotionFlags(const CTarvoACalc& model, bool level2);
// The slope the earth-pressure dialogs start from: the backfill slope for the wall, the surcharge
// slope for the footing (0 without surcharge soil), 0 for the parapet.
double EarthPressSlope(const CTarvoACalc& model, std::int32_t memberKind);

// "土圧の設定" on the record behind the abutment (abutmentBack) or behind the step, of a member kind
// and level. Where the step lies on the abutment's own side the handling of the step-back record
// is not chosen: it is the abutment back's. The dialog starts from the member's slope and earth-
// pressure height and the level's motion types (above).
bool EditStepEarthPress(forms::FormOpener& opener, CTamsoloDoc& document, std::int32_t memberKind,
                        bool abutmentBack, bool level2);

// The parapet's coefficient sheet "土圧の設定" (CPSheetEpInfoCalcKA); its common page shows the
// parapet with the approach slab when "踏掛版の設置" is on.
bool EditParapetEarthPress(forms::FormOpener& opener, CTamsoloDoc& document);

// "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定" on the bridge-axis record. After OK, when the level-1 footing shear check
// takes the level-2 bars ("せん断照査時のﾚﾍﾞﾙ2地震時の配筋") and its results are done, it is re-run
// through rerunLevel1Shear (the document's re-run of the level-1 footing shear check).
bool EditFootingLevel2Data(forms::FormOpener& opener, CTamsoloDoc& document,
                           const std::function<void()>& rerunLevel1Shear = {});

}  // namespace abutment::ui
