#pragma once
// The one way a real number becomes an integer in both programs. A plain cast of a value beyond the
// integer's range, an infinity or a NaN is undefined; here the value is held to the range of the
// integer type (an infinity to its end) and a NaN gives the value the caller names (0 unless told).

#include <cmath>
#include <concepts>
#include <limits>

namespace platform {

// Toward zero, as a cast truncates.
template <std::integral Int>
constexpr Int TruncateToInteger(double value, Int ifNaN = 0) noexcept {
    if (std::isnan(value)) return ifNaN;
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    // The largest power of two the type cannot hold: every double below it fits once truncated.
    constexpr double beyond = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
    if (value <= low) return std::numeric_limits<Int>::min();
    if (value >= beyond) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

// To the nearest integer, halves away from zero (as std::lround).
template <std::integral Int>
Int RoundToInteger(double value, Int ifNaN = 0) noexcept {
    return TruncateToInteger<Int>(std::round(value), ifNaN);
}

// Down and up, as std::floor and std::ceil followed by a cast.
template <std::integral Int>
Int FloorToInteger(double value, Int ifNaN = 0) noexcept {
    return TruncateToInteger<Int>(std::floor(value), ifNaN);
}
template <std::integral Int>
Int CeilToInteger(double value, Int ifNaN = 0) noexcept {
    return TruncateToInteger<Int>(std::ceil(value), ifNaN);
}

}  // namespace platform
