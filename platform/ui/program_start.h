#pragma once
// What each program does once the toolkit is up, before its first window, and how its main()
// hands the command line over.

#include <string>

#include <wx/arrstr.h>

namespace platform {

// The whole of main(): the command line is kept as the system gave it (file names are bytes,
// whatever the locale) and the toolkit is started with the program's name alone, so that no
// argument is ever taken for one of its options (one of them loads a library). The application
// object is the one wxIMPLEMENT_APP_NO_MAIN declares.
int RunProgram(int argc, char** argv);

// The command line kept by RunProgram, program name first, each argument as a path's text
// (FilePathText): the bytes come back from it unchanged.
wxArrayString ProgramArguments();

// The user's locale (the toolkit's texts in the desktop's language), numbers formatted and read in the
// "C" locale whatever that locale is; message
// boxes are wx boxes; `title` is their caption when a caller gives none.
void StartProgramServices(const std::string& title);

// The document named on the command line: the first argument after the program's own name that is
// not empty, whatever its first character ("-pier.zwd" is a file); empty when there is none.
wxString DocumentPathFromCommandLine(const wxArrayString& args);

class SdiFrame;

// Opens the document named in `args` (or a new one) in a new main window and shows the window; the
// toolkit's catalogue is read on the event loop's first turn (before a named document is opened).
// False, with the window destroyed, when the named document could not be opened: the program then
// ends, as the framework's start-up did.
bool ShowWithStartupDocument(SdiFrame& frame, const wxArrayString& args);

}  // namespace platform
