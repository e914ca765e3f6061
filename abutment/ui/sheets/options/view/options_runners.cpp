// The abutment's program-option and page-setup sheets answer the opener seam under their class
// names (../program_options_command.h and ../page_format_command.h have the keys and the blocks).

#include "abutment/ui/sheets/options/program_options_command.h"
#include "abutment/ui/sheets/options/view/page_format_sheet.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/view/program_options_sheet.h"

namespace abutment::ui {

namespace {

ZW_REGISTER_DIALOG(kProgramOptionsSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ProgramOptionsBlock* options = block.As<ProgramOptionsBlock>();
    if (options == nullptr) return forms::kIdCancel;
    RunProgramOptionsSheet(parent, options->values, options->apply, kAbutmentProgramOptionsLayout);
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kPageFormatSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    PageFormatBlock* format = block.As<PageFormatBlock>();
    if (format == nullptr) return forms::kIdCancel;
    return RunPrintPageFormatSheet(parent, *format) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace

}  // namespace abutment::ui
