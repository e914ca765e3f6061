#pragma once
// "帯鉄筋の修正/追加/挿入" (796) on the screen over WallHoopPresenter (../wall_hoop_presenter.h).

#include "abutment/ui/dialogs/wall/wall_hoop_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

namespace abutment::ui {

class CHoop796Dlg : public fields::FieldDialog {
public:
    // The presenter is filled (CopyIn) before the dialog is made.
    CHoop796Dlg(wxWindow* parent, WallHoopPresenter& presenter);
    bool TransferDataToWindow() override;

private:
    void AfterOpen() override;
    bool CheckOnOk() override { return m_presenter.OnOk(); }
    void ShowArea();
    WallHoopPresenter& m_presenter;
};

}  // namespace abutment::ui
