#pragma once
// The records of a Windows metafile, as the report's figure files hold them: behind a 22-byte
// placeable header (which gives the figure's box), or from the start of a plain file. A Metafile
// holds the bytes from the 18-byte metafile header on; its player (metafile_player.h) draws them.

#include "common/graphics/surface/drawing_surface.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace graphics {

class Metafile {
public:
    static constexpr std::size_t kHeaderSize = 18;  // the metafile header, in bytes
    // Metafile types of the header's first word.
    static constexpr std::uint16_t kMemoryType = 1;
    static constexpr std::uint16_t kDiskType = 2;

    // The metafile of these bytes (header and records), or empty when the header is none: fewer
    // than 18 bytes, a type other than memory or disk, or a header size other than 9 words. The box
    // is the placeable header's, in metafile units, when the file had one.
    static std::optional<Metafile> FromBytes(std::vector<std::uint8_t> bytes, std::optional<Rect> placeableBox);

    // The records behind the header.
    std::span<const std::uint8_t> Records() const;
    // The number of object slots the header asks for.
    int ObjectCount() const { return objectCount_; }
    const std::optional<Rect>& PlaceableBox() const { return placeableBox_; }

private:
    Metafile(std::vector<std::uint8_t> bytes, std::optional<Rect> box, int objectCount)
        : bytes_(std::move(bytes)), placeableBox_(box), objectCount_(objectCount) {}

    std::vector<std::uint8_t> bytes_;
    std::optional<Rect> placeableBox_;
    int objectCount_ = 0;
};

}  // namespace graphics
