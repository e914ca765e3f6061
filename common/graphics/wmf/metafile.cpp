/*
 * Accepts metafile bytes only after checking their header, and hands out the records behind it as
 * a view into the bytes the Metafile owns.
 */
#include "common/graphics/wmf/metafile.h"

#include "common/graphics/wmf/wmf_bytes.h"

namespace graphics {

std::optional<Metafile> Metafile::FromBytes(std::vector<std::uint8_t> bytes, std::optional<Rect> placeableBox) {
    // The reads below do not check the length, so this must come first.
    if (bytes.size() < kHeaderSize) return std::nullopt;
    const std::uint16_t type = ReadU16(bytes.data());
    const std::uint16_t headerWords = ReadU16(bytes.data() + 2);
    if ((type != kMemoryType && type != kDiskType) || headerWords != kHeaderSize / 2) return std::nullopt;
    const int objects = ReadU16(bytes.data() + 10);
    return Metafile(std::move(bytes), placeableBox, objects);
}

std::span<const std::uint8_t> Metafile::Records() const {
    return std::span<const std::uint8_t>(bytes_).subspan(kHeaderSize);
}

}  // namespace graphics
