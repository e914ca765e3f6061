#pragma once
// "スターラップ配筋の選択" (dialog 428; the abutment's 410): the candidate grid, the areas of the
// current candidate, the stirrup angle and the limits. "次へ(&N)...", a double click or Enter on a
// candidate opens the decision dialog on it; OK there ends both dialogs with wxID_OK, "選択に戻る"
// comes back here. Cancel ends with wxID_CANCEL without a question.

#include "common/ui/dialogs/shear/stirrup_select_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

namespace platform {
class FlexGrid;
}

class CStirrupSelectDlg : protected platform::PresenterFirst<StirrupSelectPresenter>, public fields::FieldDialog {
public:
    // The opener prepares the candidates (Presenter().Prepare) before ShowModal.
    CStirrupSelectDlg(wxWindow* parent, const StirrupSelectLayout& layout = kPierStirrupSelect,
                      const StirrupDecideLayout& decideLayout = kPierStirrupDecide);

    StirrupSelectPresenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    bool TransferDataToWindow() override;
    // "次へ(&N)..." is the dialog's OK: it goes on to the decision.
    bool CheckOnOk() override { return GoOn(); }
    bool GoOn();
    void FillCells();
    void ShowCurrent();
    void OnCellActivated(int row, int col);

    const StirrupDecideLayout& m_decideLayout;
    platform::FlexGrid* m_grid = nullptr;
    bool m_ready = false;
};
