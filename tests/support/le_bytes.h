#pragma once
// Expected document bytes for the tests, built field by field from a record's layout in
// little-endian order, independently of the archive that the tests check.

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace test_support {

class LeBytes {
public:
    LeBytes& U8(unsigned x) {
        bytes_.push_back(static_cast<std::uint8_t>(x));
        return *this;
    }
    LeBytes& U16(unsigned x) { return U8(x & 0xFFu).U8(x >> 8 & 0xFFu); }
    LeBytes& U32(std::uint32_t x) { return U16(x & 0xFFFFu).U16(x >> 16); }
    LeBytes& I32(std::int32_t x) { return U32(static_cast<std::uint32_t>(x)); }
    LeBytes& F64(double d) {
        const auto bits = std::bit_cast<std::uint64_t>(d);
        return U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
    }
    LeBytes& Raw(std::string_view s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    LeBytes& Zeros(std::size_t n) {
        bytes_.insert(bytes_.end(), n, 0);
        return *this;
    }
    // A string shorter than 255 bytes: its length byte, then the bytes as given.
    LeBytes& ShortString(std::string_view bytes) { return U8(static_cast<unsigned>(bytes.size())).Raw(bytes); }
    // Object tags: the first object of a class brings the class record; later ones name its number.
    LeBytes& NewClass(unsigned schema, std::string_view name) {
        return U16(0xFFFF).U16(schema).U16(static_cast<unsigned>(name.size())).Raw(name);
    }
    LeBytes& OldClass(unsigned classNumber) { return U16(0x8000u | classNumber); }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    operator std::span<const std::uint8_t>() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace test_support
