// The figure frame of the dialogs' figures: its font, its line height with and without the
// surface's metrics, and the inside of its window in 0.1 mm units.

#include "common/graphics/surface/recording_surface.h"
#include "common/ui/figure_frame/figure_frame.h"

#include <gtest/gtest.h>

namespace figure_frame_test {

using graphics::RecordingSurface;

// The frame's font and line height: 2.8 mm "ＭＳ　ゴシック"; 2.8222 mm (28 units) without metrics.
TEST(FigureFrame, TheFrameFontItsLineHeightAndItsInside) {
    RecordingSurface surface(graphics::MapMode::LoMetric);
    surface.SetMetricsAvailable(false);
    EXPECT_EQ(figureframe::BeginFrameFigure(surface), 28);
    EXPECT_EQ(surface.GetFont().face, "ＭＳ　ゴシック");
    EXPECT_EQ(surface.GetFont().height, 28);
    RecordingSurface measured(graphics::MapMode::LoMetric);
    EXPECT_EQ(figureframe::BeginFrameFigure(measured), 16 + 3);  // the recorder's height + leading
    // A frame window of 350 × 200 pixels at 96 dpi: 348 × 198 pixels inside, 0.264583 mm each.
    const graphics::Size inside = figureframe::FrameInsideUnits(350, 200, 96);
    EXPECT_EQ(inside.width, static_cast<int>(348 * 254.0 / 96));
    EXPECT_EQ(inside.height, static_cast<int>(198 * 254.0 / 96));
    EXPECT_EQ(figureframe::FrameInsideUnits(2, 2, 96).width, 0);
}

}  // namespace figure_frame_test
