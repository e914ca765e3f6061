#pragma once
// "せん断力に対する照査" (the pier's 427, the abutment's 409): the stirrups a shear check run
// requires at its governing position, with "ｽﾀｰﾗｯﾌﾟを配筋する(&A)...", "配筋しない" (OK) and "ｷｬﾝｾﾙ".
//
//     CShearStirrupDlg dialog(parent);
//     dialog.Presenter().CopyIn(inputs, g_UnitSystem);
//     dialog.Presenter().SetArrange([&] { ...prepare the candidates... }, [&] { ...run the selection... });
//     if (dialog.ShowModal() == wxID_OK) arranged = dialog.Presenter().Arranged();

#include "common/ui/dialogs/shear/shear_stirrup_presenter.h"

#include <wx/dialog.h>

class CShearStirrupDlg : public wxDialog {
public:
    explicit CShearStirrupDlg(wxWindow* parent, const ShearStirrupLayout& layout = kPierShearStirrup);

    ShearStirrupPresenter& Presenter() { return m_presenter; }
    // Cancel disabled (an opener that must have an answer).
    void DisableCancel() { m_cancelDisabled = true; }

private:
    bool TransferDataToWindow() override;
    void OnArrange();

    ShearStirrupPresenter m_presenter;
    bool m_cancelDisabled = false;
};
