// "上部構造の慣性力ﾃﾞｰﾀ" of the column answers the opener seam under "CPSheetFootingEqInfo" on a
// SuperInertiaSheetBlock (../inertia_sheet_openers.h).

#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/inertia/inertia_sheet_openers.h"
#include "pier/ui/sheets/inertia/view/inertia_sheets.h"

namespace pier::ui {

namespace {

int RunColumnInertiaSheet(wxWindow* parent, int, forms::DialogBlock block) {
    SuperInertiaSheetBlock* sheet = block.As<SuperInertiaSheetBlock>();
    if (sheet == nullptr) return forms::kIdCancel;
    std::array<InertiaPageInputs, 2> pages = InertiaInputsOf(*sheet);
    if (RunSuperInertiaSheet(parent, InertiaHostKind::Column, pages) != wxID_OK) return forms::kIdCancel;
    TakeInertiaRecords(pages, *sheet);
    return forms::kIdOk;
}

ZW_REGISTER_DIALOG(kSuperInertiaSheet.className, RunColumnInertiaSheet);

}  // namespace

}  // namespace pier::ui
