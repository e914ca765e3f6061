/*
 * Reads a bitmap's header and colour table, then expands its rows into a top-down picture of three
 * bytes per pixel. DecodeDib takes the layout from ReadDibFormat and finishes its checks of
 * format, size and data length before allocating, so the pixel loop can index the bits without
 * further tests.
 */
#include "common/graphics/bitmap/dib_image.h"

#include "common/graphics/surface/little_endian.h"

#include <cstdlib>

namespace graphics {

namespace {

constexpr std::size_t kDibInfoHeaderSize = 40;

}  // namespace

std::optional<DibFormat> ReadDibFormat(std::span<const std::uint8_t> headerBlock) {
    // The length is tested first, since reading the size field needs bytes that a short block
    // lacks.
    if (headerBlock.size() < kDibInfoHeaderSize || ReadU32(headerBlock.data()) != kDibInfoHeaderSize) return std::nullopt;
    DibFormat format;
    const std::int32_t width = static_cast<std::int32_t>(ReadU32(&headerBlock[4]));
    const std::int32_t height = static_cast<std::int32_t>(ReadU32(&headerBlock[8]));
    // INT32_MIN has no positive counterpart in an int, so std::abs on it would overflow.
    if (width < 0 || height == INT32_MIN) return std::nullopt;
    format.width = width;
    format.height = std::abs(height);
    format.topDown = height < 0;
    format.bitCount = ReadU16(&headerBlock[14]);
    format.compression = ReadU32(&headerBlock[16]);
    const std::uint32_t used = ReadU32(&headerBlock[32]);
    if (used != 0) format.colourCount = used > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(used);
    else if (format.bitCount == 1) format.colourCount = 2;
    else if (format.bitCount == 4) format.colourCount = 16;
    else if (format.bitCount == 8) format.colourCount = 256;
    // The header's count may exceed the data, so only entries present are read: a block of 1064
    // bytes holds (1064 - 40) / 4 = 256 even if 300 are declared.
    const std::size_t held = (headerBlock.size() - kDibInfoHeaderSize) / 4;
    const std::size_t entries = std::min<std::size_t>(held, static_cast<std::size_t>(format.colourCount));
    for (std::size_t i = 0; i < entries; ++i) {
        const std::uint8_t* q = &headerBlock[kDibInfoHeaderSize + 4 * i];  // blue, green, red, reserved
        format.colours.push_back(Colour{q[2], q[1], q[0]});
    }
    // Rows are rounded up to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // = 4 units, so 16 bytes.
    format.bytesPerRow = (static_cast<std::uint64_t>(format.bitCount) * format.width + 31) / 32 * 4;
    return format;
}

std::optional<Image> DecodeDib(std::span<const std::uint8_t> headerBlock, std::span<const std::uint8_t> bits) {
    const auto format = ReadDibFormat(headerBlock);
    if (!format || format->width == 0 || format->height == 0) return std::nullopt;
    const int depth = format->bitCount;
    if (format->compression != 0 || (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32))
        return std::nullopt;
    if (std::int64_t{format->width} * format->height > kMaxDibPixels) return std::nullopt;
    // Depth and pixel count are already bounded here, so the product cannot wrap and let too few
    // bits through.
    if (format->bytesPerRow * static_cast<std::uint64_t>(format->height) > bits.size()) return std::nullopt;

    Image image;
    image.width = format->width;
    image.height = format->height;
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    const auto indexed = [&](std::size_t index) {
        return index < format->colours.size() ? format->colours[index] : Colour{};
    };
    for (int row = 0; row < image.height; ++row) {
        // A bottom-up image of 3 rows fills output row 0 from stored row 2.
        const int sourceRow = format->topDown ? row : image.height - 1 - row;
        const std::uint8_t* line = bits.data() + format->bytesPerRow * static_cast<std::uint64_t>(sourceRow);
        std::uint8_t* out = &image.rgb[static_cast<std::size_t>(row) * image.width * 3];
        for (int x = 0; x < image.width; ++x, out += 3) {
            Colour c;
            switch (depth) {
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
            case 1: c = indexed((line[x / 8] >> (7 - x % 8)) & 1); break;
            // Even pixels sit in the high half of the byte, odd ones in the low half.
            case 4: c = indexed((line[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F); break;
            case 8: c = indexed(line[x]); break;
            case 16: {
                const std::uint16_t v = ReadU16(&line[2 * x]);
                // Each 5-bit channel is stretched to the full range: 31 becomes 255 and 16 becomes
                // 131, the fraction being cut off.
                c = {static_cast<std::uint8_t>(((v >> 10) & 31) * 255 / 31), static_cast<std::uint8_t>(((v >> 5) & 31) * 255 / 31),
                     static_cast<std::uint8_t>((v & 31) * 255 / 31)};
                break;
            }
            case 24: c = {line[3 * x + 2], line[3 * x + 1], line[3 * x]}; break;
            // At 32 bits the fourth byte of a pixel is ignored.
            default: c = {line[4 * x + 2], line[4 * x + 1], line[4 * x]}; break;
            }
            out[0] = c.red;
            out[1] = c.green;
            out[2] = c.blue;
        }
    }
    return image;
}

}  // namespace graphics
