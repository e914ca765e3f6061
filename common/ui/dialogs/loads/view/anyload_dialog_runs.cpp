/*
 * Runs the list dialog and the assignment dialog as modal calls on a block. Both runners fill the
 * dialog's presenter before ShowModal, because the controls are loaded from it as the dialog
 * opens, and write to the block only after wxID_OK.
 */
#include "common/ui/dialogs/loads/view/anyload_dialog_runs.h"

#include "common/ui/dialogs/loads/view/assign_anyload_dlgs.h"
#include "common/ui/forms/form_opener.h"
#include "common/ui/sheets/view/sheet_functions.h"

#include <cstddef>

namespace load_dialogs {

namespace {

// Anything but wxID_OK counts as cancel, including a dialog closed by its frame.
int OpenerResult(int modal) { return modal == wxID_OK ? forms::kIdOk : forms::kIdCancel; }

}  // namespace

int RunAnyloadListDialog(wxWindow* parent, AnyloadListBlock& block, PictureDrawer pictures,
                         const AnyloadListVariant& variant) {
    CAnyloadListDlg dialog(parent, block.unitSystem, pictures, variant);
    dialog.Presenter().CopyIn(block.loads);
    const int result = dialog.ShowModal();
    if (result == wxID_OK) block.loads = dialog.Presenter().Loads();
    return OpenerResult(result);
}

int RunAssignAnyloadDialog(wxWindow* parent, AssignAnyloadBlock& block, int abutmentWords) {
    CAssignAnyloadDlg dialog(parent, abutmentWords);
    AssignAnyloadPresenter& presenter = dialog.Presenter();
    presenter.Loads() = block.loads;
    for (int page = 0; page < 2; ++page) {
        const AssignAnyloadBlock::Page& from = block.pages[static_cast<std::size_t>(page)];
        presenter.PageOf(page).caseCount = from.caseCount;
        presenter.PageOf(page).cases.Copy(from.cases);
        sheets::SetPageCaption(dialog.Sheet(), page, from.caption);
    }
    const int result = dialog.ShowModal();
    // Only the loads and each page's cases come back; caseCount and caption are input, so the
    // block's own values stay as they were.
    if (result == wxID_OK) {
        block.loads = presenter.Loads();
        for (int page = 0; page < 2; ++page)
            block.pages[static_cast<std::size_t>(page)].cases.Copy(presenter.PageOf(page).cases);
    }
    return OpenerResult(result);
}

}  // namespace load_dialogs
