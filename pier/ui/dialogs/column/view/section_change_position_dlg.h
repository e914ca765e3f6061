#pragma once
// "断面変化位置の設定" (dialog 787) on the screen: the read-only grid of the anchorage computation,
// the adopted hx with the distance left to the beam bottom, OK (which runs dialog 788), "ｷｬﾝｾﾙ" and
// "配筋設定に戻る". What it decides is SectionChangePositionPresenter's: the opener fills it (CopyIn)
// before ShowModal; after wxID_OK the record holds the confirmed position; after wxID_CANCEL
// Presenter().BackToRebar() tells whether the user went back to the rebar setting.

#include "common/ui/dialogs/anchorage/view/change_position_dialog.h"
#include "pier/ui/dialogs/column/section_change_position_presenter.h"

namespace platform {
class FlexGrid;
}

namespace pier {

class CSectionChangePositionDlg : public anchorage::ChangePositionDialog {
public:
    CSectionChangePositionDlg(wxWindow* parent, SectionChangePositionPresenter& presenter);
    SectionChangePositionPresenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    bool TransferDataToWindow() override;
    bool CheckOnOk() override { return m_presenter.OnOk(); }
    void ShowRemaining() override;

    SectionChangePositionPresenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

}  // namespace pier
