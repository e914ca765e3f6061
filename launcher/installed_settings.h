#pragma once
// Where the installation keeps its machine settings: the configuration folder of the prefix that
// holds the program, by the rule of the GNU installation directories that the install step follows
// too (cmake/write_machine_settings.cmake): prefix /usr → /etc, / → /etc, /opt/<name> → /etc/opt/<name>,
// any other prefix P → P/etc. The program finds its prefix from its own folder, so an installation
// moved or installed to another prefix still reads the file its install step wrote.

#include <filesystem>
#include <string>

namespace launcher {

struct InstallLayout {
    std::string bindir = "bin";      // the program folder, relative to the prefix
    std::string sysconfdir = "etc";  // relative to the prefix, or absolute
};

// The configuration folder of the prefix.
std::filesystem::path ConfigurationFolder(const std::filesystem::path& prefix, const std::string& sysconfdir);

// The settings file of the installation whose program folder is programFolder.
std::filesystem::path InstalledSettingsFile(const std::filesystem::path& programFolder,
                                            const InstallLayout& layout);

}  // namespace launcher
