// The ultimate bearing intensity of a base near a slope that both programs share: the straight line
// from qu(slope) at the shoulder to qu(level) at the margin r·B', held at qu(level) beyond it.

#include "common/calc/bearing/bearing_formulas.h"

#include <gtest/gtest.h>

namespace {

// qu(level) 1000, qu(slope) 400 (kN/m²), B' = 4 m, r = 2.5: the slope stops mattering at
// b = r·B' = 10 m; between, qu = 400 + 600·b/10.
TEST(SlopeBearingIntensity, RisesFromTheShoulderToLevelGroundAndNeverAboveIt) {
    const struct {
        const char* what;
        double b, widthDash, ratio, qu;
    } cases[] = {
        {"at the shoulder", 0.0, 4.0, 2.5, 400.0},
        {"half way: 400 + 600 * 5/10", 5.0, 4.0, 2.5, 700.0},
        {"at r*B'", 10.0, 4.0, 2.5, 1000.0},
        // The line alone gives 400 + 600 * 16/10 = 1360, more than level ground.
        {"beyond r*B'", 16.0, 4.0, 2.5, 1000.0},
        {"far beyond r*B'", 1000.0, 4.0, 2.5, 1000.0},
        {"no loaded width", 5.0, 0.0, 2.5, 400.0},
        {"no slip ratio, margin above 0", 2.0, 4.0, 0.0, 1000.0},
        {"no slip ratio, base beyond the shoulder", -1.0, 4.0, 0.0, 400.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(InterpolateSlopeBearingIntensity(1000.0, 400.0, c.b, c.widthDash, c.ratio), c.qu, 1e-9)
            << c.what << ": b = " << c.b << ", B' = " << c.widthDash << ", r = " << c.ratio;
    }
}

}  // namespace
