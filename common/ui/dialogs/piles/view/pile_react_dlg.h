#pragma once
// "杭反力の設定": the two options of reaction entry above the embedded pile-reaction sheet, whose
// pages open the reaction dialogs of a load case through the program's dialog opener
// (../pile_react_dialog_presenter.h). The pier's CPileReactDlg 264 and the abutment's CPileReactDlg
// 258 hold both directions' pages, the abutment's CPileReactSingleDlg 707 the bridge axis only.
//
//     piles::CPileReactDlg dialog(parent, piles::kAbutmentPileReactDialog);
//     ...fill dialog.Sheet().Presenter()'s pages, then dialog.Presenter().CopyIn(pileHead, sameRow)
//     if (dialog.ShowModal() == wxID_OK) ...take the pages and the options back

#include "common/ui/dialogs/piles/pile_react_dialog_presenter.h"
#include "common/ui/forms/form_opener.h"

#include <memory>

#include <wx/dialog.h>

class CPSheetPileReact;
class wxCheckBox;

namespace piles {

class CPileReactDlg : public wxDialog {
public:
    CPileReactDlg(wxWindow* parent, const PileReactDialogTable& table);
    ~CPileReactDlg() override;

    CPSheetPileReact& Sheet() { return *m_sheet; }
    PileReactDialogPresenter& Presenter() { return *m_presenter; }

private:
    bool TransferDataToWindow() override;
    void OnCancel(wxCommandEvent& event);

    const PileReactDialogTable& m_table;
    CPSheetPileReact* m_sheet = nullptr;
    std::unique_ptr<PileReactDialogPresenter> m_presenter;
    std::unique_ptr<forms::FormOpener> m_opener;
    wxCheckBox* m_pileHead = nullptr;
    wxCheckBox* m_sameRow = nullptr;
};

}  // namespace piles
