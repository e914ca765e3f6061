/*
 * Picks the selection dialog for a section's dialog kind, opens its presenter on the design and
 * runs it modally, giving 1 for wxID_OK and 0 otherwise.
 */
#include "common/ui/dialogs/main_bars/view/main_bar_chooser.h"

#include "common/model/globals.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/ui/dialogs/main_bars/view/pair_select_dlg.h"
#include "common/ui/dialogs/main_bars/view/rebar_select_dlg.h"

#include <wx/app.h>

namespace {

wxWindow* MainWindow() { return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr; }

}  // namespace

int MainBarChooser::RunSelection(int dialogKind, CRcArrangeDesign& design) {
    switch (dialogKind) {
    case kArrangeDialogOneFace:
    case kArrangeDialogOval:
    case kArrangeDialogRoundedRect: {
        CRebarSelectDlg dialog(MainWindow(), program_);
        dialog.Presenter().Open(&design, g_UnitSystem);
        return dialog.ShowModal() == wxID_OK ? 1 : 0;
    }
    case kArrangeDialogFacePair: {
        CRebarSelect720Dlg dialog(MainWindow(), program_);
        dialog.Presenter().Open(&design, g_UnitSystem);
        return dialog.ShowModal() == wxID_OK ? 1 : 0;
    }
    // Calling an empty std::function would throw, hence the test; without a function the selection
    // counts as not confirmed.
    default: return fourFace_ ? fourFace_(dialogKind, design, program_) : 0;
    }
}

MainBarChooser& InstallMainBarDialogs(const MainBarProgram& program) {
    // Built from the first call's program and holding it by reference, so that program must live
    // as long as the chooser.
    static MainBarChooser chooser(program);
    SetRcArrangeChooser(&chooser);
    return chooser;
}
