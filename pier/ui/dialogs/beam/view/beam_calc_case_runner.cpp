// "荷重ケースの設定" of the cap beam as its form opens it: the vertical and the horizontal cases as
// the block of the cap-beam forms carries them (clones in order; after OK the new cases). The block
// of the pier's load-case dialog is taken too.

#include "pier/ui/dialogs/beam/view/beam_calc_case_dlg.h"
#include "pier/ui/forms/beam/beam_blocks.h"
#include "pier/ui/forms/loads/load_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"

#include <array>

namespace pier::ui {

namespace {

int RunBeamCaseDialog(wxWindow* parent, std::array<CCalcCaseRootBase, 2>& cases) {
    CBeamCalcCaseDlg dialog(parent);
    for (int page = 0; page < 2; ++page) dialog.Cases(page).Copy(cases[static_cast<std::size_t>(page)]);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    for (int page = 0; page < 2; ++page) cases[static_cast<std::size_t>(page)].Copy(dialog.Cases(page));
    return forms::kIdOk;
}

}  // namespace

ZW_REGISTER_DIALOG("CBeamCalcCaseDlg", [](wxWindow* parent, int, forms::DialogBlock block) {
    if (auto* beam = block.As<BeamCaseListBlock>()) return RunBeamCaseDialog(parent, beam->cases);
    if (auto* cases = block.As<CalcCaseListBlock>()) return RunBeamCaseDialog(parent, cases->cases);
    return forms::kIdCancel;
});

}  // namespace pier::ui
