#pragma once
// The launcher's whole work: read the format name at the head of the document, look up the program
// installed for that format in the machine settings, start it with the document and return at once.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <sys/types.h>

namespace launcher {

// The section of the machine settings that maps format names to program paths.
inline constexpr char kEnvironmentSection[] = "Environment";

// The print verbs of the command line, as both design programs take them: "--print DOCUMENT" prints
// the document's report on the default printer, "--print-to PRINTER DOCUMENT" on the printer named.
inline constexpr char kPrintSwitch[] = "--print";
inline constexpr char kPrintToSwitch[] = "--print-to";

// What the launcher's arguments ask: the document, and the print verb to pass on before it (its
// switch and printer; empty to open the document). Nullopt for a print verb without its printer or
// document.
struct LaunchRequest {
    std::string document;
    std::vector<std::string> verb;
};
std::optional<LaunchRequest> ReadLaunchRequest(std::span<const std::string> arguments);

// arguments: the launcher's own arguments, the document path first, or a print verb and then the
// document (ReadLaunchRequest); the program is given the document alone, after the print verb. Every failure is shown through the message service: no argument; a document that
// cannot be opened (its path, then the unsupported-format message); an empty format name, or none
// registered for it; a program that cannot be started. Returns the pid of the started program,
// which the launcher does not wait for, or nullopt when nothing was started.
// Without a settings file (the programs run from the folder they were built in, not installed) a
// known format starts the design program of its own name in `own_folder`, the launcher's folder.
std::optional<pid_t> LaunchDocument(std::span<const std::string> arguments,
                                    const std::filesystem::path& settings_file,
                                    const std::filesystem::path& own_folder = {});

// The design program of a format beside the launcher ("velquin" for pier documents, "tamsolo" for
// abutment documents) when `folder` holds it; empty otherwise.
std::string ProgramBesideLauncher(const std::filesystem::path& folder, const std::string& format_name);

}  // namespace launcher
