#pragma once
// The folder of the running program: tables, figures and the help book sit beside the executable.

#include <filesystem>

namespace platform {

std::filesystem::path ProgramFolder();
// Tests point the tables at a fixture folder; an empty path goes back to the executable's folder.
void OverrideProgramFolder(const std::filesystem::path& folder);

}  // namespace platform
