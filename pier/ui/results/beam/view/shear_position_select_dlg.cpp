/*
 * Shows the presenter's lines in a list box and hands the chosen index back to it. The lines are
 * read when the dialog opens, so CopyIn has to come before ShowModal.
 */
#include "pier/ui/results/beam/view/shear_position_select_dlg.h"

#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

namespace pier {

CShearPositionSelectDlg::CShearPositionSelectDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, U(ShearPositionSelectPresenter::kCaption)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_list = new wxListBox(this, ShearPositionSelectPresenter::kListId, wxDefaultPosition,
                           ConvertDialogToPixels(wxSize(170, 90)));
    column->Add(m_list, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(column);
    // The handler does not skip the event, so OnOk alone ends the dialog; the double click below
    // takes the same path.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOk(); });
}

bool CShearPositionSelectDlg::TransferDataToWindow() {
    m_list->Clear();
    for (const std::string& line : m_presenter.Lines()) m_list->Append(U(line));
    const int selection = m_presenter.InitialSelection();
    if (selection >= 0) m_list->SetSelection(selection);
    return true;
}

// With no line selected the list gives -1 and the dialog still ends with OK, which is why the
// opener tests Selection() as well.
void CShearPositionSelectDlg::OnOk() {
    m_presenter.TakeSelection(m_list->GetSelection());
    EndModal(wxID_OK);
}

}  // namespace pier
