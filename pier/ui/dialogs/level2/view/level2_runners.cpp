// The column's level-2 windows answer the opener seam under their class names:
// "CColumnLV2CheckDlg" (802) on the level-2 calculation form's block (the document, the pier, the
// column's copy and the take-over flag; pier/ui/forms/column/column_blocks.h) and
// "CColumnLV2ResultDlg" (754) on the document's column from the menu (pier/ui/frame/menu_blocks.h).

#include "pier/model/document/velquin_doc.h"
#include "pier/ui/dialogs/level2/view/column_lv2_check_dlg.h"
#include "pier/ui/dialogs/level2/view/level2_result_dlgs.h"
#include "pier/ui/forms/column/column_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/frame/menu_blocks.h"

namespace pier::ui {

namespace {

ZW_REGISTER_DIALOG(kColumnLevel2CheckDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ColumnLevel2CheckBlock* check = block.As<ColumnLevel2CheckBlock>();
    if (check == nullptr || check->document == nullptr || check->pier == nullptr) return forms::kIdCancel;
    return RunColumnLv2CheckDialog(parent, check->document->GetModel(), *check->pier, check->column, check->tieFlag) ==
                   wxID_OK
               ? forms::kIdOk
               : forms::kIdCancel;
});

ZW_REGISTER_DIALOG("CColumnLV2ResultDlg", [](wxWindow* parent, int, forms::DialogBlock block) {
    ColumnLevel2ResultBlock* results = block.As<ColumnLevel2ResultBlock>();
    if (results == nullptr || results->column == nullptr) return forms::kIdCancel;
    ColumnLv2ResultPresenter presenter;
    presenter.CopyIn(*results->column);
    CColumnLV2ResultDlg dialog(parent, presenter);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace

}  // namespace pier::ui
