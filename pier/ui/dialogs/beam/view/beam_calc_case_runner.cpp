// "荷重ケースの設定" of the cap beam as its form opens it: the vertical and the horizontal cases as
// the block of the pier's load-case dialog carries them (clones in order; after OK the new cases).

#include "pier/ui/dialogs/beam/view/beam_calc_case_dlg.h"
#include "pier/ui/forms/loads/load_blocks.h"
#include "pier/ui/forms/view/dialog_opener.h"

namespace pier::ui {

ZW_REGISTER_DIALOG("CBeamCalcCaseDlg", [](wxWindow* parent, int, DialogBlock block) {
    auto* cases = block.As<CalcCaseListBlock>();
    if (cases == nullptr) return kIdCancel;
    CBeamCalcCaseDlg dialog(parent);
    for (int page = 0; page < 2; ++page) dialog.Cases(page).Copy(cases->cases[static_cast<std::size_t>(page)]);
    if (dialog.ShowModal() != wxID_OK) return kIdCancel;
    for (int page = 0; page < 2; ++page) cases->cases[static_cast<std::size_t>(page)].Copy(dialog.Cases(page));
    return kIdOk;
});

}  // namespace pier::ui
