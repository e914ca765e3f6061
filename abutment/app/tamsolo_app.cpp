#include "abutment/app/tamsolo_app.h"

#include "abutment/app/tamsolo_program.h"

namespace abutment {

bool CTamsoloApp::OnInit() {
    // The command line is ours to read (a document path), so the base class's parser is not run.
    SetAppDisplayName(wxString::FromUTF8(kAppTitle));
    return StartProgram(argv.GetArguments()) != nullptr;
}

}  // namespace abutment
