// The bridge-seat sheets answer the opener seam under the keys of the seat forms
// (pier/ui/forms/seat/seat_blocks.h).

#include "pier/ui/forms/seat/seat_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/seat/view/seat_info_sheet_views.h"

// A namespace of its own: a unity build joins anonymous namespaces of several files.
namespace pier::ui::seat_sheet_runners {

ZW_REGISTER_DIALOG(kShoeSeatInfoSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ShoeSeatInfoSheetBlock* data = block.As<ShoeSeatInfoSheetBlock>();
    if (data == nullptr) return forms::kIdCancel;
    return RunShoeSeatInfoSheet(parent, *data) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace pier::ui::seat_sheet_runners
