/*
 * Reads INI-style text into a map keyed by section and name, both trimmed and lower-cased, and
 * answers look-ups from it. Load passes the file's bytes to Parse, which goes line by line;
 * ReadString folds the case of its arguments the same way, so "Dir" under "[Paths]" is found as
 * "dir" in "paths". Doubtful entries stay in the map marked not plain, and look-ups report them as
 * empty, like absent ones.
 */
#include "platform/core/machine_settings.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/core/document_file.h"

namespace platform {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

std::filesystem::path MachineSettingsFile(const std::filesystem::path& installed_file) {
    // secure_getenv: a program running with raised privileges never takes the file from the caller.
    const char* named = secure_getenv(kMachineSettingsVariable);
    if (named != nullptr && *named != '\0') return named;
    return installed_file;
}

MachineSettings MachineSettings::Load(const std::filesystem::path& file) {
    // Only a regular file of a settings file's size is read: a FIFO or a device would block or never
    // end, and a huge file would take the memory before it is refused.
    std::vector<std::uint8_t> bytes;
    // A returned error makes the condition true, so an unreadable file gives settings without
    // entries and ReadSetting answers its fallback.
    if (ReadWholeFile(file, bytes, kMachineSettingsMaxFileBytes)) return {};
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

MachineSettings MachineSettings::Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    MachineSettings settings;
    // Unset until a well-formed header is met, and again after a broken one such as "[paths", so
    // the names below it never land in the previous section.
    std::optional<std::string> section;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = TrimBlanks(line);

        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.back() == ']') {
                section = AsciiLower(TrimBlanks(line.substr(1, line.size() - 2)));
            } else {
                section.reset();
            }
            continue;
        }
        if (!section) continue;

        const auto equals = line.find('=');
        const std::string_view name = TrimBlanks(line.substr(0, equals));
        if (name.empty()) continue;
        Entry entry;
        if (equals == std::string_view::npos) {
            // A name without "=" still takes its key, so a later "name=value" counts as a repeat
            // and is dropped too.
            entry.plain = false;
        } else {
            entry.value = std::string(TrimBlanks(line.substr(equals + 1)));
            entry.plain = entry.value.find('\0') == std::string::npos;
        }
        const auto [it, inserted] =
            settings.entries_.try_emplace({*section, AsciiLower(name)}, std::move(entry));
        // A repeated key voids both values: "Dir=a" then "dir=b" reads as empty, and a third line
        // cannot revive it.
        if (!inserted) it->second = Entry{{}, false};
    }
    return settings;
}

std::string MachineSettings::ReadString(std::string_view section, std::string_view name) const {
    const auto it = entries_.find({AsciiLower(section), AsciiLower(name)});
    if (it == entries_.end() || !it->second.plain) return {};
    // An overlong value counts as absent; it is never cut short.
    if (it->second.value.size() > kMachineSettingMaxBytes) return {};
    return it->second.value;
}

std::string MachineSettings::ReadSetting(std::string_view section, std::string_view name,
                                         std::string_view fallback) const {
    std::string value = ReadString(section, name);
    // "name=" with nothing after it also gives the fallback.
    return value.empty() ? std::string(fallback) : value;
}

}  // namespace platform
