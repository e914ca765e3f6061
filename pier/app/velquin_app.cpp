#include "pier/app/velquin_app.h"

#include "pier/app/velquin_program.h"
#include "pier/ui/frame/view/splash_window.h"
#include "platform/ui/start/program_start.h"

namespace pier {

bool CVelquinApp::OnInit() {
    // The command line is ours to read (a document path), kept as the system gave it by main(); the
    // base class's parser is not run.
    SetAppDisplayName(wxString::FromUTF8(kAppTitle));
    wxArrayString args = platform::ProgramArguments();
    ui::CSplashWindow::EnableSplash(ui::CSplashWindow::ShowSplashFromCommandLine(args));
    const platform::ShellCommand command = platform::ParseShellCommand(args);
    if (command.verb != platform::ShellCommand::Verb::Open) {
        // The print verbs show no window, the splash neither; the program ends once the report is
        // printed, with the status of the run (OnRun).
        ui::CSplashWindow::EnableSplash(false);
        m_printStatus = PrintFromCommandLine(command);
        return true;
    }
    return StartProgram(args) != nullptr;
}

int CVelquinApp::OnRun() { return m_printStatus ? *m_printStatus : wxApp::OnRun(); }

}  // namespace pier
