#pragma once
// The folder of the running program: tables, figures and the help book sit beside the executable.

#include <filesystem>
#include <string>

namespace platform {

std::filesystem::path ProgramFolder();
// Tests point the tables at a fixture folder; an empty path goes back to the executable's folder.
void OverrideProgramFolder(const std::filesystem::path& folder);

// The running program's file; empty when the system does not tell.
std::filesystem::path ProgramPath();
// The help book of a program: its path with the extension "chm" in place of its own (added when it
// has none).
std::filesystem::path HelpBookPath(const std::filesystem::path& program);

// "Version 4.11": the version text of the about boxes and the splash window.
std::string VersionText(int major, int minor);

}  // namespace platform
