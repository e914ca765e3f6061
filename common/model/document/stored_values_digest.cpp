#include "common/model/document/stored_values_digest.h"

namespace document_digest {

std::uint64_t DigestOf(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= kPrime;
    };
    for (std::uint8_t byte : bytes) mix(byte);
    for (std::int32_t global : {g_CodeEdition, g_UnitSystem})
        for (int shift = 0; shift < 32; shift += 8) mix(static_cast<std::uint8_t>(global >> shift));
    return hash;
}

}  // namespace document_digest
