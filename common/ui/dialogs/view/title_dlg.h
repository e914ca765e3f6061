#pragma once
// "表題の設定": the design's title in one edit of at most 50 bytes (Shift-JIS); the edit takes no
// byte more. OK hands the text to the presenter (TitlePresenter); Cancel leaves it.

#include "common/ui/dialogs/title_presenter.h"

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

class CTitleDlg : public wxDialog {
public:
    explicit CTitleDlg(wxWindow* parent, const TitleDialogIds& ids = kPierTitleDialogIds);

    TitlePresenter& Presenter() { return m_presenter; }
    wxTextCtrl* Edit() const { return m_edit; }

private:
    bool TransferDataToWindow() override;
    void OnText(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    TitlePresenter m_presenter;
    wxTextCtrl* m_edit = nullptr;
    std::string m_shown;  // the edit's text as last accepted
};
