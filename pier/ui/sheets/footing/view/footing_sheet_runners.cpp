// The footing option sheets and the level-2 foundation reaction dialogs answer the opener seam under the footing forms' keys
// (pier/ui/forms/footing/footing_blocks.h), each on the block the form hands over; the level-2
// foundation reaction sheets are embedded in the forms through ZW_REGISTER_EMBEDDED_SHEET.

#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/forms/view/embedded_sheets.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/sheets/footing/view/footing_option_sheets.h"
#include "pier/ui/sheets/footing/view/found_react_sheets.h"

// A namespace of its own: the registrations are named by their lines, and a unity build joins
// anonymous namespaces of several files.
namespace pier::ui::footing_sheet_runners {

ZW_REGISTER_DIALOG(kFootingOptionSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    FootingOptionSheetBlock* options = block.As<FootingOptionSheetBlock>();
    if (options == nullptr) return forms::kIdCancel;
    return RunFootingOptionSheet(parent, *options, g_CodeEdition) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kFootingOptionLv2Sheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    FootingOptionLv2SheetBlock* options = block.As<FootingOptionLv2SheetBlock>();
    if (options == nullptr) return forms::kIdCancel;
    return RunFootingOptionLv2Sheet(parent, *options, g_CodeEdition) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kFoundReactDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    FoundReactionSheetBlock* pages = block.As<FoundReactionSheetBlock>();
    if (pages == nullptr) return forms::kIdCancel;
    return RunFoundReactDialog(parent, FoundReactVariant::H8, *pages) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kFoundReactH14Dialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    FoundReactionSheetBlock* pages = block.As<FoundReactionSheetBlock>();
    if (pages == nullptr) return forms::kIdCancel;
    return RunFoundReactDialog(parent, FoundReactVariant::H14, *pages) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

// The forms' read-only displays: the sheet over the form's placeholder, showing the form's block
// again after every update.
EmbeddedSheetView* EmbedFoundReactDisplay(wxWindow& form, int placeholderId, forms::DialogBlock block, FoundReactVariant variant) {
    const FoundReactionSheetBlock* pages = block.As<FoundReactionSheetBlock>();
    if (pages == nullptr) return nullptr;
    CPSheetLV2FoundReact* sheet = EmbedFoundReactSheet(form, placeholderId, variant, *pages);
    sheet->ShowFromBlock(pages);
    return sheet;
}

ZW_REGISTER_EMBEDDED_SHEET(kFoundReactDisplay.className, [](wxWindow& form, int placeholderId, forms::DialogBlock block) {
    return EmbedFoundReactDisplay(form, placeholderId, block, FoundReactVariant::H8);
});

ZW_REGISTER_EMBEDDED_SHEET(kFoundReactH14Display.className, [](wxWindow& form, int placeholderId, forms::DialogBlock block) {
    return EmbedFoundReactDisplay(form, placeholderId, block, FoundReactVariant::H14);
});

}  // namespace pier::ui::footing_sheet_runners
