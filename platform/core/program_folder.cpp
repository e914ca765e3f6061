/*
 * Works out where the program, its help book and its data lie, starting from the path of the
 * running executable. Unless an override is set, ProgramDataFolder goes through DataFolder and
 * ProgramFolder down to ProgramPath on each call.
 */
#include "platform/core/program_folder.h"

#include <cstdio>
#include <system_error>

namespace platform {

namespace {
std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

std::filesystem::path ProgramFolder() {
    const std::filesystem::path exe = ProgramPath();
    std::error_code ec;
    // The working directory stands in for an unknown program path; with ec, a failure here gives
    // an empty path instead of an exception.
    if (exe.empty()) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::filesystem::path ProgramPath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

std::filesystem::path HelpBookPath(const std::filesystem::path& program) {
    std::filesystem::path book = program;
    return book.replace_extension("chm");
}

std::string VersionText(int major, int minor) {
    char text[40];
    std::snprintf(text, sizeof text, "Version %d.%02d", major, minor);
    return text;
}

std::filesystem::path DataFolderFrom(const std::filesystem::path& programFolder, const std::filesystem::path& relativePath) {
    std::filesystem::path folder = (programFolder / relativePath).lexically_normal();
    // "/opt/bin" with "../share/" normalises to "/opt/share/", whose file name is empty, so the
    // parent "/opt/share" is taken. A bare root has no relative path and stays as it is.
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();  // a trailing separator
    return folder;
}

std::filesystem::path DataFolder() { return DataFolderFrom(ProgramFolder(), ZW_DATA_FOLDER_FROM_PROGRAM); }

std::filesystem::path ProgramDataFolder(std::string_view program) {
    // The override is returned as it stands, without the program's name appended.
    if (!Override().empty()) return Override();
    return DataFolder() / std::filesystem::path(std::string(program));
}

void OverrideProgramDataFolder(const std::filesystem::path& folder) { Override() = folder; }

}  // namespace platform
