// Real numbers to integers: within range as a cast would give, beyond it held to the ends, NaN to
// the value the caller names.

#include "platform/core/checked_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Runs one table of doubles through four conversions to a 32-bit integer, then checks truncation
// alone for a named NaN result and for 64-bit and unsigned targets.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(CheckedInteger, EveryDoubleHasAnInteger) {
    struct Case {
        double value;
        std::int32_t truncated, rounded, floored, ceiled;
    };
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. At 2147483646.9 the modes
    // part: truncation and floor stay one below kMax, while rounding and ceiling land on it
    // without being held.
    const Case cases[] = {
        {0.0, 0, 0, 0, 0},
        {2.5, 2, 3, 2, 3},
        {-2.5, -2, -3, -3, -2},
        {-0.4, 0, 0, -1, 0},
        {2147483646.9, 2147483646, kMax, 2147483646, kMax},
        {2147483647.0, kMax, kMax, kMax, kMax},
        {2147483648.0, kMax, kMax, kMax, kMax},
        {1e300, kMax, kMax, kMax, kMax},
        {kInf, kMax, kMax, kMax, kMax},
        {-2147483648.0, kMin, kMin, kMin, kMin},
        {-2147483649.5, kMin, kMin, kMin, kMin},
        {-kInf, kMin, kMin, kMin, kMin},
        {kNaN, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A failed EXPECT_EQ lets the loop go on, so the streamed value tells which row failed.
        EXPECT_EQ(platform::TruncateToInteger<std::int32_t>(c.value), c.truncated) << c.value;
        EXPECT_EQ(platform::RoundToInteger<std::int32_t>(c.value), c.rounded) << c.value;
        EXPECT_EQ(platform::FloorToInteger<std::int32_t>(c.value), c.floored) << c.value;
        EXPECT_EQ(platform::CeilToInteger<std::int32_t>(c.value), c.ceiled) << c.value;
    }
    EXPECT_EQ(platform::TruncateToInteger<std::int32_t>(kNaN, -1), -1);
    // 9.3e18 lies just past 2^63, about 9.22e18, so the 64-bit limit itself is what holds it.
    EXPECT_EQ(platform::TruncateToInteger<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(platform::TruncateToInteger<std::int64_t>(-9.3e18), std::numeric_limits<std::int64_t>::min());
    // Held at 0, where modular wrapping would give 253.
    EXPECT_EQ(platform::TruncateToInteger<std::uint8_t>(-3.0), 0);
    EXPECT_EQ(platform::TruncateToInteger<std::uint8_t>(300.0), 255);
    EXPECT_EQ(platform::TruncateToInteger<std::size_t>(12.9), 12u);
}

}  // namespace
