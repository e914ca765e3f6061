#pragma once
// "杭反力の設定" of one load case: dialog 697 (CPileReact697Dlg, one line per pile row) and 698
// (CPileReact698Dlg, one line per pile): the direction, the case's title, the picture of the sign
// convention with its note, and the grid of R, H and M (../pile_react_row_presenter.h).

#include "common/ui/dialogs/grid/view/edit_grid_dlg.h"
#include "pier/ui/dialogs/piles/pile_react_row_presenter.h"

namespace pier::ui {

class CPileReactRowDlg : protected platform::PresenterFirst<PileReactRowPresenter>, public CEditGridDlg {
public:
    // The block is edited in place; the page takes it back after OK.
    CPileReactRowDlg(wxWindow* parent, PileReactRowPresenter::Kind kind, PileReactRowBlock& block,
                     std::int32_t unitSystem);

    PileReactRowPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};

}  // namespace pier::ui
