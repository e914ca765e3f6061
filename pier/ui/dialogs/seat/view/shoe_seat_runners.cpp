// The bridge-seat dialogs answer the opener seam under their class names:
//   "CShoeSeatOptionDlg" 585  ShoeSeatOptionBlock (the option form: the four rules come back)
//   "CShoeSeatCheckDlg" 593   ShoeSeatCheckBlock  (the calculation form, mode 1, and the main window's
//                                                  command, mode 0: the seats come back whole)
// and the bearing-line sheet's factory lives here.

#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/seat/view/shoe_seat_dlgs.h"
#include "pier/ui/dialogs/seat/view/shoe_seat_sheet_port.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace pier::ui {

namespace {
ShoeSeatSheetFactory& Factory() {
    static ShoeSeatSheetFactory factory;
    return factory;
}
}  // namespace

void SetShoeSeatSheetFactory(ShoeSeatSheetFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<ShoeSeatSheetPort> MakeShoeSeatSheet(wxWindow& host) {
    return Factory() ? Factory()(host) : nullptr;
}

namespace shoe_seat_runners {

ZW_REGISTER_DIALOG(kShoeSeatOptionDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ShoeSeatOptionBlock* options = block.As<ShoeSeatOptionBlock>();
    if (options == nullptr) return forms::kIdCancel;
    ShoeSeatOptionBlock copy = *options;
    CShoeSeatOptionDlg dialog(parent, copy);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    *options = copy;
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kShoeSeatCheckDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ShoeSeatCheckBlock* check = block.As<ShoeSeatCheckBlock>();
    if (check == nullptr || check->document == nullptr) return forms::kIdCancel;
    CShoeSeatCheckDlg dialog(parent, *check, check->document->GetModel().GetStructPier());
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace shoe_seat_runners

}  // namespace pier::ui
