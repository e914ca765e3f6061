#pragma once
// "断面の適用範囲の設定" (dialog 803) on the screen. What it decides is SectionRangePresenter's
// (section_range_presenter.h): the opener fills it (CopyIn) before ShowModal and reads Bottom() and
// Top() after wxID_OK.

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/column/section_range_presenter.h"

namespace pier {

class CSectionRangeDlg : public fields::FieldDialog {
public:
    CSectionRangeDlg(wxWindow* parent, SectionRangePresenter& presenter);
    SectionRangePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;
    bool CheckOnOk() override { return m_presenter.OnOk(); }

    SectionRangePresenter& m_presenter;
};

}  // namespace pier
