#pragma once
// The installation's machine-wide settings: a read-only INI file written by the installer and read
// by the launcher (which program opens which document format). Nothing in the programs writes it.
//
// Form of the file, one entry per line:
//   [Section]          starts a section; names of sections and keys match without regard to ASCII case
//   name=value         a plain value; blanks around the name and the value are dropped
//   ; or # at the start of a line: a comment; blank lines are skipped
// An entry counts as missing (its value reads as empty) when it is not a plain value:
//   - a line of the section that names the key without '=' (a bare name, not a value),
//   - a key given more than once in its section (duplicate sections are one section),
//   - a value holding a NUL byte,
//   - a value of more than kMachineSettingMaxBytes bytes.
// Keys before the first section header and after a malformed header (no closing ']') belong to no
// section. Values are taken literally: no quoting rules, no expansion of variables.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A value, with its terminating NUL, had to fit a 256-byte buffer: longer ones count as missing.
inline constexpr std::size_t kMachineSettingMaxBytes = 255;

// The installation writes a few lines; a file larger than this is no settings file of ours and is
// refused before it is read.
inline constexpr std::uintmax_t kMachineSettingsMaxFileBytes = 64 * 1024;

// The environment variable that names another settings file (tests, side-by-side installations).
inline constexpr char kMachineSettingsVariable[] = "ZELKAMWORKS_SETTINGS";

// The settings file in force: the file that ZELKAMWORKS_SETTINGS names when it is set and not empty,
// else the installation's file.
std::filesystem::path MachineSettingsFile(const std::filesystem::path& installed_file);

class MachineSettings {
public:
    // A file that is missing, unreadable, not a regular file or larger than kMachineSettingsMaxFileBytes
    // gives empty settings.
    static MachineSettings Load(const std::filesystem::path& file);
    static MachineSettings Parse(std::string_view text);

    // The plain value, or an empty string when it is missing, of another kind or too long.
    std::string ReadString(std::string_view section, std::string_view name) const;
    // The value, or the fallback when ReadString gives an empty string.
    std::string ReadSetting(std::string_view section, std::string_view name,
                            std::string_view fallback) const;

private:
    struct Entry {
        std::string value;
        bool plain = true;
    };
    // Keyed by the lower-case section and key names.
    std::map<std::pair<std::string, std::string>, Entry> entries_;
};

}  // namespace platform
