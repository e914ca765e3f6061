#pragma once
// "フーチング部の構造寸法の設定" (342 one step, 345 two steps): the shared footing dialog on the pier's
// table. Every accepted value is already in the document when the dialog closes
// (structure_sessions.h says what the opener does then).

#include "common/ui/dialogs/structure/view/footing_dimension_dlg.h"
#include "pier/ui/dialogs/structure/footing_dimension_presenter.h"

namespace pier::ui {

class CFootingDimensionDlg : protected platform::PresenterFirst<FootingDimensionPresenter>,
                             public structure_dialogs::FootingDimensionDlg {
public:
    CFootingDimensionDlg(wxWindow* parent, bool twoSteps)
        : PresenterFirst(twoSteps), structure_dialogs::FootingDimensionDlg(parent, m_presenter) {}

    FootingDimensionPresenter& Presenter() { return m_presenter; }
};

}  // namespace pier::ui
