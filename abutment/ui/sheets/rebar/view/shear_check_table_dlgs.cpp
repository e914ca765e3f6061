// The abutment's shear check tables (802/306 of a parapet face, 636/635 of a wall shear case) in the
// shared table dialog, opened by the parapet's and the wall's result pages through the opener.

#include "abutment/ui/sheets/rebar/shear_check_tables.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/results/view/shear_check_table_dlg.h"

namespace abutment::ui {
namespace {

ZW_REGISTER_DIALOG(kShearCheckTableClass, [](wxWindow* parent, int id, forms::DialogBlock block) {
    if (const auto* parapet = block.As<ParapetRootDisplayBlock>()) {
        results::ResultTable table;
        if (!BuildParapetShearCheckTable(*parapet, id, table)) return forms::kIdCancel;
        CShearCheckTableDlg dialog(parent, table, kShearCheckTableCaption, id, kShearCheckTableGrid);
        dialog.ShowModal();
        return forms::kIdOk;
    }
    if (const auto* wall = block.As<WallShearCaseDetailBlock>()) {
        if ((id != 636 && id != 635) || wall->shearCase == nullptr) return forms::kIdCancel;
        CShearCheckTableDlg dialog(parent,
                                   results::BuildColumnShearTable(WallShearTableInputs(*wall, id), g_UnitSystem),
                                   WallShearTableCaption(*wall), id, kShearCheckTableGrid);
        dialog.ShowModal();
        return forms::kIdOk;
    }
    return forms::kIdCancel;
});

}  // namespace
}  // namespace abutment::ui
