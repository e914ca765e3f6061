#include "platform/ui/start/program_start.h"

#include <clocale>
#include <cstdio>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/docview.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

#include "platform/core/message_service.h"
#include "platform/ui/file_path_text.h"
#include "platform/ui/start/font_catalogue_start.h"
#include "platform/ui/theme/kept_indicators.h"
#include "platform/ui/theme/kept_tree_buttons.h"
#include "platform/ui/start/language_table_start.h"
#include "platform/ui/start/toolkit_animations.h"
#include "platform/ui/documents/sdi_frame.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/label_letters.h"
#include "platform/ui/start/toolkit_catalogue.h"
#include "platform/ui/wx_message_service.h"

namespace platform {

namespace {
std::vector<std::string>& KeptArguments() {
    static std::vector<std::string> arguments;
    return arguments;
}
}  // namespace

int RunProgram(int argc, char** argv) {
    // Read beside the toolkit's start rather than at the first text measured.
    StartReadingFontCatalogue();
    // ... and so is the toolkit's table of languages.
    StartBuildingLanguageTable();
    KeptArguments().assign(argv, argv + argc);
    char* toolkitArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    int toolkitArgc = argc > 0 ? 1 : 0;
    const int status = wxEntry(toolkitArgc, toolkitArgv);
    // A toolkit that could not start (no display) never came to the program's start.
    AwaitLanguageTable();
    return status;
}

wxArrayString ProgramArguments() {
    wxArrayString args;
    for (const std::string& argument : KeptArguments()) args.push_back(FilePathText(argument));
    return args;
}

void StartProgramServices(const std::string& title) {
    // The first window asks the table for the layout direction of the desktop's language.
    AwaitLanguageTable();
    // The user's locale for everything a desktop program takes from it (the toolkit's own texts: the
    // file chooser's "名前:", its buttons), as the toolkit no longer sets it at its start; numbers
    // alone stay in the "C" locale, read and written with '.' whatever the desktop's language.
    wxUILocale::UseDefault();
    // The toolkit's own catalogue, in the desktop's language, is read into these translations once the
    // main window is shown (ShowWithStartupDocument), or by the first message box before it.
    wxTranslations::Set(new wxTranslations);
    std::setlocale(LC_NUMERIC, "C");
    static WxMessageService boxes;
    SetMessageService(&boxes);
    SetDefaultCaption(title);
    // Every dialog fits its fields to their values and takes Enter and Esc wherever the focus is.
    InstallDialogKeys();
    // ... and every labelled control of a dialog has a letter of its own.
    SetLabelLettersGiven(true);
    // The trees' fold buttons are drawn from pictures kept for the program's life.
    InstallKeptTreeButtons();
    // So are the check boxes' and radio buttons' marks: the toolkit drew each anew from its SVG
    // whenever a button's style was worked out, most of the time a dialog of options took to open.
    // The main window shows no mark: they are kept from the first that the program makes.
    InstallKeptIndicatorsAtFirstNeed();
    // Controls take a new look at once: the toolkit's easing drew the form pane anew for 200 ms
    // after every click on an input item.
    TurnOffToolkitAnimations();
#ifdef NDEBUG
    // The toolkit's debugging messages ("... lost focus even though it didn't have it") are for
    // debug builds; a built program keeps the user's terminal for what concerns the user.
    wxLog::SetLogLevel(wxLOG_Info);
#endif
}

wxString DocumentPathFromCommandLine(const wxArrayString& args) {
    for (size_t i = 1; i < args.size(); ++i) {
        if (!args[i].empty()) return args[i];
    }
    return wxString();
}

ShellCommand ParseShellCommand(const wxArrayString& args) {
    ShellCommand command;
    const wxString first = args.size() > 1 ? args[1] : wxString();
    if (first == kPrintSwitch) {
        command.verb = ShellCommand::Verb::Print;
        command.complete = args.size() > 2 && !args[2].empty();
        if (command.complete) command.document = args[2];
    } else if (first == kPrintToSwitch) {
        command.verb = ShellCommand::Verb::PrintTo;
        command.complete = args.size() > 3 && !args[3].empty();
        if (command.complete) {
            command.printer = args[2];
            command.document = args[3];
        }
    } else {
        command.document = DocumentPathFromCommandLine(args);
    }
    return command;
}

int RunPrintCommand(SdiFrame& frame, const ShellCommand& command, const std::function<bool(const wxString&)>& print) {
    // No window shows: what the program would say in a box, and what the toolkit would log, is said
    // on standard error (a question is answered with its first button).
    SetMessageService(nullptr);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const auto say = [](const std::string& text) { std::fprintf(stderr, "%s: %s\n", DefaultCaption().c_str(), text.c_str()); };
    int status = 0;
    if (!command.complete) {
        say(kPrintUsage);
        status = 2;
    } else if (!frame.DocManager().OpenStartupDocument(command.document)) {
        say(kPrintOpenFailed + command.document.utf8_string());
        status = 1;
    } else if (!print(command.printer)) {
        say(kPrintFailed + command.document.utf8_string());
        status = 1;
    }
    // The document goes unsaved: printing changed nothing the user typed.
    if (wxDocument* document = frame.DocManager().GetCurrentDocument()) document->Modify(false);
    frame.DocManager().CloseDocuments(true);
    frame.Destroy();
    return status;
}

bool ShowWithStartupDocument(SdiFrame& frame, const wxArrayString& args) {
    const wxString path = DocumentPathFromCommandLine(args);
    // A document being opened may ask the user something: its dialogs speak the desktop's language.
    if (!path.empty()) LoadToolkitCatalogue();
    if (!frame.DocManager().OpenStartupDocument(path)) {
        frame.Destroy();
        return false;
    }
    frame.Show();
    // The first paint needs no catalogue: it is read on the event loop's first turn, before the user
    // can open a dialog.
    frame.CallAfter([] { LoadToolkitCatalogue(); });
    return true;
}

}  // namespace platform
