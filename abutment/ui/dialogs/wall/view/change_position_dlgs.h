#pragma once
// "断面変化位置の設定" of the wall (333, 800, 801) on the screen: the computed positions of the
// governing face read-only, hx with the distance left to the bridge seat, OK (then "定着位置決定の
// 確認", 336), Cancel and "配筋設定に戻る". The presenter is filled (CopyIn) before the dialog is made.

#include "abutment/ui/dialogs/wall/change_position_presenter.h"
#include "common/ui/dialogs/anchorage/view/change_position_dialog.h"

namespace abutment::ui {

class CSectionChangePositionWallDlg : public anchorage::ChangePositionDialog {
public:
    CSectionChangePositionWallDlg(wxWindow* parent, WallChangePositionPresenter& presenter);
    bool TransferDataToWindow() override;

private:
    bool CheckOnOk() override { return m_presenter.OnOk(); }
    void ShowRemaining() override;
    WallChangePositionPresenter& m_presenter;
};

// The dialog of the template the presenter was filled for; wxID_OK or wxID_CANCEL.
int RunWallChangePositionDialog(wxWindow* parent, WallChangePositionPresenter& presenter);

}  // namespace abutment::ui
