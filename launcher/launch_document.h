#pragma once
// The launcher's whole work: read the format name at the head of the document, look up the program
// installed for that format in the machine settings, start it with the document and return at once.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>

namespace launcher {

// The section of the machine settings that maps format names to program paths.
inline constexpr char kEnvironmentSection[] = "Environment";

// arguments: the launcher's own arguments, the document path first; the program is given the
// document alone. Every failure is shown through the message service: no argument; a document that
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
