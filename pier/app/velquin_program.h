#pragma once
// Start-up of the pier program, shared by its wxApp and the GUI tests.

#include <wx/arrstr.h>

#include "platform/ui/start/program_start.h"

#include "pier/ui/frame/view/main_frame_view.h"

namespace pier {

// The application title: the program's name in its windows and the caption of its message boxes.
inline constexpr const char* kAppTitle = "Velquin for Windows Ver.4";

// The document manager with the program's one document template, and the main window on it (not
// yet shown, without a document).
CMainFrame* CreateMainFrame();

// The whole start-up: services, main window, the document named in `args` (the command line,
// program name first) or a new one, then the window is shown. Null when the named document could
// not be opened: the program then ends, as the framework's start-up did.
CMainFrame* StartProgram(const wxArrayString& args);

// The print verbs (--print, --print-to): the services and the main window, never shown, the
// document opened and its report printed without a dialog (platform::RunPrintCommand). Returns the
// program's exit status.
int PrintFromCommandLine(const platform::ShellCommand& command);

}  // namespace pier
