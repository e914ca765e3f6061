#pragma once
// The pile arrangement form's settings button (CFDataSafetyPileArrangement), as it runs the pile
// arrangement dialog "杭径/杭配置" (CPileArrangementDlg, template 697) of the abutment:
//  - when the footing's base width along either direction (the plan length each row family of the
//    arrangement holds) is not above 0, "ﾌｰﾁﾝｸﾞ底面幅が設定されていません" (warning) and no dialog;
//  - otherwise the dialog runs on a copy of the model's arrangement; on OK, even unchanged, the copy
//    goes back, the pile drawing is rebuilt, the document is marked modified and the four footing
//    checks (kPileArrangementClearMask) are cleared. The stability results stay, their pile
//    reactions (and those of the level-2 cases) fitted to the new rows.
// True when the user confirmed.

#include "common/ui/forms/form_opener.h"

#include <cstdint>

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

inline constexpr forms::DialogKey kPileArrangementDialog{"CPileArrangementDlg", 697};

// Footing level 1 and level 2, bending and shear.
inline constexpr std::int32_t kPileArrangementClearMask = 0x1E0;

bool EditPileArrangement(forms::FormOpener& opener, CTamsoloDoc& document);

}  // namespace abutment::ui
