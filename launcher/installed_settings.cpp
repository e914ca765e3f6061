#include "launcher/installed_settings.h"

namespace launcher {

std::filesystem::path ConfigurationFolder(const std::filesystem::path& prefix, const std::string& sysconfdir) {
    const std::filesystem::path dir(sysconfdir);
    if (dir.is_absolute()) return dir;
    const std::string p = prefix.lexically_normal().generic_string();
    if (p == "/" || p == "/usr" || p == "/usr/") return std::filesystem::path("/") / dir;
    if (p.starts_with("/opt/") && !p.starts_with("/opt/homebrew/")) {
        return std::filesystem::path("/") / dir / std::filesystem::path(p).relative_path();
    }
    return prefix / dir;
}

std::filesystem::path InstalledSettingsFile(const std::filesystem::path& programFolder,
                                            const InstallLayout& layout) {
    std::filesystem::path prefix = programFolder.lexically_normal();
    if (prefix.has_filename() == false) prefix = prefix.parent_path();  // a trailing separator
    for (const auto& part : std::filesystem::path(layout.bindir).lexically_normal()) {
        if (!part.empty() && part != ".") prefix = prefix.parent_path();
    }
    return ConfigurationFolder(prefix, layout.sysconfdir) / "zelkamworks" / "settings.ini";
}

}  // namespace launcher
