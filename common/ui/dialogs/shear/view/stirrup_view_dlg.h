#pragma once
// "スターラップの表示" (dialog 578): the stirrups of one shear check position, read-only, the used
// area on red when it falls short of the required area. OK closes.

#include "common/ui/dialogs/shear/stirrup_view_presenter.h"

#include <wx/dialog.h>

class CStirrupViewDlg : public wxDialog {
public:
    // The opener calls Presenter().Show(arrangement, unit system) before ShowModal.
    explicit CStirrupViewDlg(wxWindow* parent, const StirrupViewLayout& layout = kPierStirrupView);

    StirrupViewPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;

    StirrupViewPresenter m_presenter;
};
