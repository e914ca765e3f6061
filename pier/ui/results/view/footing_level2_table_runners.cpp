// The pier's level-2 tables of a footing check position (328, 699) and the stirrup display (578)
// answer the footing pages' opener under their class names.

#include "common/model/globals.h"
#include "common/ui/dialogs/shear/view/stirrup_view_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/results/view/footing_level2_table_dlgs.h"
#include "pier/ui/sheets/footing/footing_position_host.h"

namespace pier {

// A named namespace: the registrations' names are made from a counter, and a unity build puts
// several runner files into one translation unit.
namespace level2_table_runners {

int RunStirrupView(wxWindow* parent, int, forms::DialogBlock block) {
    StirrupViewBlock* data = block.As<StirrupViewBlock>();
    if (data == nullptr || data->arrangement == nullptr) return forms::kIdCancel;
    CStirrupViewDlg dialog(parent);
    dialog.Presenter().Show(*data->arrangement, g_UnitSystem);
    dialog.ShowModal();
    return forms::kIdOk;
}

ZW_REGISTER_DIALOG(kShearCapacityTableDialog, [](wxWindow* parent, int, forms::DialogBlock block) {
    return results::RunLevel2Table<results::CShearCapacityTableDlg>(parent, results::kPierLevel2Tables, block);
});
ZW_REGISTER_DIALOG(kMomentCheckTableDialog, [](wxWindow* parent, int, forms::DialogBlock block) {
    return results::RunLevel2Table<results::CMomentCheckTableDlg>(parent, results::kPierLevel2Tables, block);
});
ZW_REGISTER_DIALOG(kStirrupViewDialog, RunStirrupView);

}  // namespace level2_table_runners

}  // namespace pier
