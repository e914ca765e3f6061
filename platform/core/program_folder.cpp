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
    if (!Override().empty()) return Override();
    const std::filesystem::path exe = ProgramPath();
    std::error_code ec;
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

void OverrideProgramFolder(const std::filesystem::path& folder) { Override() = folder; }

}  // namespace platform
