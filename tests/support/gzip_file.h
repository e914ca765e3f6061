#pragma once
// A gzipped fixture read whole: a document of megabytes is kept in the checkout as its gzip file.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace test_support {

// False when the file cannot be read or is not a whole gzip stream.
bool ReadGzipFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);

}  // namespace test_support
