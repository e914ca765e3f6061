#include "abutment/app/tamsolo_program.h"

#include <memory>

#include "abutment/app/tamsolo_document.h"
#include "abutment/app/tamsolo_view.h"
#include "abutment/ui/dialogs/footing/view/footing_check_dialogs_view.h"
#include "abutment/ui/dialogs/rebar/view/rebar_dialogs_view.h"
#include "common/model/globals.h"
#include "platform/ui/start/program_start.h"

namespace abutment {

CMainFrame* CreateMainFrame() {
    auto manager = std::make_unique<platform::SdiDocManager>(wxString::FromUTF8(kWindowTitle), "tamsolo");
    // The manager owns and deletes its templates.
    new wxDocTemplate(manager.get(), wxString::FromUTF8("ZelkamWorksﾌｧｲﾙ (*.zwd)"), "*.zwd", wxString(), "zwd",
                      "ZelkamWorks", wxString(), wxCLASSINFO(TamsoloDocument), wxCLASSINFO(CTamsoloView));
    return new CMainFrame(std::move(manager));
}

namespace {

// The program's services, then its main window (not yet shown, without a document).
CMainFrame* StartServicesAndWindow() {
    // The shared RC records and section routines follow this program's layouts and rules, before
    // any document is made or read.
    g_AbutmentProgram = 1;
    platform::StartProgramServices(kAppTitle);
    // The member checks' bar selection opens the abutment's rebar dialogs.
    ui::InstallRebarDialogs();
    // The footing check runs open the abutment's member-section and stirrup dialogs.
    ui::InstallFootingCheckDialogs();
    return CreateMainFrame();
}

}  // namespace

CMainFrame* StartProgram(const wxArrayString& args) {
    CMainFrame* frame = StartServicesAndWindow();
    return platform::ShowWithStartupDocument(*frame, args) ? frame : nullptr;
}

int PrintFromCommandLine(const platform::ShellCommand& command) {
    CMainFrame* frame = StartServicesAndWindow();
    return platform::RunPrintCommand(*frame, command,
                                     [frame](const wxString& printer) { return frame->PrintReportWithoutDialog(printer); });
}

}  // namespace abutment
