#pragma once
// What each program does once the toolkit is up, before its first window, and how its main()
// hands the command line over.

#include <functional>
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

// What the command line asks of a design program, as the system's file manager and the launcher
// ask it: open the document named (or a new one), or print the named document's report and end.
//   program [DOCUMENT]                      open
//   program --print DOCUMENT                print on the default printer
//   program --print-to PRINTER DOCUMENT     print on the printer named
// The document after a print switch is the next argument, whatever its first character.
inline constexpr char kPrintSwitch[] = "--print";
inline constexpr char kPrintToSwitch[] = "--print-to";
struct ShellCommand {
    enum class Verb { Open, Print, PrintTo };
    Verb verb = Verb::Open;
    wxString document;
    wxString printer;       // PrintTo: the printer's name as the system's printing names it
    bool complete = true;   // false: a print switch without its document (or printer)
};
ShellCommand ParseShellCommand(const wxArrayString& args);

class SdiFrame;

// Opens the document named in `args` (or a new one) in a new main window and shows the window; the
// toolkit's catalogue is read on the event loop's first turn (before a named document is opened).
// False, with the window destroyed, when the named document could not be opened: the program then
// ends, as the framework's start-up did.
bool ShowWithStartupDocument(SdiFrame& frame, const wxArrayString& args);

// The print verbs, without any window: the program's messages (the document's refusals, the
// report's) go to standard error, the document is opened in the frame (never shown) as File Open
// opens it, `print` prints its report on the command's printer without a dialog, and the frame is
// destroyed. Returns the program's exit status: 0 printed; 1 the document could not be opened or its
// report not printed (a line on standard error says which); 2 a print switch without its document.
int RunPrintCommand(SdiFrame& frame, const ShellCommand& command, const std::function<bool(const wxString&)>& print);
// The line on standard error of a print switch without its document.
inline constexpr char kPrintUsage[] = "--print ﾌｧｲﾙ または --print-to ﾌﾟﾘﾝﾀ ﾌｧｲﾙ と指定してください";
// The line after the document's own message when it could not be opened, and when its report could
// not be printed (each followed by the document's path).
inline constexpr char kPrintOpenFailed[] = "印刷するﾌｧｲﾙを開けませんでした: ";
inline constexpr char kPrintFailed[] = "印刷できませんでした: ";

}  // namespace platform
