// The column's level-1 check dialogs answer the opener seam under their class names, on the blocks
// of the column forms (pier/ui/forms/column/column_blocks.h): "CColumnMomentCheckDlg" (784) on the
// document, whose column it edits in place, and "CColumnShearCheckDlg" (786) on the form's working
// copy of the column.

#include "pier/model/document/velquin_doc.h"
#include "pier/ui/dialogs/column/view/column_moment_check_dlg.h"
#include "pier/ui/dialogs/column/view/column_shear_check_dlg.h"
#include "pier/ui/forms/column/column_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace pier::ui {

namespace {

ZW_REGISTER_DIALOG(kColumnMomentCheckDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ColumnMomentCheckBlock* check = block.As<ColumnMomentCheckBlock>();
    if (check == nullptr || check->document == nullptr) return forms::kIdCancel;
    CColumnMomentCheckDlg dialog(parent);
    dialog.Presenter().CopyIn(check->document->GetModel());
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kColumnShearCheckDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ColumnShearCheckBlock* check = block.As<ColumnShearCheckBlock>();
    if (check == nullptr || check->document == nullptr) return forms::kIdCancel;
    CColumnShearCheckDlg dialog(parent, check->document->GetModel(), check->column);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace

}  // namespace pier::ui
