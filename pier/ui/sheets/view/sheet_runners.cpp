// The water-level, program-option and page-format sheets answer the opener seam under their class
// names (../sheet_commands.h has the keys and the blocks they work on).

#include "common/ui/option_sheets/view/program_options_sheet.h"
#include "common/ui/option_sheets/view/water_level_sheet.h"
#include "common/ui/page_format/view/page_format_sheet.h"
#include "pier/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/sheet_commands.h"

namespace pier::ui {

namespace {

int Answer(int result) { return result == wxID_OK ? kIdOk : kIdCancel; }

ZW_REGISTER_DIALOG(kWaterLevelSheet.className, [](wxWindow* parent, int, DialogBlock block) {
    WaterLevelRecords* records = block.As<WaterLevelRecords>();
    return records != nullptr ? Answer(RunWaterLevelSheet(parent, *records)) : kIdCancel;
});

ZW_REGISTER_DIALOG(kProgramOptionsSheet.className, [](wxWindow* parent, int, DialogBlock block) {
    ProgramOptionsBlock* options = block.As<ProgramOptionsBlock>();
    if (options == nullptr) return kIdCancel;
    RunProgramOptionsSheet(parent, options->values, options->apply);
    return kIdOk;
});

ZW_REGISTER_DIALOG(kPageFormatSheet.className, [](wxWindow* parent, int, DialogBlock block) {
    PageFormatBlock* format = block.As<PageFormatBlock>();
    return format != nullptr ? Answer(RunPageFormatSheet(parent, format->format, format->paper, format->coverTitle))
                             : kIdCancel;
});

}  // namespace

}  // namespace pier::ui
