#pragma once
// The pile arrangement form's settings button, as the form (through its FormContext) runs the pile
// arrangement dialog "杭径/杭配置" (CPileArrangementDlg, 249):
//  - when the footing's base along either direction (the extent each row family of the arrangement
//    holds) is not above 0, "ﾌｰﾁﾝｸﾞ底面幅が設定されていません" (exclamation icon) and no dialog;
//  - otherwise the dialog runs on a copy of the model's arrangement; on OK the copy goes back, the
//    pile drawings and the quantities' pile data are rebuilt, the document is marked modified, the
//    footing and slab results (kPileArrangementClearMask) are cleared and every view is updated.
// True when the user confirmed; the form then displays again.

#include "common/ui/forms/form_opener.h"

#include <cstdint>

namespace pier::ui {

class FormContext;

inline constexpr forms::DialogKey kPileArrangementDialog{"CPileArrangementDlg", 249};

inline constexpr std::int32_t kPileArrangementClearMask = 0x3E0;

bool EditPileArrangement(FormContext& context);

}  // namespace pier::ui
