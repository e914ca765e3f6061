// The tick steps and tick positions of the graphs' axes: the nice steps 1, 2, 5 of a decade, and
// walks along an axis that end whatever the scale of the graph.

#include "common/graphics/figure/figure_measures.h"
#include "common/graphics/surface/coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace figure_measures_test {

TEST(FigureMeasures, NiceTickSteps) {
    struct Case {
        double span, base, step;
        int multiplier;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // span ≤ 1.5 r → r; ≤ 3.5 r → 2 r; ≤ 7.5 r → 5 r; else the next decade.
    const Case cases[] = {
        {0.9, 1.0, 1.0, 1},   {3.0, 1.0, 2.0, 2},   {6.0, 1.0, 5.0, 5},  {12.0, 1.0, 10.0, 1},
        {1.5, 1.0, 1.0, 1},   {3.5, 1.0, 2.0, 2},   {7.5, 1.0, 5.0, 5},  {7.6, 1.0, 10.0, 1},
        {40.0, 10.0, 50.0, 5}, {0.03, 0.01, 0.02, 2}, {2500.0, 10.0, 2000.0, 2},
        // No extent: the base itself, never a loop without end.
        {nan, 10.0, 10.0, 1}, {inf, 10.0, 10.0, 1}, {0.0, 10.0, 10.0, 1}, {-5.0, 10.0, 10.0, 1},
        {5.0, 0.0, 0.0, 1},   {5.0, nan, nan, 1},
    };
    for (const Case& c : cases) {
        int multiplier = 0;
        const double step = graphics::NiceTickStep(c.span, c.base, &multiplier);
        if (std::isnan(c.step)) EXPECT_TRUE(std::isnan(step)) << c.span;
        else EXPECT_DOUBLE_EQ(step, c.step) << c.span << " " << c.base;
        EXPECT_EQ(multiplier, c.multiplier) << c.span << " " << c.base;
    }
}

TEST(FigureMeasures, TickPositionsEndInsideTheFrame) {
    EXPECT_EQ(graphics::TickPositions(100, 50.5, 260), (std::vector<int>{150, 201, 251}));
    EXPECT_EQ(graphics::TickPositions(100, 50.0, 1000, 2), (std::vector<int>{150, 200}));
    // A tick on the limit is outside.
    EXPECT_EQ(graphics::TickPositions(0, 10.0, 30), (std::vector<int>{10, 20}));
    // A frame smaller than its margins, a step of 0, a scale of nothing or of infinity: no ticks.
    const double inf = std::numeric_limits<double>::infinity();
    for (const double spacing : {0.0, -3.0, 0.4, 1e-300, inf, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_TRUE(graphics::TickPositions(10, spacing, 1000).empty()) << spacing;
    EXPECT_TRUE(graphics::TickPositions(500, 20.0, 100).empty());
    // A step beyond any page lands off the frame at once.
    EXPECT_TRUE(graphics::TickPositions(0, 1e20, graphics::kCoordinateLimit).empty());
}

}  // namespace figure_measures_test
