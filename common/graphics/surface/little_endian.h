#pragma once
// Little-endian words of file bytes (bitmaps, metafiles), the caller having checked the length.

#include <cstdint>

namespace graphics {

inline std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
inline std::int16_t ReadS16(const std::uint8_t* p) { return static_cast<std::int16_t>(ReadU16(p)); }
inline std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(ReadU16(p)) | static_cast<std::uint32_t>(ReadU16(p + 2)) << 16;
}

}  // namespace graphics
