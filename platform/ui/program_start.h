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

}  // namespace platform
