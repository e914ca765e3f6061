#pragma once
// "柱の計算範囲の設定" (dialog 780): the picture of the column on the stepped footing, the four
// height choices and the entered height Hc. The abutment program opens the same dialog with its own
// texts (CalcRangeTexts) as its wall's range dialog.

#include "common/ui/dialogs/calc_range_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

class CColumnCalcRangeDlg : protected platform::PresenterFirst<CalcRangePresenter>, public fields::FieldDialog {
public:
    static constexpr int kTemplateId = 780;

    // The opener sets the presenter's mode and Hc (CopyIn) before ShowModal.
    explicit CColumnCalcRangeDlg(wxWindow* parent, const CalcRangeTexts& texts = kColumnCalcRangeTexts);

    CalcRangePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override { UpdateInputState(); }
    void UpdateInputState();
    void OnMode(wxCommandEvent& event);
};
