// Millimetres per logical unit of each mapping mode: the fixed modes by their unit's definition,
// the pixel modes by the device's resolution.

#include "common/graphics/surface/map_mode.h"

#include <gtest/gtest.h>

namespace map_mode_test {

using graphics::GetMillimetresPerLogicalUnit;
using graphics::MapMode;

TEST(MapMode, MillimetresPerLogicalUnit) {
    struct Case {
        MapMode mode;
        int ppi;
        double expected;  // from the unit: 1 inch = 25.4 mm
    };
    const Case cases[] = {
        {MapMode::LoMetric, 96, 0.1},
        {MapMode::HiMetric, 96, 0.01},
        {MapMode::LoEnglish, 96, 0.254},     // 0.01 inch
        {MapMode::HiEnglish, 96, 0.0254},    // 0.001 inch
        {MapMode::Twips, 96, 25.4 / 1440.0}, // 1/20 point
        {MapMode::Text, 96, 25.4 / 96.0},    // one screen pixel
        {MapMode::Text, 600, 25.4 / 600.0},  // one printer dot
        {MapMode::Anisotropic, 300, 25.4 / 300.0},
        {MapMode::Text, 0, 0.0},             // a device without a resolution gives no scale
        {MapMode::Isotropic, -72, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_NEAR(GetMillimetresPerLogicalUnit(c.mode, c.ppi), c.expected, 1e-15);
    }
}

}  // namespace map_mode_test
