// Every computed figure length becomes a coordinate through one saturating conversion: truncated
// toward zero inside GDI's 27-bit range, at the range's end beyond it, and NaN off the frame too,
// never an int overflow (run under UBSan by ./test.sh).

#include "common/graphics/surface/coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace coordinates_test {

using graphics::kCoordinateLimit;
using graphics::ToCoordinate;

TEST(Coordinates, TruncatesInsideTheRangeAndSaturatesBeyondIt) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int expected;
    };
    const Case cases[] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},                     // toward zero, as the figures' (int) casts
        {134217727.9, kCoordinateLimit - 1},
        {1e10, kCoordinateLimit},       // a structure scale gone wild
        {-1e10, -kCoordinateLimit},
        {1e20, kCoordinateLimit},       // beyond what an int holds: no undefined cast
        {-1e20, -kCoordinateLimit},
        {inf, kCoordinateLimit},
        {-inf, -kCoordinateLimit},
        {std::nan(""), -kCoordinateLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ToCoordinate(c.value), c.expected);
    }
}

TEST(Coordinates, SumsOfSaturatedCoordinatesStayInsideAnInt) {
    // Three coordinates at the limit still add up inside an int; the sum saturates again.
    EXPECT_EQ(graphics::SaturateCoordinate(3LL * kCoordinateLimit), kCoordinateLimit);
    EXPECT_EQ(graphics::SaturateCoordinate(-3LL * kCoordinateLimit), -kCoordinateLimit);
    EXPECT_EQ(graphics::SaturateCoordinate(12345), 12345);
    EXPECT_LT(3LL * kCoordinateLimit, static_cast<long long>(std::numeric_limits<int>::max()));
}

}  // namespace coordinates_test
