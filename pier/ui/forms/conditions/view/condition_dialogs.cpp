// The shared design-condition dialogs, opened by the pier's forms through the dialog opener: the
// title, the unit weights and the seismic coefficients, on the forms' blocks.

#include <wx/window.h>

#include "common/model/globals.h"
#include "common/ui/dialogs/view/kh_sheet.h"
#include "common/ui/dialogs/view/title_dlg.h"
#include "common/ui/dialogs/view/unit_weight_sheet.h"
#include "pier/ui/forms/conditions/condition_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace pier::ui {

ZW_REGISTER_DIALOG(kTitleDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    std::string* title = block.As<std::string>();
    // A block that yields no string ends as a cancel before any window is built, so the caller
    // sees the same result as when the user backs out.
    if (title == nullptr) return forms::kIdCancel;
    CTitleDlg dialog(parent);
    dialog.Presenter().CopyIn(*title);
    // Every exit before the assignment below leaves the caller's title as it was.
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    *title = dialog.Presenter().Result();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kUnitWeightSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* weights = block.As<UnitWeightSheetBlock>();
    if (weights == nullptr) return forms::kIdCancel;
    CDataUWPropSheet sheet(parent);
    // The unit system goes in with the weights, but only the weights are taken back after OK.
    sheet.Presenter().CopyIn(weights->weights, weights->unitSystem);
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    weights->weights = sheet.Presenter().Result();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kKhSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* kh = block.As<KhSheetBlock>();
    if (kh == nullptr) return forms::kIdCancel;
    CDataHSCPropSheet sheet(parent);
    // Both directions are loaded before the modal loop and both are read back after it, so a
    // cancel cannot leave one direction new and the other old. The index passed to the presenter
    // is also the index in the block's array.
    for (int direction = 0; direction < 2; ++direction)
        sheet.Presenter().CopyIn(direction, kh->directions[static_cast<std::size_t>(direction)]);
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    for (int direction = 0; direction < 2; ++direction)
        kh->directions[static_cast<std::size_t>(direction)] = sheet.Presenter().Result(direction);
    return forms::kIdOk;
});

}  // namespace pier::ui
