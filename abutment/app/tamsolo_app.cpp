#include "abutment/app/tamsolo_app.h"

#include "abutment/app/splash_window.h"
#include "abutment/app/tamsolo_program.h"
#include "platform/ui/start/program_start.h"

namespace abutment {

bool CTamsoloApp::OnInit() {
    // The command line is ours to read (a document path), kept as the system gave it by main(); the
    // base class's parser is not run.
    SetAppDisplayName(wxString::FromUTF8(kAppTitle));
    wxArrayString args = platform::ProgramArguments();
    CSplashWindow::EnableSplash(CSplashWindow::ShowSplashFromCommandLine(args));
    const platform::ShellCommand command = platform::ParseShellCommand(args);
    if (command.verb != platform::ShellCommand::Verb::Open) {
        // The print verbs show no window, the splash neither; the program ends once the report is
        // printed, with the status of the run (OnRun).
        CSplashWindow::EnableSplash(false);
        m_printStatus = PrintFromCommandLine(command);
        return true;
    }
    return StartProgram(args) != nullptr;
}

int CTamsoloApp::OnRun() { return m_printStatus ? *m_printStatus : wxApp::OnRun(); }

}  // namespace abutment
