// The water-level, program-option and page-format sheets and the print-order dialog answer the
// opener seam under their class names (../sheet_commands.h has the keys and the blocks they work on).

#include "common/ui/dialogs/print_order/view/print_order_dlg.h"
#include "common/ui/option_sheets/view/program_options_sheet.h"
#include "common/ui/option_sheets/view/water_level_sheet.h"
#include "common/ui/page_format/view/page_format_sheet.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/sheet_commands.h"

namespace pier::ui {

namespace {

int Answer(int result) { return result == wxID_OK ? forms::kIdOk : forms::kIdCancel; }

// The cover page's "詳細..." of the page-format sheet: the cover layout editor through the command's
// seam (or the program's, for a block that names none).
CoverEditor CoverEditorThrough(forms::FormOpener* opener, wxWindow* parent) {
    return [opener, parent](CoverEditorBlock& cover) {
        forms::WxFormOpener own(parent);
        return forms::OpenDialog(opener != nullptr ? *opener : own, kCoverPageDialog, cover) == forms::kIdOk;
    };
}

ZW_REGISTER_DIALOG(kWaterLevelSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    WaterLevelRecords* records = block.As<WaterLevelRecords>();
    return records != nullptr ? Answer(RunWaterLevelSheet(parent, *records)) : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kProgramOptionsSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ProgramOptionsBlock* options = block.As<ProgramOptionsBlock>();
    if (options == nullptr) return forms::kIdCancel;
    RunProgramOptionsSheet(parent, options->values, options->apply);
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kPageFormatSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    PageFormatBlock* format = block.As<PageFormatBlock>();
    if (format == nullptr) return forms::kIdCancel;
    return Answer(RunPageFormatSheet(parent, format->format, format->paper, format->coverTitle,
                                     CoverEditorThrough(format->opener, parent)));
});

ZW_REGISTER_DIALOG(kPrintOrderDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    PrintOrder* order = block.As<PrintOrder>();
    return order != nullptr ? Answer(RunPrintOrderDialog(parent, *order)) : forms::kIdCancel;
});

}  // namespace

}  // namespace pier::ui
