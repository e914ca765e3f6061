// The column's level-2 option sheet answers the opener seam under its class name,
// "CPSheetColumnLV2Option" on the block of the option form (pier/ui/forms/column/column_blocks.h).

#include "pier/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/column/view/column_lv2_option_sheet.h"

namespace pier::ui {

namespace {

ZW_REGISTER_DIALOG(kColumnLevel2OptionSheet.className, [](wxWindow* parent, int, DialogBlock block) {
    ColumnLevel2OptionBlock* options = block.As<ColumnLevel2OptionBlock>();
    if (options == nullptr) return kIdCancel;
    return RunColumnLv2OptionSheet(parent, *options) == wxID_OK ? kIdOk : kIdCancel;
});

}  // namespace

}  // namespace pier::ui
