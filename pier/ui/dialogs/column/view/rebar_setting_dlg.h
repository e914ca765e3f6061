#pragma once
// "配筋の設定" (dialogs 805, 804 and 381) on the screen: the layer count with its spin and the
// layer grid of a circle, an oval or a rounded rectangle. What it decides is RebarSettingPresenter's
// (rebar_setting_presenter.h): the opener fills it before ShowModal (or uses
// RebarSettingPresenter::EditSection with a runner that shows this dialog).

#include "common/ui/dialogs/grid/view/styled_grid_dlg.h"
#include "pier/ui/dialogs/column/rebar_setting_presenter.h"

class wxSpinEvent;

namespace pier {

class CRebarSettingDlg : public CStyledGridDlg {
public:
    CRebarSettingDlg(wxWindow* parent, RebarSettingPresenter& presenter);
    RebarSettingPresenter& Presenter() { return m_presenter; }

    // The runner for RebarSettingPresenter::EditSection that shows this dialog over `parent`.
    static RebarSettingPresenter::Runner ShowOver(wxWindow* parent);

private:
    bool TransferDataToWindow() override;
    bool CheckGridOnOk() override { return m_presenter.OnOk(); }
    void OnSpin(wxSpinEvent& event);
    void ShowLayerCount();
    void RefreshRows();

    RebarSettingPresenter& m_presenter;
};

}  // namespace pier
