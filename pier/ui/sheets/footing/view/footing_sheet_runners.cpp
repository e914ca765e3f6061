// The footing option sheets and the level-2 foundation reaction dialogs answer the opener seam under the footing forms' keys
// (../footing_sheet_blocks.h), each on the block the form hands over.

#include "common/model/globals.h"
#include "pier/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/footing/footing_sheet_blocks.h"
#include "pier/ui/sheets/footing/view/footing_option_sheets.h"
#include "pier/ui/sheets/footing/view/found_react_sheets.h"

// A namespace of its own: the registrations are named by their lines, and a unity build joins
// anonymous namespaces of several files.
namespace pier::ui::footing_sheet_runners {

ZW_REGISTER_DIALOG(kFootingOptionSheet.className, [](wxWindow* parent, int, DialogBlock block) {
    FootingOptionSheetBlock* options = block.As<FootingOptionSheetBlock>();
    if (options == nullptr) return kIdCancel;
    return RunFootingOptionSheet(parent, *options, g_CodeEdition) == wxID_OK ? kIdOk : kIdCancel;
});

ZW_REGISTER_DIALOG(kFootingOptionLv2Sheet.className, [](wxWindow* parent, int, DialogBlock block) {
    FootingOptionLv2SheetBlock* options = block.As<FootingOptionLv2SheetBlock>();
    if (options == nullptr) return kIdCancel;
    return RunFootingOptionLv2Sheet(parent, *options, g_CodeEdition) == wxID_OK ? kIdOk : kIdCancel;
});

ZW_REGISTER_DIALOG(kFoundReactDialog.className, [](wxWindow* parent, int, DialogBlock block) {
    FoundReactionSheetBlock* pages = block.As<FoundReactionSheetBlock>();
    if (pages == nullptr) return kIdCancel;
    return RunFoundReactDialog(parent, FoundReactVariant::H8, *pages) == wxID_OK ? kIdOk : kIdCancel;
});

ZW_REGISTER_DIALOG(kFoundReactH14Dialog.className, [](wxWindow* parent, int, DialogBlock block) {
    FoundReactionSheetBlock* pages = block.As<FoundReactionSheetBlock>();
    if (pages == nullptr) return kIdCancel;
    return RunFoundReactDialog(parent, FoundReactVariant::H14, *pages) == wxID_OK ? kIdOk : kIdCancel;
});

}  // namespace pier::ui::footing_sheet_runners
