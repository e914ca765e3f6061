// The result sheets answer the main window's result commands under their keys
// (pier/ui/frame/menu_blocks.h).

#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/frame/menu_blocks.h"
#include "pier/ui/results/commands/view/result_command_sheets.h"

// A namespace of its own: a unity build joins anonymous namespaces of several files.
namespace pier::ui::result_command_runners {

ZW_REGISTER_DIALOG("CPSheetDispBeamResult", [](wxWindow* parent, int, forms::DialogBlock block) {
    BeamResultBlock* data = block.As<BeamResultBlock>();
    return data != nullptr ? RunBeamResultSheet(parent, *data) : forms::kIdCancel;
});

ZW_REGISTER_DIALOG("CPSheetDispFootingResult", [](wxWindow* parent, int, forms::DialogBlock block) {
    FootingLevel1ResultBlock* data = block.As<FootingLevel1ResultBlock>();
    return data != nullptr ? RunFootingResultSheet(parent, *data) : forms::kIdCancel;
});

ZW_REGISTER_DIALOG("CPSheetDispFootingLV2Result", [](wxWindow* parent, int, forms::DialogBlock block) {
    FootingLevel2ResultBlock* data = block.As<FootingLevel2ResultBlock>();
    return data != nullptr ? RunFootingLevel2ResultSheet(parent, *data) : forms::kIdCancel;
});

}  // namespace pier::ui::result_command_runners
