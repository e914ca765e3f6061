#pragma once
// "中空部構造寸法の設定" (223): the hollow of the column, its picture, its ten dimensions (the widths
// across hidden for a circular column) and the explanation box. It writes nothing into the document:
// its opener takes Presenter().Result() on OK.

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/structure/hollow_dimension_presenter.h"

namespace structure_dialogs {
class PicturePanel;
}

namespace pier::ui {

using structure_dialogs::PicturePanel;

class CHollowDimensionDlg : protected platform::PresenterFirst<HollowDimensionPresenter>, public fields::FieldDialog {
public:
    explicit CHollowDimensionDlg(wxWindow* parent);

    HollowDimensionPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;

    PicturePanel* m_picture = nullptr;
};

}  // namespace pier::ui
