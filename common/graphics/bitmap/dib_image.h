#pragma once
// The pixels of a device-independent bitmap: its 40-byte info header with the colour table behind
// it, and its bits (rows bottom-up unless the height is negative, each padded to 4 bytes), turned
// into a picture a surface draws. Uncompressed 1, 4, 8, 16 (5-5-5), 24 and 32-bit images; an index
// past the colour table is black.

#include "common/graphics/surface/drawing_surface.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace graphics {

// The largest picture turned into pixels (width × height): a cover picture of a page at printer
// resolution, far below memory.
inline constexpr std::int64_t kMaxDibPixels = 16LL * 1024 * 1024;

// What the info header says of the image.
struct DibFormat {
    int width = 0;
    int height = 0;        // rows; positive whatever the order of the rows
    bool topDown = false;  // the header's height was negative
    int bitCount = 0;
    std::uint32_t compression = 0;
    int colourCount = 0;   // entries of the colour table (colours-used, else by the bit count)
    std::vector<Colour> colours;  // as far as the header block holds them
    std::uint64_t bytesPerRow = 0;
};

// Empty when the block is shorter than the info header or its size field is not 40.
std::optional<DibFormat> ReadDibFormat(std::span<const std::uint8_t> headerBlock);

// The picture, or empty when the format is not drawn (compressed, another depth, no pixels, more
// than kMaxDibPixels) or the bits are fewer than its rows need.
std::optional<Image> DecodeDib(std::span<const std::uint8_t> headerBlock, std::span<const std::uint8_t> bits);

}  // namespace graphics
