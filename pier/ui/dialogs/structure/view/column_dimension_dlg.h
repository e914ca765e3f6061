#pragma once
// "梁・柱部の構造寸法の設定" (341, 343, 219, 221): the picture of the variant, the dimensions in three
// groups (heights, widths along the bridge axis, widths across it), the explanation box and, for a
// hollow column, "中空部(&V)..." which runs the hollow dialog. Every accepted value is already in the
// document when the dialog closes, whichever button closes it (structure_sessions.h says what the
// opener does then).

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/structure/column_dimension_presenter.h"

#include <functional>

namespace structure_dialogs {
class PicturePanel;
}

namespace pier::ui {

class CHollowDimensionDlg;
using structure_dialogs::PicturePanel;

class CColumnDimensionDlg : protected platform::PresenterFirst<ColumnDimensionPresenter>, public fields::FieldDialog {
public:
    // The opener then prepares Presenter() (ColumnDimensionSession::Prepare) before ShowModal.
    CColumnDimensionDlg(wxWindow* parent, ColumnDimensionVariant variant);

    ColumnDimensionPresenter& Presenter() { return m_presenter; }
    // How "中空部(&V)..." runs the hollow dialog it made (ShowModal unless a test drives it).
    void SetHollowRunner(std::function<int(CHollowDimensionDlg&)> runner) { m_runHollow = std::move(runner); }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;
    void OnHollow(wxCommandEvent& event);

    PicturePanel* m_picture = nullptr;
    std::function<int(CHollowDimensionDlg&)> m_runHollow;
};

}  // namespace pier::ui
