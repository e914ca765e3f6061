#include "pier/app/velquin_app.h"

#include "pier/app/velquin_program.h"
#include "pier/ui/frame/view/splash_window.h"
#include "platform/ui/program_start.h"

namespace pier {

bool CVelquinApp::OnInit() {
    // The command line is ours to read (a document path), kept as the system gave it by main(); the
    // base class's parser is not run.
    SetAppDisplayName(wxString::FromUTF8(kAppTitle));
    wxArrayString args = platform::ProgramArguments();
    ui::CSplashWindow::EnableSplash(ui::CSplashWindow::ShowSplashFromCommandLine(args));
    return StartProgram(args) != nullptr;
}

}  // namespace pier
