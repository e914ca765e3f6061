#pragma once
// "重ね継手長/有効高" (dialog 327): the lap splice length La with "自動設定", and the effective depth
// of method B. OK checks La when it is still being edited; Cancel closes without a question.

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/column/lap_length_presenter.h"

class wxRadioButton;

namespace pier {

class CLapLengthDlg : protected platform::PresenterFirst<LapLengthPresenter>, public fields::FieldDialog {
public:
    explicit CLapLengthDlg(wxWindow* parent);
    LapLengthPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void OnChoice(wxCommandEvent& event);
    void ShowChoice();

    wxRadioButton* m_actual = nullptr;
    wxRadioButton* m_transformed = nullptr;
    wxRadioButton* m_neither = nullptr;
};

}  // namespace pier
