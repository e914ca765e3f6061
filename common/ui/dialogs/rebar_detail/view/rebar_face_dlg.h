#pragma once
// "配筋の詳細設定-<face>" (dialog 723) on the screen: the layer count with its spin, the layer grid,
// the strip view of the face and the notes. The "..." of a layer runs dialog 724 or 736. What it
// decides is RebarFacePresenter's (rebar_face_presenter.h): the opener fills it (CopyIn) before
// ShowModal and takes Result() after wxID_OK.

#include "common/ui/dialogs/grid/view/styled_grid_dlg.h"
#include "common/ui/dialogs/rebar_detail/rebar_face_presenter.h"

class wxSpinEvent;

namespace rebardetail {

class LoMetricPicture;

class CRebarFaceDlg : public CStyledGridDlg {
public:
    CRebarFaceDlg(wxWindow* parent, RebarFacePresenter& presenter);
    RebarFacePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    bool CheckGridOnOk() override { return m_presenter.OnOk(); }
    void GridChanged() override;
    void OnSpin(wxSpinEvent& event);
    void ShowLayerCount();

    RebarFacePresenter& m_presenter;
    LoMetricPicture* m_strip = nullptr;
};

}  // namespace rebardetail
