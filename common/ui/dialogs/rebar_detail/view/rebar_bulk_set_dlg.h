#pragma once
// "一括設定" (dialog 375) on the screen; what it decides is RebarBulkSetPresenter's
// (rebar_bulk_set_presenter.h), which the opener fills before ShowModal and reads after wxID_OK.

#include "common/ui/dialogs/rebar_detail/rebar_bulk_set_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

namespace rebardetail {

class CRebarBulkSetDlg : public fields::FieldDialog {
public:
    CRebarBulkSetDlg(wxWindow* parent, RebarBulkSetPresenter& presenter);
    RebarBulkSetPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;
    bool CheckOnOk() override { return m_presenter.OnOk(); }
    void OnFixed(wxCommandEvent& event);
    void UpdateIntervalState();

    RebarBulkSetPresenter& m_presenter;
};

}  // namespace rebardetail
