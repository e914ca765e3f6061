// The column's option sheets answer the opener seam under their class names, on the blocks of the
// option forms (pier/ui/forms/column/column_blocks.h): "CPSheetColumnOption" (level 1) and
// "CPSheetColumnLV2Option" (level 2).

#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/column/view/column_lv2_option_sheet.h"
#include "pier/ui/sheets/column/view/column_option_sheet.h"

namespace pier::ui {

namespace {

ZW_REGISTER_DIALOG(kColumnOptionSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ColumnOptionBlock* options = block.As<ColumnOptionBlock>();
    if (options == nullptr) return forms::kIdCancel;
    return RunColumnOptionSheet(parent, *options) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kColumnLevel2OptionSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ColumnLevel2OptionBlock* options = block.As<ColumnLevel2OptionBlock>();
    if (options == nullptr) return forms::kIdCancel;
    return RunColumnLv2OptionSheet(parent, *options) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace

}  // namespace pier::ui
