#include "common/ui/dialogs/view/title_dlg.h"

#include "common/ui/fields/field_text.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/textctrl.h>

CTitleDlg::CTitleDlg(wxWindow* parent, const TitleDialogIds& ids)
    : wxDialog(parent, wxID_ANY, U(TitlePresenter::kCaption)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_edit = new wxTextCtrl(this, ids.editId);
    m_edit->SetInitialSize(wxSize(platform::DialogSizeToPixels(*this, 230, 12).x, -1));
    column->Add(m_edit, 0, wxEXPAND | wxALL, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);
    m_edit->Bind(wxEVT_TEXT, &CTitleDlg::OnText, this);
    Bind(wxEVT_BUTTON, &CTitleDlg::OnOk, this, wxID_OK);
}

bool CTitleDlg::TransferDataToWindow() {
    // A longer title handed in shows whole; OK then refuses it.
    m_shown = m_presenter.Title();
    m_edit->ChangeValue(U(m_shown));
    m_edit->SetFocus();
    m_edit->SelectAll();
    return true;
}

void CTitleDlg::OnText(wxCommandEvent& event) {
    event.Skip();
    const std::string text = m_edit->GetValue().utf8_string();
    const std::string kept = TitlePresenter::LimitEdit(m_shown, text);
    m_shown = kept;
    if (kept == text) return;
    // What passes the limit is not taken, as the edit of a limited field takes no more.
    const long point = m_edit->GetInsertionPoint() - static_cast<long>(U(text).length() - U(kept).length());
    m_edit->ChangeValue(U(kept));
    m_edit->SetInsertionPoint(std::clamp(point, 0L, m_edit->GetLastPosition()));
    // Characters the document cannot store are named; a text past the limit only rings.
    if (!fields::CheckStorableCharacters(text)) return;
    wxBell();
}

void CTitleDlg::OnOk(wxCommandEvent&) {
    if (!m_presenter.OnOk(m_edit->GetValue().utf8_string())) {
        m_edit->SetFocus();
        return;
    }
    EndModal(wxID_OK);
}
