#pragma once
// What each program does once the toolkit is up, before its first window.

#include <string>

#include <wx/arrstr.h>

namespace platform {

// Numbers are formatted and read in the "C" locale whatever locale GTK set at start-up; message
// boxes are wx boxes; `title` is their caption when a caller gives none.
void StartProgramServices(const std::string& title);

// The document named on the command line: the first argument after the program's own name that is
// not an option ("-..."); empty when there is none.
wxString DocumentPathFromCommandLine(const wxArrayString& args);

class SdiFrame;

// Opens the document named in `args` (or a new one) in a new main window and shows the window.
// False, with the window destroyed, when the named document could not be opened: the program then
// ends, as the framework's start-up did.
bool ShowWithStartupDocument(SdiFrame& frame, const wxArrayString& args);

}  // namespace platform
