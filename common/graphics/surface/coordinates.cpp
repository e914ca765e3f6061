/*
 * Clamps computed lengths and 64-bit sums into the symmetric coordinate range before narrowing
 * them to int.
 */
#include "common/graphics/surface/coordinates.h"

#include <cmath>

namespace graphics {

int ToCoordinate(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return -kCoordinateLimit;
    if (value >= kCoordinateLimit) return kCoordinateLimit;
    if (value <= -kCoordinateLimit) return -kCoordinateLimit;
    return static_cast<int>(value);  // within range: the cast truncates toward zero
}

int SaturateCoordinate(std::int64_t value) {
    if (value > kCoordinateLimit) return kCoordinateLimit;
    if (value < -kCoordinateLimit) return -kCoordinateLimit;
    return static_cast<int>(value);
}

}  // namespace graphics
