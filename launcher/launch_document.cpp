#include "launcher/launch_document.h"

#include "launcher/argument_vector.h"
#include "launcher/format_name.h"
#include "launcher/launcher_messages.h"
#include "launcher/program_path.h"
#include "launcher/spawn_program.h"
#include "platform/core/machine_settings.h"
#include "platform/core/message_service.h"

namespace launcher {

std::string ProgramBesideLauncher(const std::filesystem::path& folder, const std::string& format_name) {
    if (folder.empty() || !folder.is_absolute()) return {};
    const char* name = format_name == "FT_ZWTARVOPIER"   ? "velquin"
                       : format_name == "FT_ZWTARVOABUT" ? "tamsolo"
                                                         : nullptr;
    if (name == nullptr) return {};
    std::error_code error;
    const std::filesystem::path program = folder / name;
    return std::filesystem::is_regular_file(program, error) ? program.string() : std::string();
}

std::optional<LaunchRequest> ReadLaunchRequest(std::span<const std::string> arguments) {
    if (arguments.empty()) return std::nullopt;
    if (arguments[0] == kPrintSwitch) {
        if (arguments.size() < 2) return std::nullopt;
        return LaunchRequest{arguments[1], {kPrintSwitch}};
    }
    if (arguments[0] == kPrintToSwitch) {
        if (arguments.size() < 3) return std::nullopt;
        return LaunchRequest{arguments[2], {kPrintToSwitch, arguments[1]}};
    }
    return LaunchRequest{arguments[0], {}};
}

std::optional<pid_t> LaunchDocument(std::span<const std::string> arguments,
                                    const std::filesystem::path& settings_file,
                                    const std::filesystem::path& own_folder) {
    const std::optional<LaunchRequest> request = ReadLaunchRequest(arguments);
    if (!request) {
        platform::ShowMessage(kInvalidFileNameMessage);
        return std::nullopt;
    }
    const std::string& document = request->document;

    std::optional<std::string> name = ReadFormatName(document);
    if (!name) {
        // The message is the path itself: the user sees which file could not be opened.
        platform::ShowMessage(document);
        name.emplace();
    }
    const std::string format_name = TrimFormatName(*name);

    std::string setting;
    if (!format_name.empty()) {
        std::error_code error;
        if (std::filesystem::exists(settings_file, error))
            setting = platform::MachineSettings::Load(settings_file).ReadSetting(kEnvironmentSection, format_name, {});
        else
            setting = ProgramBesideLauncher(own_folder, format_name);
    }
    if (setting.empty()) {
        platform::ShowMessage(kUnsupportedFormatMessage);
        return std::nullopt;
    }

    const std::string program = ProgramPathFromSetting(setting);
    if (!IsStartableProgramPath(program)) {
        platform::ShowMessage(kStartFailedMessage);
        return std::nullopt;
    }
    const SpawnResult started = SpawnProgram(BuildArgumentVector(program, document, request->verb));
    if (!started.Started()) {
        platform::ShowMessage(kStartFailedMessage);
        return std::nullopt;
    }
    return started.pid;
}

}  // namespace launcher
