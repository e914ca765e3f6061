#pragma once
// "照査対象ｹｰｽの設定" (dialog 806) on the screen: a check box per case in the grid, OK captioned
// "計算実行(&C)". What it decides is CheckCaseSelectPresenter's; the opener fills it before
// ShowModal and reads Result() after wxID_OK.

#include "common/ui/fields/field_editor.h"
#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/level2/check_case_select_presenter.h"

namespace platform {
class FlexGrid;
}

namespace pier {

class CCheckCaseSelectDlg : protected platform::FieldsFirst<fields::FieldEditor>, public fields::FieldDialog {
public:
    CCheckCaseSelectDlg(wxWindow* parent, CheckCaseSelectPresenter& presenter);
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    bool TransferDataToWindow() override;
    bool CheckOnOk() override;

    CheckCaseSelectPresenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

}  // namespace pier
