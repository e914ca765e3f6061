// The cap beam's sheets answer the opener seam under the keys of the cap-beam forms
// (pier/ui/forms/beam/beam_blocks.h), each on the block the form hands over.

#include "common/model/globals.h"
#include "pier/ui/forms/beam/beam_blocks.h"
#include "pier/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/beam/view/beam_option_sheet_view.h"

namespace pier::ui {

namespace {

ZW_REGISTER_DIALOG(kBeamOptionSheet.className, [](wxWindow* parent, int, DialogBlock block) {
    BeamOptionBlock* options = block.As<BeamOptionBlock>();
    if (options == nullptr) return kIdCancel;
    CPSheetBeamOption sheet(parent, *options, g_CodeEdition);
    if (sheet.ShowModal() != wxID_OK) return kIdCancel;
    *options = sheet.Presenter().Result();
    return kIdOk;
});

}  // namespace

}  // namespace pier::ui
