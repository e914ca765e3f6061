#pragma once
// "フーチング部の構造寸法の設定" (342 one step, 345 two steps): the picture of the section, the top's
// and the underside's dimensions, LF with its note, the read-only totals 全高 and 全幅, and the
// explanation box. Every accepted value is already in the document when the dialog closes
// (structure_sessions.h says what the opener does then).

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/structure/footing_dimension_presenter.h"

namespace pier::ui {

class CFootingDimensionDlg : protected platform::PresenterFirst<FootingDimensionPresenter>, public fields::FieldDialog {
public:
    CFootingDimensionDlg(wxWindow* parent, bool twoSteps);

    FootingDimensionPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override { ShowTotals(); }
    void ShowTotals();
};

}  // namespace pier::ui
