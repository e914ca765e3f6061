#include "abutment/app/tamsolo_app.h"

#include "abutment/app/splash_window.h"
#include "abutment/app/tamsolo_program.h"
#include "platform/ui/program_start.h"

namespace abutment {

bool CTamsoloApp::OnInit() {
    // The command line is ours to read (a document path), kept as the system gave it by main(); the
    // base class's parser is not run.
    SetAppDisplayName(wxString::FromUTF8(kAppTitle));
    wxArrayString args = platform::ProgramArguments();
    CSplashWindow::EnableSplash(CSplashWindow::ShowSplashFromCommandLine(args));
    return StartProgram(args) != nullptr;
}

}  // namespace abutment
