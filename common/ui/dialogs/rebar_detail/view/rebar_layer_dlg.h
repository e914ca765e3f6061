#pragma once
// "<face>- <n> 段目" (dialogs 724 and 736) on the screen: the bar grid, "一括設定(&R)..." (which runs
// dialog 375), and in 736 the end-bar ranges. What it decides is RebarLayerPresenter's
// (rebar_layer_presenter.h), which the opener fills before ShowModal and reads after wxID_OK.

#include "common/ui/dialogs/grid/view/styled_grid_dlg.h"
#include "common/ui/dialogs/rebar_detail/rebar_layer_presenter.h"

class wxSpinEvent;

namespace rebardetail {

class CRebarLayerDlg : public CStyledGridDlg {
public:
    CRebarLayerDlg(wxWindow* parent, RebarLayerPresenter& presenter);
    RebarLayerPresenter& Presenter() { return m_presenter; }

private:
    wxSizer* NewRangeControls();
    bool TransferDataToWindow() override;
    bool CheckGridOnOk() override { return m_presenter.OnOk(); }
    void OnBulkSet(wxCommandEvent& event);
    void OnConsider(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event);
    void UpdateRangeControls();

    RebarLayerPresenter& m_presenter;
};

}  // namespace rebardetail
