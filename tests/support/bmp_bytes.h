#pragma once
// .bmp files built from their layout for the bitmap tests: the 14-byte file header, the 40-byte info
// header, the colour table and the bits.

#include "support/le_bytes.h"

#include <cstdint>
#include <vector>

namespace test_support {

struct BmpLayout {
    int width = 1;
    int height = 1;
    int bitCount = 24;
    std::uint32_t coloursUsed = 0;
    std::uint32_t imageSizeField = 0;
    std::size_t tableEntries = 0;       // colour-table entries in the file
    std::size_t bitsSize = 0;           // 0: height × the rows' bytes
    std::uint32_t bitsOffset = 0;       // 0: right behind the table
    std::uint32_t headerSize = 40;
};

inline std::uint32_t BmpRowBytes(int width, int bitCount) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(bitCount) * static_cast<std::uint32_t>(width) + 31) / 32 * 4);
}

// The table's entries are grey levels 0x10, 0x20, ... (blue, green, red, reserved); the bits count
// up from 0.
inline LeBytes BmpFile(const BmpLayout& l) {
    const std::uint32_t offset = l.bitsOffset ? l.bitsOffset : static_cast<std::uint32_t>(54 + 4 * l.tableEntries);
    const std::size_t bits =
        l.bitsSize ? l.bitsSize : static_cast<std::size_t>(BmpRowBytes(l.width, l.bitCount)) * static_cast<std::size_t>(l.height < 0 ? -l.height : l.height);
    LeBytes b;
    b.Raw("BM").U32(static_cast<std::uint32_t>(offset + bits)).U16(0).U16(0).U32(offset);
    b.U32(l.headerSize).I32(l.width).I32(l.height).U16(1).U16(static_cast<unsigned>(l.bitCount)).U32(0).U32(l.imageSizeField);
    b.I32(3780).I32(3780).U32(l.coloursUsed).U32(0);
    for (std::size_t i = 0; i < l.tableEntries; ++i) {
        const unsigned grey = (0x10 * (i + 1)) & 0xFF;
        b.U8(grey).U8(grey).U8(grey).U8(0);
    }
    for (std::size_t i = 54 + 4 * l.tableEntries; i < offset; ++i) b.U8(0);
    for (std::size_t i = 0; i < bits; ++i) b.U8(static_cast<unsigned>(i & 0xFF));
    return b;
}

}  // namespace test_support
