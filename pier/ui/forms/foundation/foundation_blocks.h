#pragma once
// What the foundation-type and pile-reaction forms hand to the dialogs they open, by class name and
// template id (ZW_REGISTER_DIALOG, ../view/dialog_opener.h).

#include <cstdint>
#include <functional>

#include "common/ui/forms/form_opener.h"

class PileReactSheetPresenter;

namespace pier {
class CVelquinDoc;
}

namespace pier::ui {

// "基礎の形式" (CFoundationTypeDlg, pier/ui/dialogs/structure): a PickerValues whose value is the
// foundation type, 0 "直接基礎", 1 "杭基礎".
inline constexpr forms::DialogKey kFoundationTypeDialog{"CFoundationTypeDlg", 651};

// "杭反力の設定" (CPileReactDlg, dialog 264: kPileReactDialog of pier/ui/sheets/stability/
// pile_react_pages.h), which embeds a "杭反力" sheet of its own: the two pile-reaction settings of the
// form's level, which its check boxes set for both pages and which come back after OK; fillPages
// fills its sheet's pages editable from the model (before the dialog is shown); after OK the dialog
// hands its pages as edited to takePages, with which the form stores every record into the model
// (false, with nothing stored, when they no longer fit it).
struct PileReactDialogBlock {
    CVelquinDoc* document = nullptr;
    std::int32_t level2 = 0;
    std::int32_t pileHeadForces = 1;  // "杭頭作用力の取扱": 1 "全ての作用力を使用する", 0 "鉛直反力のみ"
    std::int32_t sameRow = 1;         // "同一列の杭反力の取扱": 1 "同じ杭反力とする", 0 "異なる杭反力とする"
    std::function<void(PileReactSheetPresenter&)> fillPages;
    std::function<bool(PileReactSheetPresenter&)> takePages;
};

}  // namespace pier::ui
