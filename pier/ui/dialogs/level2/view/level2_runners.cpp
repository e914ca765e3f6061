// The column's level-2 windows that the main window's menu opens answer the opener seam under their
// class names: "CColumnLV2ResultDlg" (754) on the document's column (pier/ui/frame/menu_blocks.h).

#include "pier/ui/dialogs/level2/view/level2_result_dlgs.h"
#include "pier/ui/forms/view/dialog_opener.h"
#include "pier/ui/frame/menu_blocks.h"

namespace pier::ui {

namespace {

ZW_REGISTER_DIALOG("CColumnLV2ResultDlg", [](wxWindow* parent, int, DialogBlock block) {
    ColumnLevel2ResultBlock* results = block.As<ColumnLevel2ResultBlock>();
    if (results == nullptr || results->column == nullptr) return kIdCancel;
    ColumnLv2ResultPresenter presenter;
    presenter.CopyIn(*results->column);
    CColumnLV2ResultDlg dialog(parent, presenter);
    return dialog.ShowModal() == wxID_OK ? kIdOk : kIdCancel;
});

}  // namespace

}  // namespace pier::ui
