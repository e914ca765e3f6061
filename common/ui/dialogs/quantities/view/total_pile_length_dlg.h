#pragma once
// "全杭長の計算" (dialog 821): the length of one pile and the number of piles from which the quantity
// data dialog computes the total pile length; its OK button reads "計算".

#include "common/ui/dialogs/quantities/total_pile_length_presenter.h"
#include "common/ui/fields/view/field_dialog.h"

class CTotalPileLengthDlg : protected platform::PresenterFirst<TotalPileLengthPresenter>, public fields::FieldDialog {
public:
    // The opener hands the count and the length in (Presenter().CopyIn) before ShowModal.
    explicit CTotalPileLengthDlg(wxWindow* parent);

    TotalPileLengthPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};
