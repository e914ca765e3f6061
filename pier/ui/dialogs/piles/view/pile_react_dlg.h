#pragma once
// "杭反力の設定" (CPileReactDlg, 264): the two options of reaction entry above the embedded
// pile-reaction sheet, whose pages open dialogs 697 and 698 for a load case
// (../pile_react_dialog_presenter.h).
//
//     CPileReactDlg dialog(parent);
//     dialog.CopyIn(block);                       // the level's cases onto the pages, the options
//     if (dialog.ShowModal() == wxID_OK && dialog.StoreInto(block)) ...the options into the model

#include "pier/ui/dialogs/piles/pile_react_dialog_presenter.h"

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

    // Copies of the block's level of cases onto the pages, and the block's options.
    void CopyIn(const PileReactDialogBlock& block);
    // After OK: every case of both pages into the model, the options into the block; false, with
    // nothing stored, when the model no longer holds the cases.
    bool StoreInto(PileReactDialogBlock& block);

    CPSheetPileReact& Sheet() { return *m_sheet; }
    PileReactDialogPresenter& Presenter() { return *m_presenter; }

private:
    bool TransferDataToWindow() override;
    void OnCancel(wxCommandEvent& event);

    CPSheetPileReact* m_sheet = nullptr;
    std::unique_ptr<PileReactDialogPresenter> m_presenter;
    std::unique_ptr<FormOpener> m_opener;
    wxCheckBox* m_pileHead = nullptr;
    wxCheckBox* m_sameRow = nullptr;
};

}  // namespace pier::ui
