#pragma once
// "杭反力の設定" (CPileReactDlg, 264): the shared pile-reaction dialog
// (common/ui/dialogs/piles/view/pile_react_dlg.h) on the pier's table, filled and emptied by the
// footing pile-reaction form's block.
//
//     CPileReactDlg dialog(parent);
//     dialog.CopyIn(block);                       // the pages filled by the block, the options
//     if (dialog.ShowModal() == wxID_OK && dialog.StoreInto(block)) ...the form stores the options

#include "common/ui/dialogs/piles/view/pile_react_dlg.h"
#include "pier/ui/dialogs/piles/pile_react_dialog_presenter.h"
#include "pier/ui/forms/foundation/foundation_blocks.h"

namespace pier::ui {

class CPileReactDlg : public piles::CPileReactDlg {
public:
    static constexpr int kTemplateId = piles::kPierPileReactDialog.templateId;

    explicit CPileReactDlg(wxWindow* parent) : piles::CPileReactDlg(parent, piles::kPierPileReactDialog) {}

    // The pages filled by the block's form (its cases, editable), and the block's options.
    void CopyIn(const PileReactDialogBlock& block);
    // After OK: the pages handed to the block's form, which stores their cases, and the options into
    // the block; false when the form could not store them.
    bool StoreInto(PileReactDialogBlock& block);
};

}  // namespace pier::ui
