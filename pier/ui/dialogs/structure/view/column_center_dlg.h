#pragma once
// "柱中心位置の設定" (340): the plan of the footing with the column (rectangular or circular) and the
// offsets X and Y of its centre. Every accepted value is already in the document when the dialog
// closes (structure_sessions.h says what the opener does then).

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/structure/column_center_presenter.h"

namespace structure_dialogs {
class PicturePanel;
}

namespace pier::ui {

using structure_dialogs::PicturePanel;

class CColumnCenterDlg : protected platform::PresenterFirst<ColumnCenterPresenter>, public fields::FieldDialog {
public:
    explicit CColumnCenterDlg(wxWindow* parent);

    ColumnCenterPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;

    PicturePanel* m_picture = nullptr;
};

}  // namespace pier::ui
