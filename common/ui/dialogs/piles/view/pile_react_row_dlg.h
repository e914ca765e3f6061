#pragma once
// "杭反力の設定" of one load case: CPileReact697Dlg (one line per pile row) and CPileReact698Dlg (one
// line per pile), on the program's templates (the pier's 697/698, the abutment's 699/700): the
// direction, the case's title, the picture of the sign convention with its note, and the grid of R,
// H and M (../pile_react_row_presenter.h).

#include "common/ui/dialogs/grid/view/edit_grid_dlg.h"
#include "common/ui/dialogs/piles/pile_react_row_presenter.h"

namespace piles {

class CPileReactRowDlg : protected platform::PresenterFirst<PileReactRowPresenter>, public CEditGridDlg {
public:
    // The block is edited in place; the page takes it back after OK.
    CPileReactRowDlg(wxWindow* parent, PileReactRowPresenter::Kind kind, PileReactRowBlock& block,
                     std::int32_t unitSystem, const PileReactRowTable& table = kPierPileReactRows);

    PileReactRowPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};

}  // namespace piles
