#pragma once
// The one way a computed length (a double: metres times a scale, millimetres times units per
// millimetre, a radius times a cosine) becomes a logical coordinate of a figure: truncated toward
// zero, as the figures' formulas ask, and saturated. A value beyond ±kCoordinateLimit, an infinity
// or a NaN (a scale of 1e20, a division by a zero length) lands off every frame at the limit instead
// of overflowing an int: sums and differences of a few coordinates still fit in one.

#include <cstdint>

namespace graphics {

// GDI's own coordinate range (27 bits): nothing a device draws lies further out.
inline constexpr int kCoordinateLimit = 1 << 27;

// trunc(value) within ±kCoordinateLimit; NaN gives -kCoordinateLimit.
int ToCoordinate(double value);

// The sum of coordinates (offsets, origins, points), saturated the same way.
int SaturateCoordinate(std::int64_t value);

}  // namespace graphics
