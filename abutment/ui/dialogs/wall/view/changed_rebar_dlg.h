#pragma once
// "断面変化後の配筋の設定" (799) on the screen: the face (背面, 前面) chosen above; left the bars of the
// section below, read-only, right the bars after the change, edited in place cell by cell through
// ../changed_rebar_presenter.h (a refused value is told and the cell shows the accepted one); each
// side's As and bar ratio; "次へ(&N)..." ends with OK once every face has bars. It answers the opener
// seam as "CChangedSectionRebar799Dlg" on the bending check's block.

#include "abutment/ui/dialogs/wall/changed_rebar_presenter.h"

#include <wx/dialog.h>

class wxStaticText;

namespace platform {
class FlexGrid;
}

namespace abutment::ui {

class CChangedSectionRebar799Dlg : public wxDialog {
public:
    CChangedSectionRebar799Dlg(wxWindow* parent, WallChangedRebarPresenter& presenter);
    platform::FlexGrid& Grid(bool changed) { return changed ? *m_after : *m_below; }

private:
    void Refill();
    WallChangedRebarPresenter& m_presenter;
    platform::FlexGrid* m_below = nullptr;
    platform::FlexGrid* m_after = nullptr;
    wxStaticText* m_labels[2] = {};
    wxStaticText* m_as[2] = {};
};

}  // namespace abutment::ui
