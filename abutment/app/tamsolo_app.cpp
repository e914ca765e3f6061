#include "abutment/app/tamsolo_app.h"

#include "abutment/app/tamsolo_program.h"
#include "platform/ui/program_start.h"
#include "common/model/globals.h"

namespace abutment {

bool CTamsoloApp::OnInit() {
    // The command line is ours to read (a document path), kept as the system gave it by main(); the
    // base class's parser is not run.
    SetAppDisplayName(wxString::FromUTF8(kAppTitle));
    // The shared RC records and section routines follow this program's layouts and rules.
    g_AbutmentProgram = 1;
    return StartProgram(platform::ProgramArguments()) != nullptr;
}

}  // namespace abutment
