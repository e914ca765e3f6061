#pragma once
// The folder of the running program, with the help book beside the executable, and the data folder
// of the installation, where each program has a folder of its own for its tables, figures and
// bitmaps.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

std::filesystem::path ProgramFolder();

// The installation's data folder (<prefix>/<datadir>/zelkamworks): found from the program's folder by
// the path from the programs' folder to it that the build was configured with. The build tree lays
// out its programs and its data folder the same way, so the programs and the tests find it there too.
std::filesystem::path DataFolder();
// The data folder of the programs in programFolder, relativePath away from it.
std::filesystem::path DataFolderFrom(const std::filesystem::path& programFolder, const std::filesystem::path& relativePath);
// A program's own folder of tables, figures and bitmaps under the data folder ("velquin",
// "tamsolo"), or the folder a test set in its place.
std::filesystem::path ProgramDataFolder(std::string_view program);
// Tests point the tables and figures at a fixture folder; an empty path goes back to the program's
// folder under the data folder.
void OverrideProgramDataFolder(const std::filesystem::path& folder);

// The running program's file; empty when the system does not tell.
std::filesystem::path ProgramPath();
// The help book of a program: its path with the extension "chm" in place of its own (added when it
// has none).
std::filesystem::path HelpBookPath(const std::filesystem::path& program);

// "Version 4.11": the version text of the about boxes and the splash window.
std::string VersionText(int major, int minor);

}  // namespace platform
