// The material dialogs answer the member forms' opener under their class names, on a MaterialBlock:
// "ｺﾝｸﾘｰﾄの許容応力度", "鉄筋の許容応力度" and "断面定数".

#include <wx/window.h>

#include "common/ui/dialogs/materials/view/material_dlgs.h"
#include "pier/ui/forms/materials/material_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace pier::ui {

namespace {

// Runs the dialog on the block's material; on OK the block holds the result.
template <class Dialog>
forms::DialogRunner MaterialRunner() {
    return [](wxWindow* parent, int, forms::DialogBlock block) {
        auto* material = block.As<MaterialBlock>();
        if (material == nullptr) return forms::kIdCancel;
        Dialog dialog(parent);
        return RunMaterialDialog(dialog, *material) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
    };
}

ZW_REGISTER_DIALOG(kConcreteAllowDialog.className, MaterialRunner<CConcreteAllowDlg>());
ZW_REGISTER_DIALOG(kSteelBarAllowDialog.className, MaterialRunner<CSteelBarAllowDlg>());
ZW_REGISTER_DIALOG(kSectionConstantDialog.className, MaterialRunner<CSectionConstantDlg>());

}  // namespace

}  // namespace pier::ui
