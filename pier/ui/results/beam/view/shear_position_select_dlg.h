#pragma once
// "せん断照査位置の選択" (dialog 678): a list of the shear check positions of one side and direction,
// OK and "ｷｬﾝｾﾙ"; a double click on a line is OK.
//
//     CShearPositionSelectDlg dialog(parent);
//     dialog.Presenter().CopyIn(root, 0);
//     if (dialog.ShowModal() == wxID_OK && dialog.Presenter().Selection() >= 0) ...

#include "pier/ui/results/beam/shear_position_select.h"

#include <wx/dialog.h>

class wxListBox;

namespace pier {

class CShearPositionSelectDlg : public wxDialog {
public:
    explicit CShearPositionSelectDlg(wxWindow* parent);

    ShearPositionSelectPresenter& Presenter() { return m_presenter; }
    wxListBox& List() const { return *m_list; }

private:
    bool TransferDataToWindow() override;
    void OnOk();

    ShearPositionSelectPresenter m_presenter;
    wxListBox* m_list = nullptr;
};

}  // namespace pier
