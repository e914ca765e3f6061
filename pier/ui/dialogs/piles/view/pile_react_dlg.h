#pragma once
// "杭反力の設定" (CPileReactDlg, 264): the two options of reaction entry above the embedded
// pile-reaction sheet, whose pages open dialogs 697 and 698 for a load case
// (../pile_react_dialog_presenter.h).
//
//     CPileReactDlg dialog(parent);
//     dialog.CopyIn(block);                       // the pages filled by the block, the options
//     if (dialog.ShowModal() == wxID_OK && dialog.StoreInto(block)) ...the form stores the options

#include "pier/ui/dialogs/piles/pile_react_dialog_presenter.h"
#include "pier/ui/forms/foundation/foundation_blocks.h"
#include "common/ui/forms/form_opener.h"

#include <memory>

#include <wx/dialog.h>

class CPSheetPileReact;
class wxCheckBox;

namespace pier::ui {

class CPileReactDlg : public wxDialog {
public:
    static constexpr int kTemplateId = 264;

    explicit CPileReactDlg(wxWindow* parent);
    ~CPileReactDlg() override;

    // The pages filled by the block's form (its cases, editable), and the block's options.
    void CopyIn(const PileReactDialogBlock& block);
    // After OK: the pages handed to the block's form, which stores their cases, and the options into
    // the block; false when the form could not store them.
    bool StoreInto(PileReactDialogBlock& block);

    CPSheetPileReact& Sheet() { return *m_sheet; }
    PileReactDialogPresenter& Presenter() { return *m_presenter; }

private:
    bool TransferDataToWindow() override;
    void OnCancel(wxCommandEvent& event);

    CPSheetPileReact* m_sheet = nullptr;
    std::unique_ptr<PileReactDialogPresenter> m_presenter;
    std::unique_ptr<forms::FormOpener> m_opener;
    wxCheckBox* m_pileHead = nullptr;
    wxCheckBox* m_sameRow = nullptr;
};

}  // namespace pier::ui
