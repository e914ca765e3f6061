#pragma once
// The parapet's grid dialogs, "土圧係数の設定" (255) and "任意荷重" (269), over their presenters
// (../parapet_grid_presenters.h): the block is edited in place and must outlive the dialog.

#include "abutment/ui/dialogs/loads_parapet/parapet_grid_presenters.h"
#include "common/ui/dialogs/grid/view/edit_grid_dlg.h"
#include "platform/core/built_first.h"

namespace abutment::ui {

class CParapetEpCoefDlg : protected platform::PresenterFirst<ParapetEpCoefPresenter>, public CEditGridDlg {
public:
    CParapetEpCoefDlg(wxWindow* parent, ParapetEpCoefBlock& block);
    ParapetEpCoefPresenter& Presenter() { return m_presenter; }
};

class CParapetAnyloadDlg : protected platform::PresenterFirst<ParapetAnyloadPresenter>, public CEditGridDlg {
public:
    CParapetAnyloadDlg(wxWindow* parent, ParapetAnyloadBlock& block);
    ParapetAnyloadPresenter& Presenter() { return m_presenter; }
};

}  // namespace abutment::ui
