/*
 * Connects the abutment's rebar dialogs to the code that asks for them. InstallRebarDialogs sets
 * up the selection dialogs when it is called, whereas the two display runners are registered under
 * the class names that the openers in rebar_openers.h use as keys.
 */
#include "abutment/ui/dialogs/rebar/view/rebar_dialogs_view.h"

#include "abutment/ui/dialogs/rebar/rebar_openers.h"
#include "common/model/globals.h"
#include "common/ui/dialogs/main_bar_display/view/main_bar_arrange_dlg.h"
#include "common/ui/dialogs/main_bars/view/four_face_dlgs.h"
#include "common/ui/dialogs/main_bars/view/main_bar_chooser.h"
#include "common/ui/dialogs/shear/view/stirrup_view_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace abutment::ui {

void InstallRebarDialogs() { InstallMainBarDialogs(kAbutmentMainBars).SetFourFaceSelection(RunFourFaceSelection); }

namespace {

int RunAbutmentMainBarDisplay(wxWindow* parent, int, forms::DialogBlock block) {
    const MainBarDisplayBlock* data = block.As<MainBarDisplayBlock>();
    // Both the block type and the pointer inside it are checked, as a runner can be reached
    // without passing through ShowMainBars.
    if (data == nullptr || data->section == nullptr) return forms::kIdCancel;
    CMainBarArrangeDlg dialog(parent, kAbutmentMainBarDisplay);
    // The dialog's inputs are set before ShowModal, which does not return until the window closes.
    dialog.m_pSection = data->section;
    dialog.m_bRealCount = data->realCount ? 1 : 0;
    dialog.ShowModal();
    return forms::kIdOk;
}

int RunAbutmentStirrupDisplay(wxWindow* parent, int, forms::DialogBlock block) {
    const StirrupDisplayBlock* data = block.As<StirrupDisplayBlock>();
    if (data == nullptr || data->stirrups == nullptr) return forms::kIdCancel;
    CStirrupViewDlg dialog(parent, kAbutmentStirrupView);
    dialog.Presenter().Show(*data->stirrups, g_UnitSystem);
    dialog.ShowModal();
    // However the window was closed, the answer is OK, since a display has nothing to cancel;
    // Cancel here means it was never shown.
    return forms::kIdOk;
}

ZW_REGISTER_DIALOG(kMainBarDisplayDialog.className, RunAbutmentMainBarDisplay);
ZW_REGISTER_DIALOG(kStirrupDisplayDialog.className, RunAbutmentStirrupDisplay);

}  // namespace

}  // namespace abutment::ui
