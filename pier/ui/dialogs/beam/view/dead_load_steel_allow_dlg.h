#pragma once
// "死荷重時の鉄筋許容応力度" (dialog 305): the cap beam's allowable rebar stress under dead load.
// The opener hands the value in (Presenter().CopyIn) before ShowModal and reads
// Presenter().Result() after wxID_OK.

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/beam/dead_load_steel_allow_presenter.h"

namespace pier {

class CDeadLoadSteelAllowDlg : protected platform::PresenterFirst<DeadLoadSteelAllowPresenter>, public fields::FieldDialog {
public:
    explicit CDeadLoadSteelAllowDlg(wxWindow* parent);
    DeadLoadSteelAllowPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};

}  // namespace pier
