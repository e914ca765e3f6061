#include "support/gzip_file.h"

#include <zlib.h>

#include <array>

namespace test_support {

bool ReadGzipFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::array<std::uint8_t, 1 << 16> chunk{};
    int read = 0;
    while ((read = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + read);
    int error = Z_OK;
    gzerror(file, &error);
    const bool whole = read == 0 && (error == Z_OK || error == Z_STREAM_END) && gzeof(file) != 0;
    gzclose(file);
    return whole;
}

}  // namespace test_support
