#pragma once
// The format name at the head of a document: the first field of the header record, 24 bytes padded
// with NUL ("FT_ZWTARVOPIER" for a pier, "FT_ZWTARVOABUT" for an abutment).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace launcher {

// The launcher reads no more than 23 bytes; the 24th is always NUL.
inline constexpr std::size_t kFormatNameMaxBytes = 23;

// The bytes at the start of the document up to the first NUL, at most 23 of them; nullopt when the
// document cannot be opened or read (missing, unreadable, a folder, not a regular file).
std::optional<std::string> ReadFormatName(const std::filesystem::path& document);

// The name without trailing white space, as it is looked up.
std::string TrimFormatName(std::string name);

}  // namespace launcher
