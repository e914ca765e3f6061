// Where both programs' structure figures are placed in their box.

#include <gtest/gtest.h>

#include "common/graphics/figure/figure_context.h"

namespace {

TEST(PlaceFigure, TheOriginIsTheBoxsLeftAndItsTopLessTheFiguresHeight) {
    graphics::FigureContext c;
    graphics::Rect box{};
    box.left = 100;
    box.top = 500;
    box.right = 900;
    box.bottom = 50;
    // By hand: origin (100, 500 − 200) = (100, 300); the offset as given.
    graphics::PlaceFigure(c, graphics::Point{7, -3}, box, graphics::Size{800, 200});
    EXPECT_EQ(c.originX, 100) << "the figure starts at the box's left";
    EXPECT_EQ(c.originY, 300) << "the figure's origin lies its height below the box's top";
    EXPECT_EQ(c.offsetX, 7) << "the shift along x";
    EXPECT_EQ(c.offsetY, -3) << "the shift along y";
}

}  // namespace
