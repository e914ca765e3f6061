#include "platform/core/program_folder.h"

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
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

void OverrideProgramFolder(const std::filesystem::path& folder) { Override() = folder; }

}  // namespace platform
