#pragma once
// "配筋の詳細設定" (dialog 722) on the screen: the plan of the section with a button on each side,
// each running dialog 723 for its face. What it decides is RebarDetailPresenter's
// (rebar_detail_presenter.h): the opener fills it (CopyIn) before ShowModal and, after wxID_OK,
// hands the layouts back with StoreInto.

#include "common/ui/dialogs/rebar_detail/rebar_detail_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

namespace rebardetail {

class LoMetricPicture;

class CRebarDetailDlg : public fields::FieldDialog {
public:
    CRebarDetailDlg(wxWindow* parent, RebarDetailPresenter& presenter);
    RebarDetailPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void OnFace(wxCommandEvent& event);

    RebarDetailPresenter& m_presenter;
    LoMetricPicture* m_plan = nullptr;
};

}  // namespace rebardetail
