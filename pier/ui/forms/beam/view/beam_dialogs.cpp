// The cap beam's own dialog of its material forms answers the opener: "死荷重時の鉄筋許容応力度" on
// the value of σsa.

#include <wx/window.h>

#include "pier/ui/dialogs/beam/view/dead_load_steel_allow_dlg.h"
#include "pier/ui/forms/beam/beam_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace pier::ui {

namespace {

ZW_REGISTER_DIALOG(kDeadLoadSteelAllowDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    double* sigmaSa = block.As<double>();
    if (sigmaSa == nullptr) return forms::kIdCancel;
    CDeadLoadSteelAllowDlg dialog(parent);
    dialog.Presenter().CopyIn(*sigmaSa);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    *sigmaSa = dialog.Presenter().Result();
    return forms::kIdOk;
});

}  // namespace

}  // namespace pier::ui
