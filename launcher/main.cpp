// Orvane: opens a design document with the program installed for its format. It has no window of its
// own; it shows at most the messages of a failed start and ends at once, never waiting for the
// program it started to open a document. Asked to print one (--print, --print-to), it waits for the
// program's print run and ends with its exit status, which says whether the report was printed.

#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>

#include "launcher/installed_settings.h"
#include "launcher/launch_document.h"
#include "launcher/launcher_messages.h"
#include "platform/core/machine_settings.h"
#include "platform/core/message_service.h"
#include "platform/core/program_folder.h"
#include "platform/ui/wx_message_service.h"

// The application object only brings up the toolkit for the message boxes: the launch runs in main,
// so that the exit status tells whether a program was started.
class CLauncherApp : public wxApp {
public:
    bool OnInit() override { return false; }
};

wxIMPLEMENT_APP_NO_MAIN(CLauncherApp);

namespace {

// The settings file the installation wrote: fixed at configuration, or found from the prefix.
std::filesystem::path InstalledSettings() {
    const std::filesystem::path fixed(ZW_FIXED_SETTINGS_FILE);
    if (!fixed.empty()) return fixed;
    return launcher::InstalledSettingsFile(platform::ProgramFolder(), {ZW_INSTALL_BINDIR, ZW_INSTALL_SYSCONFDIR});
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argc > 1 ? argv + 1 : argv, argc > 1 ? argv + argc : argv);

    // The toolkit gets none of the arguments: a document path must never be taken for one of its
    // switches. Without a display the messages go to standard error instead of message boxes.
    char program_name[] = "orvane";
    char* toolkit_argv[] = {program_name, nullptr};
    int toolkit_argc = 1;
    wxInitializer toolkit(toolkit_argc, toolkit_argv);
    platform::WxMessageService message_boxes;
    std::optional<platform::ScopedMessageService> use_message_boxes;
    if (toolkit.IsOk()) use_message_boxes.emplace(message_boxes);
    platform::SetDefaultCaption(launcher::kProgramTitle);

    const auto started =
        launcher::LaunchDocument(arguments, platform::MachineSettingsFile(InstalledSettings()), platform::ProgramFolder());
    if (!started) return EXIT_FAILURE;
    const std::optional<launcher::LaunchRequest> request = launcher::ReadLaunchRequest(arguments);
    if (!request || request->verb.empty()) return EXIT_SUCCESS;
    int status = 0;
    pid_t ended = -1;
    do ended = ::waitpid(*started, &status, 0);
    while (ended < 0 && errno == EINTR);
    return ended == *started && WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}
