// The sheets of other folders that the footing forms open through the opener, answering on the
// footing's blocks: "上部構造の慣性力ﾃﾞｰﾀ" of the footing (pier/ui/sheets/inertia).

#include <wx/window.h>

#include "pier/ui/forms/footing/footing_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/inertia/view/inertia_sheets.h"

namespace pier::ui {

ZW_REGISTER_DIALOG(kFootingEqInfoSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* sheet = block.As<FootingInertiaSheetBlock>();
    if (sheet == nullptr) return forms::kIdCancel;
    return RunSuperInertiaSheet(parent, InertiaHostKind::Footing, sheet->pages) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace pier::ui
