#include "pier/app/velquin_app.h"

#include "pier/app/velquin_program.h"
#include "pier/ui/frame/view/splash_window.h"

namespace pier {

bool CVelquinApp::OnInit() {
    // The command line is ours to read (a document path), so the base class's parser is not run.
    SetAppDisplayName(wxString::FromUTF8(kAppTitle));
    ui::CSplashWindow::EnableSplash(ui::CSplashWindow::ShowSplashFromCommandLine(argv.GetArguments()));
    return StartProgram(argv.GetArguments()) != nullptr;
}

}  // namespace pier
